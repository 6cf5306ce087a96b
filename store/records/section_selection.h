// A filtered selection of stored items, filled by the stores' queries for mail merge and
// handheld synchronisation: a date range and a search text in, the chosen items out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/engine/dates.h"
#include "store/engine/sync_stamp.h"

#pragma pack(push, 1)
struct SelectionItem {
  std::uint8_t selected;
  std::int32_t recordPosition;
  SyncStamp stamp;
};
#pragma pack(pop)
static_assert(sizeof(SelectionItem) == 48);

struct SectionSelection {
  std::int32_t dateFilter = 0;  // the date-filter switch of the caller
  DateRecord from{};
  DateRecord to{};
  std::string searchText;
  // The address book's filter: one group (oneGroup 1, by its name) or all; match mode 1..4 on
  // the field of that slot name (empty: on every field of the group).
  std::int32_t oneGroup = 0;
  std::string groupName;
  std::int32_t matchMode = 0;
  std::string fieldName;
  std::vector<SelectionItem> items;  // the count is items.size()
};
