/*
 * Walks the address table in name order and collects the contacts that pass all tests of a
 * selection. QueryAddressSelection first turns the filter into a group number, a list of labels
 * and a lower-cased search text, then puts each record through Matches, the date range, the
 * pending test and the id test. A label's position in the list is also the index of its field in
 * the record, which ties the two together. The group filter and sort index are shared settings of
 * the address base, so a guard object puts them back on the ways out after it is made.
 */
#include "exchange/address_query_standin.h"

#include <cstring>
#include <string>

#include "address/address_base.h"
#include "address/address_group_fields.h"
#include "address/address_groups.h"
#include "address/address_records.h"

namespace {

constexpr int kStandardLabelCount = 24;

// Lowers A to Z alone and leaves other bytes as they are. strnlen keeps the read inside the array
// when the text fills it without a NUL.
std::string Lowered(const char* text, std::size_t size) {
  std::string result(text, strnlen(text, size));
  for (char& c : result)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return result;
}

bool FieldEmpty(const AddressRecord& record, int field) {
  return record.fields[field][0] == '\0';
}

// The search text must be lowered already. An empty one is found in any field, even an empty one.
bool FieldContains(const AddressRecord& record, int field, const std::string& search) {
  return Lowered(record.fields[field], kAddressFieldSize).find(search) != std::string::npos;
}

// The labels of the walk: the named group's up to its first empty one, else the first group's
// first 24.
struct Labels {
  std::vector<std::string> names;
  int Find(const char* name) const {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return static_cast<int>(i);
    return -1;
  }
};

// Stops at the first empty slot instead of skipping it, so that a label's index stays equal to its
// field number.
Labels LabelsOf(const AddressGroup& group, int most) {
  Labels labels;
  for (int slot = 0; slot < most && group.slots[slot].name[0] != '\0'; ++slot)
    labels.names.emplace_back(group.slots[slot].name,
                              strnlen(group.slots[slot].name, kGroupNameSize));
  return labels;
}

bool Matches(const SelectionFilter& filter, const Labels& labels, const std::string& search,
             const AddressRecord& record) {
  int count = static_cast<int>(labels.names.size());
  // -1 stands both for no field name and for a name that is not among the labels; haveName keeps
  // the two cases apart below.
  int named = filter.fieldName[0] != '\0' ? labels.Find(filter.fieldName) : -1;
  bool haveName = filter.fieldName[0] != '\0';
  switch (filter.matchMode) {
    case kMatchFieldContains:
      return named >= 0 && !FieldEmpty(record, named) && FieldContains(record, named, search);
    case kMatchAnyFieldContains:
      if (search.empty()) return true;
      for (int field = 0; field < count; ++field)
        if (FieldContains(record, field, search)) return true;
      return false;
    case kMatchFieldEmpty:
    case kMatchFieldFilled: {
      bool wantEmpty = filter.matchMode == kMatchFieldEmpty;
      // A named field is judged alone, and an unknown name matches nothing. Without a name all
      // labelled fields must agree: with three labels, "filled" needs all three filled.
      if (haveName) return named >= 0 && FieldEmpty(record, named) == wantEmpty;
      for (int field = 0; field < count; ++field)
        if (FieldEmpty(record, field) != wantEmpty) return false;
      return true;
    }
    default:
      return true;
  }
}

// Puts back the group filter, sort index and data position of the address table.
class SavedAddressWalk {
 public:
  SavedAddressWalk()
      : filter_(TheAddressBase().groupFilter),
        sort_(TheAddressBase().sortIndex),
        position_(TellAddressData()) {}
  // The index is deselected before the old settings return, and the seek comes last so that the
  // position is set after those changes.
  ~SavedAddressWalk() {
    AddressBase& base = TheAddressBase();
    base.table.DeselectIndex();
    base.groupFilter = filter_;
    base.sortIndex = sort_;
    SeekAddressData(position_);
  }

 private:
  std::uint8_t filter_;
  std::uint8_t sort_;
  std::int32_t position_;
};

}  // namespace

int QueryAddressSelection(const SelectionFilter& filter, std::vector<AddressSelectionItem>* items,
                          int capacity, std::int32_t idLow, std::int32_t idHigh, int pendingOnly) {
  // Emptied first, so that the early returns leave no entries of an earlier query behind.
  items->clear();
  AddressGroup group{};
  Labels labels;
  std::uint8_t groupValue = kAllAddressGroups;
  if (filter.groupFilter == 1) {
    int index = FindAddressGroup(filter.groupName);
    if (index < 0 || GetAddressGroup(index, &group) != 1) return 0;
    labels = LabelsOf(group, kGroupFieldCount);
    // Group values count from 1 while group indexes count from 0: the group at index 2 is walked
    // as 3.
    groupValue = static_cast<std::uint8_t>(index + 1);
  } else {
    if (GetAddressGroup(0, &group) == 1) labels = LabelsOf(group, kStandardLabelCount);
  }
  std::string search = Lowered(filter.searchText, kSelectionTextSize);
  bool byId = idLow != 0 || idHigh != 0;
  int from = GetDateDayIndex(filter.from), to = GetDateDayIndex(filter.to);

  AddressBase& base = TheAddressBase();
  // Made before the index is chosen and the filter changed, so it holds the caller's settings and
  // restores them even when SelectIndex fails.
  SavedAddressWalk saved;
  if (base.table.SelectIndex(kAddressNameIndex) != 0) return 0;
  base.groupFilter = groupValue;
  AddressRecord record{};
  // The capacity is tested before a record is looked at, so a full list ends the walk and a
  // capacity of 0 or less takes nothing. The answer is still 1 then.
  for (int found = FirstInGroup(&record); found == 1 && static_cast<int>(items->size()) < capacity;
       found = NextInGroup(&record)) {
    if (!Matches(filter, labels, search, record)) continue;
    if (filter.dateFilter == 1) {
      // Compared as whole days with both ends included.
      int created = GetDateDayIndex(record.stamp.createdDate);
      if (created < from || created > to) continue;
    }
    if (pendingOnly == 1 && IsStampPendingSync(record.stamp) == 0) continue;
    bool sameId = record.stamp.recordIdLow == idLow && record.stamp.recordIdHigh == idHigh;
    if (byId && !sameId) continue;
    items->push_back(AddressSelectionItem{1, record.recordNumber, 0, record.stamp});
    if (byId) break;
  }
  return 1;
}
