// A device record's property as the remote access interface passes it: identifier (high 16 bits
// the property id, low 16 bits the value type), length (written 0), flags and the value. The
// flags are 0, or kDevicePropDelete in a write that takes the property off the record.
// Laid out for 64-bit pointers: the value is 8-byte aligned and a blob holds its 32-bit size
// and then its pointer, so the whole takes 24 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

// Value types of a device property.
constexpr std::uint16_t kDeviceInt16 = 2;
constexpr std::uint16_t kDeviceInt32 = 3;
constexpr std::uint16_t kDeviceDouble = 5;
constexpr std::uint16_t kDeviceBool = 11;
constexpr std::uint16_t kDeviceUInt16 = 18;
constexpr std::uint16_t kDeviceUInt32 = 19;
constexpr std::uint16_t kDeviceText = 31;      // UTF-16, zero-terminated
constexpr std::uint16_t kDeviceFileTime = 64;  // 100-ns units since 1601-01-01 UTC
constexpr std::uint16_t kDeviceBlob = 65;

// Flag of a written property: the record loses its property of that identifier.
constexpr std::uint16_t kDevicePropDelete = 0x0002;

constexpr std::uint32_t DevicePropId(std::uint16_t id, std::uint16_t type) {
  return (static_cast<std::uint32_t>(id) << 16) | type;
}

struct DeviceBlob {
  std::uint32_t size;
  std::uint8_t* bytes;
};

union DeviceValue {
  std::int16_t int16;
  std::uint16_t uint16;
  std::int32_t int32;
  std::uint32_t uint32;
  double real;
  std::uint64_t fileTime;
  char16_t* text;
  DeviceBlob blob;
};

struct DevicePropValue {
  std::uint32_t propId;
  std::uint16_t length;
  std::uint16_t flags;
  DeviceValue value;

  std::uint16_t id() const { return static_cast<std::uint16_t>(propId >> 16); }
  std::uint16_t type() const { return static_cast<std::uint16_t>(propId & 0xFFFF); }
};

static_assert(sizeof(DeviceBlob) == 16);
static_assert(offsetof(DeviceBlob, bytes) == 8);
static_assert(sizeof(DeviceValue) == 16);
static_assert(sizeof(DevicePropValue) == 24);
static_assert(offsetof(DevicePropValue, length) == 4);
static_assert(offsetof(DevicePropValue, flags) == 6);
static_assert(offsetof(DevicePropValue, value) == 8);
