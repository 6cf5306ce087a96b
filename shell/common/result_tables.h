// The item-index tables of the result lists: what a list view shows, one entry per row, and the
// list's paging state. Four tables exist for the whole run, allocated once when the frame is
// created: the address book's and the calendar's, the to-do list's and the notes'. They start
// small and grow as their lists fill them: the address book's to every contact of the book,
// the others to at most 10000 entries.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct ResultListEntry {
  std::int32_t id;        // the item's unique id
  std::int32_t position;  // its record position (record number for the address book)
  std::uint8_t mark;      // free for the list's own use
};
#pragma pack(pop)
static_assert(sizeof(ResultListEntry) == 9);
static_assert(offsetof(ResultListEntry, position) == 4);
static_assert(offsetof(ResultListEntry, mark) == 8);

struct ResultList {
  ResultListEntry* entries = nullptr;  // null while the tables are not allocated
  std::int32_t capacity = 0;           // 0 while the tables are not allocated
  std::int32_t count = 0;              // valid entries
  std::int32_t top = 0;                // first shown row
  std::int32_t selected = 0;           // selected row, -1 for none
};

constexpr std::int32_t kFirstResultListCapacity = 1000;
constexpr std::int32_t kItemListCapacity = 10000;  // the most an item list holds

// Allocates the four zero-filled tables with zeroed states; keeps tables already allocated.
// A failed allocation ends the program ("Not enough memory."). 1.
int AllocResultLists();
// Frees the tables; every list is then empty, with capacity 0.
void FreeResultLists();
// Gives an allocated table room for capacity entries, keeping its entries and state: the
// address book lists every contact, however many there are. 1, or -1 (the table as it was)
// when it is not allocated or the memory cannot be had.
int GrowResultList(ResultList* list, std::int32_t capacity);

// Fills an item list anew from the first itemCount items (at most the item lists' most, and as
// far as the table could grow), top row 0 and none selected; fillEntry(i, &entry) sets entry i
// and answers false when the item cannot be read, which ends the filling. The count kept.
template <typename FillEntry>
std::int32_t RefillItemList(ResultList* list, std::int32_t itemCount, FillEntry fillEntry) {
  GrowResultList(list, std::min(itemCount, kItemListCapacity));
  const std::int32_t count = std::min(itemCount, list->capacity);
  for (std::int32_t i = 0; i < count && fillEntry(i, &list->entries[i]); ++i) {
  }
  list->count = count;
  list->top = 0;
  list->selected = -1;
  return count;
}

ResultList& AddressResultList();
ResultList& CalendarResultList();
ResultList& TodoResultList();
ResultList& NotesResultList();
