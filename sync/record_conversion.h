// The record conversion between the section stores and the device form: the desktop exchange
// file of a section ("_temp_address.sync" and its siblings: a stamp followed by a device record,
// one per stored record and one per id of the section's deleted-id log), and the two conversions
// that the merge uses between a device record and a desktop exchange record.
#pragma once

#include <cstdint>

#include "store/engine/sync_stamp.h"
#include "store/records/handheld_records.h"

// Writes the section's exchange file from the stores; the exchange record size, or 0 for a
// section outside 0..3 or when the file cannot be written.
int ConvertDesktopToDevice(int kind, int section);

// Device record → exchange record: the stamp (a new one when asNew) paired with the device
// record, synchronised, with its device value; the device record copied whole after it.
void ConvertToDesktop(int kind, int section, const void* device, void* exchange, int asNew);
// Exchange record → device record: a new record takes the device part whole (without the
// desktop's group or holiday mark); an update keeps the device-only fields of the device record.
void ConvertToDevice(int kind, int section, void* device, const void* exchange, int asNew);

// The stamp at the head of an exchange record, and its device part.
SyncStamp ExchangeStamp(const void* exchange);
void SetExchangeStamp(void* exchange, const SyncStamp& stamp);
inline char* DevicePart(void* exchange) {
  return static_cast<char*>(exchange) + sizeof(SyncStamp);
}
inline const char* DevicePart(const void* exchange) {
  return static_cast<const char*>(exchange) + sizeof(SyncStamp);
}
