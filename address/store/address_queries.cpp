/*
 * Walks contacts in Name order and picks those that pass a filter or contain a text.
 * QueryAddresses resolves the group and its field names once, then tests each contact with
 * Matches, the creation date, the pending state and the id, from the cheap field test on.
 * SearchAddresses looks through all groups and fields and reports a line per hit. Both lower the
 * searched text once before the walk, as Contains lowers just the field.
 */
#include "address/store/address_queries.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "address/address_base.h"
#include "address/address_records.h"
#include "address/store/address_walk.h"

namespace {

// Without a chosen group the names come from group 0, and no more than its first 24 are used.
constexpr int kAllGroupsFieldNames = 24;

std::string Lower(std::string text) {
  // The characters pass through unsigned char because tolower is undefined for negative values
  // other than EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The text must already be in lower case; an empty one is found in every field.
bool Contains(const AddressRecord& record, int field, const std::string& lowerText) {
  return Lower(FieldOf(record, field)).find(lowerText) != std::string::npos;
}

// Looks up the filter's field name among the given names; its position there is the field number.
// An unknown name leaves -1, and the modes that test a named field then reject the contact.
bool Matches(const SelectionFilter& filter, const std::vector<std::string>& names,
             const AddressRecord& record, const std::string& text) {
  int field = -1;
  for (std::size_t i = 0; i < names.size() && field < 0; ++i)
    if (names[i] == filter.fieldName) field = static_cast<int>(i);
  bool named = filter.fieldName[0] != '\0';
  int m = static_cast<int>(names.size());
  // Tests the first m fields for being all filled or all empty; with no names at all it is true.
  auto all = [&](bool filled) {
    for (int i = 0; i < m; ++i)
      if ((record.fields[i][0] != '\0') != filled) return false;
    return true;
  };
  switch (filter.matchMode) {
    case kMatchFieldContains:
      // An empty field does not match, even when the searched text is empty as well.
      return field >= 0 && record.fields[field][0] != '\0' && Contains(record, field, text);
    case kMatchAnyFieldContains:
      if (text.empty()) return true;
      for (int i = 0; i < m; ++i)
        if (Contains(record, i, text)) return true;
      return false;
    case kMatchFieldEmpty:
      // Without a field name the mode asks about all the listed fields together.
      return named ? field >= 0 && record.fields[field][0] == '\0' : all(false);
    case kMatchFieldFilled:
      return named ? field >= 0 && record.fields[field][0] != '\0' : all(true);
    default:
      return true;
  }
}

}  // namespace

int QueryAddresses(const SelectionFilter& filter, std::vector<AddressSelectionItem>* items,
                   int maximum, std::int32_t idLow, std::int32_t idHigh, int pendingOnly) {
  std::string text =
      Lower(std::string(filter.searchText, strnlen(filter.searchText, kSelectionTextSize)));
  AddressGroup group;
  std::vector<std::string> names;
  std::uint8_t groupFilter = kAllAddressGroups;
  if (filter.groupFilter == 1) {
    int found = FindUsedAddressGroup(
        std::string_view(filter.groupName, strnlen(filter.groupName, kSelectionTextSize)), &group);
    if (found == 0) return 0;
    groupFilter = static_cast<std::uint8_t>(found);
    for (int i = 0; i < NamedSlotCount(group); ++i) names.push_back(SlotName(group, i));
  } else {
    GetAddressGroup(0, &group);
    for (int i = 0; i < std::min(NamedSlotCount(group), kAllGroupsFieldNames); ++i)
      names.push_back(SlotName(group, i));
  }
  AddressWalkScope walk(true);
  if (!walk.Choose(groupFilter, kAddressNameIndex)) return 0;
  // Either half alone can be 0 in a valid id, so one non-zero half is enough to ask for an id, and
  // both halves must then agree.
  bool byId = idLow != 0 || idHigh != 0;
  AddressRecord record;
  // The limit counts what the list already holds: with 3 items on entry and a maximum of 5, two
  // more are added.
  for (int found = FirstInGroup(&record); found == 1 && static_cast<int>(items->size()) < maximum;
       found = NextInGroup(&record)) {
    if (!Matches(filter, names, record, text)) continue;
    if (filter.dateFilter == 1 &&
        IsDateBetween(filter.from, filter.to, record.stamp.createdDate) != 1)
      continue;
    if (pendingOnly == 1 && IsStampPendingSync(record.stamp) != 1) continue;
    bool wanted =
        !byId || (record.stamp.recordIdLow == idLow && record.stamp.recordIdHigh == idHigh);
    if (wanted) items->push_back({1, record.recordNumber, 0, record.stamp});
    if (byId && wanted) break;
  }
  return 1;
}

int SearchAddresses(const std::string& text, const AddressSearchReport& report) {
  std::string lowerText = Lower(text);
  AddressWalkScope walk;
  if (!walk.Choose(kAllAddressGroups, kAddressNameIndex)) return -1;
  AddressRecord record;
  int found = FirstInGroup(&record);
  if (found != 1) return 0;
  for (; found == 1; found = NextInGroup(&record)) {
    for (int field = 0; field < kAddressFieldCount; ++field) {
      // Empty fields are skipped first, so an empty search text hits contacts through their filled
      // fields only.
      if (record.fields[field][0] == '\0' || !Contains(record, field, lowerText)) continue;
      char line[160];
      std::snprintf(line, sizeof line, "%ld %ld %s", static_cast<long>(record.recordNumber),
                    static_cast<long>(record.uniqueId), FieldOf(record, 1).c_str());
      report(line);
      // One matching field is enough; leaving the loop here keeps a contact with several hits to
      // one line.
      break;
    }
  }
  return 1;
}
