// The pieces of a section selection that the stores' queries see: the entries they add, the
// filter of a load, and one query's input and output (a filter and the list of one kind). The
// selection itself, which loads all four kinds and reads and re-stamps their items, is
// exchange/section_selection.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "store/engine/dates.h"
#include "store/engine/sync_stamp.h"

// The lists of a selection; kSelectAllKinds loads all four.
constexpr int kSelectAllKinds = 0;
constexpr int kSelectAddresses = 1;
constexpr int kSelectNotes = 2;
constexpr int kSelectCalendar = 3;
constexpr int kSelectTodo = 4;
constexpr int kSelectionCapacity = 50000;  // items per kind

constexpr std::size_t kSelectionTextSize = 255;

#pragma pack(push, 1)
// One note, appointment or to-do: its chain record's position in the item file.
struct SelectionItem {
  std::uint8_t selected;
  std::int32_t recordPosition;
  SyncStamp stamp;
};
// One contact: its record number in the address table. Mail merge sets available to 1 when the
// contact can receive the merge; a load leaves it 0.
struct AddressSelectionItem {
  std::uint8_t selected;
  std::int32_t recordNumber;
  std::uint8_t available;
  SyncStamp stamp;
};
#pragma pack(pop)
static_assert(sizeof(SelectionItem) == 48);
static_assert(offsetof(SelectionItem, stamp) == 5);
static_assert(sizeof(AddressSelectionItem) == 49);
static_assert(offsetof(AddressSelectionItem, available) == 5);
static_assert(offsetof(AddressSelectionItem, stamp) == 6);

// Address match modes of a filter; any other value lets every contact through.
constexpr int kMatchFieldContains = 1;
constexpr int kMatchAnyFieldContains = 2;
constexpr int kMatchFieldEmpty = 3;
constexpr int kMatchFieldFilled = 4;

// The filter of the last load. The group and the field settings apply to the address book only.
struct SelectionFilter {
  std::int32_t dateFilter = 0;  // 1: only items whose date lies in from..to
  DateRecord from{};
  DateRecord to{};
  std::int32_t groupFilter = 0;  // 1: only the group named groupName
  char groupName[kSelectionTextSize] = {};
  std::int32_t matchMode = 0;
  char fieldName[kSelectionTextSize] = {};
  char searchText[kSelectionTextSize] = {};
};

// What the note, calendar and to-do queries read (the date filter and the search text of the
// load) and fill (the list of their kind).
struct SelectionQuery {
  std::int32_t dateFilter = 0;
  DateRecord from{};
  DateRecord to{};
  std::string searchText;
  std::vector<SelectionItem> items;  // the count is items.size()
};
