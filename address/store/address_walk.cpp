/*
 * Supplies group lookup, slot names, key comparison and a restoring scope to the address walks.
 * FindUsedAddressGroup yields the filter value that AddressWalkScope::Choose takes; Choose then
 * changes the shared AddressBase, and the destructor undoes it. Scopes must therefore end in
 * reverse order of their making.
 */
#include "address/store/address_walk.h"

#include <cctype>
#include <cstring>

#include "address/address_base.h"
#include "shell/common/text_utils.h"
#include "store/engine/fixed_text.h"

int FindUsedAddressGroup(std::string_view name, AddressGroup* group) {
  for (int i = 0; i < kAddressGroupCount; ++i) {
    // An id of -1 marks a group record not in use.
    if (GetAddressGroup(i, group) != 1 || group->id == -1) continue;
    if (FixedTextView(group->name) == name) return i + 1;
  }
  return 0;
}

int NamedSlotCount(const AddressGroup& group) {
  int n = 0;
  while (n < kGroupFieldCount && group.slots[n].name[0] != '\0') ++n;
  return n;
}

std::string SlotName(const AddressGroup& group, int slot) {
  return std::string(FixedTextView(group.slots[slot].name));
}

std::string LongSlotName(const AddressGroup& group, int slot) {
  char name[128] = "";
  ExpandTypeMarkerNoGeneral(SlotName(group, slot).c_str(), name, sizeof name);
  return name;
}

std::string FieldOf(const AddressRecord& record, int field) {
  return std::string(FixedTextView(record.fields[field]));
}

// A key that ends early counts as followed by NUL: "Ann" against "anna" is equal for n = 3 but -1
// for n = 4.
int CompareAddressKey(std::string_view key, std::string_view bound, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    int a = std::tolower(static_cast<unsigned char>(i < key.size() ? key[i] : '\0'));
    int b = std::tolower(static_cast<unsigned char>(i < bound.size() ? bound[i] : '\0'));
    if (a != b) return a < b ? -1 : 1;
    if (a == 0) return 0;
  }
  return 0;
}

AddressWalkScope::AddressWalkScope(bool keepPositions)
    : filter_(TheAddressBase().groupFilter),
      sort_(TheAddressBase().sortIndex),
      keepPositions_(keepPositions) {
  if (keepPositions_) {
    data_ = TheAddressBase().table.TellData();
    index_ = TheAddressBase().table.TellIndex();
  }
}

bool AddressWalkScope::Choose(std::uint8_t groupFilter, std::uint8_t sortIndex) {
  AddressBase& base = TheAddressBase();
  base.groupFilter = groupFilter;
  base.sortIndex = sortIndex;
  chosen_ = base.table.SelectIndex(sortIndex) == 0;
  return chosen_;
}

AddressWalkScope::~AddressWalkScope() {
  AddressBase& base = TheAddressBase();
  if (keepPositions_) {
    base.table.SeekData(data_);
    base.table.SeekIndex(index_);
  }
  // Only a successful Choose left an index to deselect; filter and sort are restored regardless,
  // as Choose sets them before it can fail.
  if (chosen_) base.table.DeselectIndex();
  base.groupFilter = filter_;
  base.sortIndex = sort_;
}
