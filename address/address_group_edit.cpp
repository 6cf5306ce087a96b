/*
 * Creates and frees groups and adds, renames and deletes their user fields. Each change reads a
 * copy of the group, alters it and stores it whole with PutAddressGroup; the field order is
 * adjusted only after the group is stored. Deleting a field also rewrites the group's contacts,
 * because their values are held by slot number and must move with the slots.
 */
#include "address/address_group_edit.h"

#include <cstring>
#include <string>
#include <vector>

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
  // The loop has copied the last field one place down, so the original must be cleared or its
  // value would appear twice.
  std::memset(record->fields[kAddressFieldCount - 1], 0, kAddressFieldSize);
}

}  // namespace

int DeleteGroupFieldData(int group, int slot) {
  AddressGroup fields;
  if (slot < kFirstUserField || slot >= kAddressFieldCount || GetAddressGroup(group, &fields) != 1)
    return -1;
  RecordTable& table = TheAddressBase().table;
  const std::int32_t position = TellAddressData();
  // Contacts hold their group as index + 1, so group 0 is looked for as 1.
  const std::uint8_t member = static_cast<std::uint8_t>(group + 1);
  // Every contact as it was before its rewrite: a failure on the way puts them back, so that
  // either all contacts of the group lose the field or none does.
  std::vector<AddressRecord> rewritten;
  bool ok = true;
  AddressRecord record;
  const std::int32_t end = table.EndRecordNumber();
  // Record numbers begin at 1 and the end number is exclusive. A failed write clears ok and ends
  // the loop.
  for (std::int32_t number = 1; ok && number < end; ++number) {
    if (table.IsRecordInUse(number) != 1) continue;
    if (ReadAddressRecord(&record, number) != 0) {
      ok = false;
      break;
    }
    if (record.group != member) continue;
    // WriteAddressRecord gets no separate number, so the record must carry its own, both for this
    // write and for putting it back later.
    record.recordNumber = number;
    rewritten.push_back(record);  // before the write, which may land in part
    DropField(&record, slot);
    SetSyncStampState(&record.stamp, kStampEdited);
    ok = WriteAddressRecord(record) == 0;
  }
  if (ok) {
    // One byte more than the slot's name keeps the copy terminated even when the name fills all 20
    // bytes.
    char name[kGroupNameSize + 1] = {};
    std::memcpy(name, fields.slots[slot].name, kGroupNameSize);
    // The group changes last: if this fails, the saved contacts can still be put back to match the
    // unchanged slots.
    ok = RemoveGroupField(group, name) == 1;
  }
  if (!ok) {
    for (auto it = rewritten.rbegin(); it != rewritten.rend(); ++it) WriteAddressRecord(*it);
  }
  // Position and flush are handled on success and failure alike, since the write-back also changes
  // the table.
  SeekAddressData(position);
  FlushAddressTable();
  if (!ok) return -1;
  // The later slots now have lower numbers, so the old display positions no longer fit them.
  ResetFieldOrderChecked(group);
  return 1;
}

std::string BlankUnderscoresAndDashes(std::string name) {
  for (char& c : name) {
    if (c == '_' || c == '-') c = ' ';
  }
  return name;
}

namespace {

// At most 19 characters remain, which leaves room for the terminating zero in a name of 20 bytes.
std::string Cut(const char* name) {
  return std::string(name).substr(0, kGroupNameSize - 1);
}

// Pass -1 as except to compare all 40 slots. An empty name equals a nameless slot, so
// AddGroupField answers kNameTaken for it while a slot is free.
bool SlotHasName(const AddressGroup& group, int except, const std::string& name) {
  for (int slot = 0; slot < kGroupFieldCount; ++slot) {
    if (slot != except && name == std::string(group.slots[slot].name,
                                              strnlen(group.slots[slot].name, kGroupNameSize)))
      return true;
  }
  return false;
}

}  // namespace

int CreateAddressGroup(const char* name) {
  const std::string text = Cut(name);
  int free = -1;
  AddressGroup group;
  // The search goes on after a free record is found, because a later record may already have the
  // name. The lowest free index is kept.
  for (int g = 0; g < kAddressGroupCount; ++g) {
    if (GetAddressGroup(g, &group) != 1) continue;
    if (group.id == -1) {
      if (free < 0) free = g;
    } else if (text == std::string(group.name, strnlen(group.name, kGroupNameSize))) {
      return kNameTaken;
    }
  }
  if (free < 0) return kGroupFull;
  // Zeroes what the last read left behind, so the name copied in below is terminated.
  group = AddressGroup{};
  group.id = free;
  InitNewGroupFields(&group);
  std::memcpy(group.name, text.c_str(), text.size());
  if (PutAddressGroup(free, group) != 1) return kGroupFull;
  ResetFieldOrder(free);
  return free;
}

int FreeAddressGroupRecord(int group) {
  AddressGroup freed{};
  freed.id = -1;
  freed.kind = kFieldSlotFree;
  // The same state and length that InitNewGroupFields gives the free slots of a new group.
  for (FieldSlot& slot : freed.slots) slot = {kFieldSlotFree, {}, 80};
  return PutAddressGroup(group, freed);
}

int AddGroupField(int group, const char* name) {
  AddressGroup fields;
  if (GetAddressGroup(group, &fields) != 1) return -1;
  // The name is compared in its stored form: "Home-Fax" becomes "Home Fax" and clashes with a
  // field of that name.
  const std::string text = Cut(BlankUnderscoresAndDashes(name).c_str());
  int slot = kFirstUserField;
  while (slot < kGroupFieldCount && fields.slots[slot].name[0] != '\0') ++slot;
  // Tested before the name, so a full group answers kGroupFull even for a name it already has.
  if (slot == kGroupFieldCount) return kGroupFull;
  if (SlotHasName(fields, -1, text)) return kNameTaken;
  std::memset(fields.slots[slot].name, 0, kGroupNameSize);
  std::memcpy(fields.slots[slot].name, text.c_str(), text.size());
  if (PutAddressGroup(group, fields) != 1) return -1;
  SetFieldDefaultPosition(group, slot);
  return slot;
}

int RenameGroupField(int group, int slot, const char* name) {
  AddressGroup fields;
  if (slot < kFirstUserField || slot >= kGroupFieldCount || GetAddressGroup(group, &fields) != 1)
    return -1;
  const std::string text = Cut(BlankUnderscoresAndDashes(name).c_str());
  // The slot itself is left out, so giving a field its present name again succeeds.
  if (SlotHasName(fields, slot, text)) return kNameTaken;
  std::memset(fields.slots[slot].name, 0, kGroupNameSize);
  std::memcpy(fields.slots[slot].name, text.c_str(), text.size());
  return PutAddressGroup(group, fields) == 1 ? 1 : -1;
}
