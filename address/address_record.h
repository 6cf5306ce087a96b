// One contact of the address table "adress.fl": a fixed 3376-byte record, numbered from 1 and
// stored at byte (n - 1) x 3376. Its forty text fields are described by the fields of the
// contact's group (address_groups.h); fields 1..5 and 13..17 are the keys of indexes 2..11.
#pragma once

#include <cstddef>
#include <cstdint>

#include "store/engine/sync_stamp.h"

constexpr int kAddressFieldCount = 40;
constexpr int kAddressFieldSize = 80;  // a field holds at most 79 characters
constexpr int kAddressPictureSize = 120;
// Fields that hold the same thing in every group.
constexpr int kTitleField = 0;
constexpr int kNameField = 1;

#pragma pack(push, 1)
struct AddressRecord {
  std::int32_t recordNumber;  // the record's own number in "adress.fl"
  std::int32_t uniqueId;      // key of index 1; kept for the record's life
  std::uint8_t group;         // the group's id + 1 (1..6)
  std::int32_t linkField;     // -1 without links
  char picture[kAddressPictureSize];
  char fields[kAddressFieldCount][kAddressFieldSize];
  SyncStamp stamp;
};
#pragma pack(pop)
static_assert(sizeof(AddressRecord) == 3376);
static_assert(offsetof(AddressRecord, uniqueId) == 4);
static_assert(offsetof(AddressRecord, group) == 8);
static_assert(offsetof(AddressRecord, linkField) == 9);
static_assert(offsetof(AddressRecord, picture) == 13);
static_assert(offsetof(AddressRecord, fields) == 133);
static_assert(offsetof(AddressRecord, stamp) == 3333);

// The byte offset of field i in a record.
constexpr int AddressFieldOffset(int field) {
  return static_cast<int>(offsetof(AddressRecord, fields)) + kAddressFieldSize * field;
}
static_assert(AddressFieldOffset(1) == 213);
static_assert(AddressFieldOffset(17) == 1493);
