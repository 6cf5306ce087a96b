#include "address/address_group_edit.h"

#include <cstring>

#include "address/address_base.h"
#include "address/address_group_fields.h"
#include "address/address_groups.h"
#include "address/address_records.h"
#include "address/field_order.h"
#include "store/engine/sync_stamp.h"

namespace {

// The contact's user fields without field `slot`: the later ones one place down.
void DropField(AddressRecord* record, int slot) {
  for (int field = slot; field + 1 < kAddressFieldCount; ++field) {
    std::memcpy(record->fields[field], record->fields[field + 1], kAddressFieldSize);
  }
  std::memset(record->fields[kAddressFieldCount - 1], 0, kAddressFieldSize);
}

}  // namespace

int DeleteGroupFieldData(int group, int slot) {
  AddressGroup fields;
  if (slot < kFirstUserField || slot >= kAddressFieldCount || GetAddressGroup(group, &fields) != 1)
    return -1;
  RecordTable& table = TheAddressBase().table;
  const std::int32_t position = TellAddressData();
  const std::uint8_t member = static_cast<std::uint8_t>(group + 1);
  int result = 1;
  AddressRecord record;
  for (std::int32_t number = 1; ReadAddressRecord(&record, number) == 0; ++number) {
    if (table.IsRecordInUse(number) != 1 || record.group != member) continue;
    DropField(&record, slot);
    SetSyncStampState(&record.stamp, kStampEdited);
    record.recordNumber = number;
    if (WriteAddressRecord(record) != 0) {
      result = -1;
      break;
    }
  }
  SeekAddressData(position);
  FlushAddressTable();
  if (result != 1) return -1;
  char name[kGroupNameSize + 1] = {};
  std::memcpy(name, fields.slots[slot].name, kGroupNameSize);
  RemoveGroupField(group, name);
  ResetFieldOrderChecked(group);
  return 1;
}
