/*
 * Owns the four row tables as globals and hands them out by reference. Growing replaces the entry
 * array but not the list object, so callers may keep the reference but must fetch the entries
 * pointer again afterwards.
 */
#include "shell/common/result_tables.h"

#include <algorithm>
#include <new>

#include "platform/fatal.h"
#include "store/engine/database_errors.h"

namespace {

ResultList g_address, g_calendar, g_todo, g_notes;

void Allocate(ResultList* list, std::int32_t capacity) {
  if (list->entries) return;
  auto* entries = new (std::nothrow) ResultListEntry[static_cast<std::size_t>(capacity)]();
  if (!entries) ExitWithErrorId(IDS_NOT_ENOUGH_MEMORY);
  *list = ResultList{};
  list->entries = entries;
  list->capacity = capacity;
}

void Free(ResultList* list) {
  // Leaves entries null, so a second call deletes nothing and Allocate can fill the list again.
  delete[] list->entries;
  *list = ResultList{};
}

}  // namespace

int AllocResultLists() {
  for (ResultList* list : {&g_address, &g_calendar, &g_todo, &g_notes})
    Allocate(list, kFirstResultListCapacity);
  return 1;
}

void FreeResultLists() {
  for (ResultList* list : {&g_address, &g_calendar, &g_todo, &g_notes}) Free(list);
}

int GrowResultList(ResultList* list, std::int32_t capacity) {
  if (!list->entries || capacity <= list->capacity) return list->entries ? 1 : -1;
  auto* entries = new (std::nothrow) ResultListEntry[static_cast<std::size_t>(capacity)]();
  if (!entries) return -1;
  // Copies the whole old capacity, not just count rows; the rows beyond it stay zero from the new
  // array's initialisation.
  std::copy(list->entries, list->entries + list->capacity, entries);
  delete[] list->entries;
  list->entries = entries;
  list->capacity = capacity;
  return 1;
}

ResultList& AddressResultList() {
  return g_address;
}
ResultList& CalendarResultList() {
  return g_calendar;
}
ResultList& TodoResultList() {
  return g_todo;
}
ResultList& NotesResultList() {
  return g_notes;
}
