/*
 * Finds groups by name and edits copies of them, which PutAddressGroup then stores. Both lookups
 * share FindGroup and differ only in whether free records count.
 */
#include "address/address_group_fields.h"

#include <cstring>

#include "store/engine/fixed_text.h"

namespace {

// Comparison stops after 20 characters, so a stored name without a terminating zero is not read
// past its end.
bool NameIs(const char (&stored)[kGroupNameSize], const char* name) {
  return std::strncmp(stored, name, kGroupNameSize) == 0;
}

int FindGroup(const char* name, bool skipFree) {
  AddressGroup group;
  // GetAddressGroup ends the loop by refusing the first index past the last group.
  for (int i = 0; GetAddressGroup(i, &group) == 1; ++i) {
    if (skipFree && group.id == -1) continue;
    if (NameIs(group.name, name)) return i;
  }
  return -1;
}

}  // namespace

int RemoveGroupField(int i, const char* name) {
  AddressGroup group;
  if (GetAddressGroup(i, &group) != 1) return -1;
  int kept = 0;
  for (const FieldSlot& slot : group.slots) {
    // Slots are packed in place; kept never passes the slot being read, so none is overwritten
    // before it is looked at. Removing B from A, B, C leaves A, C and one emptied slot at the end.
    // Without a match the group is stored unchanged and the result is still 1.
    if (!NameIs(slot.name, name)) group.slots[kept++] = slot;
  }
  for (; kept < kGroupFieldCount; ++kept) group.slots[kept] = FieldSlot{kFieldSlotInUse, {}, 0};
  return PutAddressGroup(i, group);
}

int RenameAddressGroup(const char* oldName, const char* newName) {
  int i = FindAddressGroup(oldName);
  AddressGroup group;
  if (i < 0 || GetAddressGroup(i, &group) != 1) return 0;
  CopyFixedText(group.name, newName);
  return PutAddressGroup(i, group) == 1 ? 1 : 0;
}

int FindAddressGroup(const char* name) {
  return FindGroup(name, true);
}

int FindAnyAddressGroup(const char* name) {
  return FindGroup(name, false);
}

int CountGroupFields(const AddressGroup& group) {
  int count = 0;
  while (count < kGroupFieldCount && group.slots[count].name[0] != '\0') ++count;
  return count;
}
