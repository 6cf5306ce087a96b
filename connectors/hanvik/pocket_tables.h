// The device tables: one per handheld section (contacts, appointments, tasks), each maps the
// device's properties into the section's exchange record and builds the property list of a
// record for the device. Texts cross through the table's codec once (device UTF-16 to the
// desktop's own code page and back); note bytes are copied as the device holds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "standins/pocket_device/device_property.h"
#include "store/records/handheld_records.h"

struct TextCodec {
  // The device text into a desktop field of `size` bytes, the terminating zero included.
  void (*toDesktop)(const char16_t* text, char* field, std::size_t size);
  // A desktop text as device text of at most `count` characters, the terminating zero
  // included.
  std::u16string (*toDevice)(const char* text, std::size_t count);
};

// The number of a property of types 2, 3, 5, 11, 18 and 19 (16-bit and 32-bit values sign- or
// zero-extended by their type, a double truncated toward zero).
std::int64_t DeviceNumber(const DevicePropValue& property);
// A device time (UTC) as the seconds since 1970 that the records hold; 0 (none) for a time
// before 1970 or past the records' range.
std::int32_t DeviceTimeToSeconds(std::uint64_t fileTime);
std::uint64_t SecondsToDeviceTime(std::int32_t seconds);

constexpr std::size_t kDevicePropertyCapacity = 100;

class PocketTable {
 public:
  explicit PocketTable(const TextCodec& codec) : codec_(codec) {}
  virtual ~PocketTable() = default;
  PocketTable(const PocketTable&) = delete;
  PocketTable& operator=(const PocketTable&) = delete;

  virtual void* Record() = 0;
  virtual std::size_t RecordSize() const = 0;
  DeviceRecordHead& Head() { return *static_cast<DeviceRecordHead*>(Record()); }

  // Zero-fills the record and marks it as the library's (reserved field -1).
  void ClearRecord();
  // Sends one property to the record by its value type; false for a type no table knows.
  bool Dispatch(const DevicePropValue& property);
  // The record's properties for the device, in the device's order; false when they would pass
  // the capacity. The texts stay valid until the next build.
  bool BuildDeviceProperties(std::vector<DevicePropValue>* list,
                             std::size_t capacity = kDevicePropertyCapacity);

  bool IsDeleted() { return (Head().attributes & kAttrDeleted) != 0; }
  std::int64_t DesktopKey() {
    return static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(Head().desktopKeyHigh)) << 32) |
        static_cast<std::uint32_t>(Head().desktopKeyLow));
  }

 protected:
  virtual void PutNumber(std::uint16_t, std::int64_t) {}
  virtual void PutText(std::uint16_t, const char16_t*) {}
  virtual void PutTime(std::uint16_t, std::uint64_t) {}
  virtual void PutBlob(std::uint16_t, const DeviceBlob&) {}
  virtual void AddProperties() = 0;

  void TextToField(const char16_t* text, char* field, std::size_t size) const;
  // Adds a text of the field (at most `count` characters with its zero): for a record new on
  // the device when it is not empty or `always` is set, for an update always (an empty text
  // clears the device's).
  void AddText(std::uint16_t id, const char* field, std::size_t fieldSize, std::size_t count,
               bool always = false);
  void AddNumber(std::uint16_t id, std::uint16_t type, std::int32_t value);
  void AddTime(std::uint16_t id, std::int32_t seconds);
  // A time that may be none (0): for a record new on the device it is left out, for an update
  // the device's is taken off, so that a date cleared on the desktop is cleared there too.
  void AddTimeOrNone(std::uint16_t id, std::int32_t seconds);
  // The note as a blob; for a record new on the device only when it is not empty.
  void AddNote(const char* note);
  // The note blob rule: "pwi" blobs (the device's own note format) and empty ones change
  // nothing; otherwise the bytes up to the first zero, at most 4999 of them, or with
  // `wholeShortBlob` a blob of at most 4999 bytes whole.
  static void BlobToNote(const DeviceBlob& blob, char* note, bool wholeShortBlob);
  bool IsNewOnDevice() { return Head().deviceId == 0; }

 private:
  void Add(const DevicePropValue& property);

  const TextCodec& codec_;
  std::vector<DevicePropValue>* list_ = nullptr;
  std::size_t capacity_ = 0;
  bool overflow_ = false;
  std::vector<std::u16string> texts_;
};

// The table of section 0, 1 or 3; null for any other section.
std::unique_ptr<PocketTable> MakePocketTable(int section, const TextCodec& codec);
