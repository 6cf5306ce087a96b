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
  std::vector<SelectionItem> items;  // the count is items.size()
};
