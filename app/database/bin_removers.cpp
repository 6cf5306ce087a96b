/*
 * Deletes one record from the store of its section, given the record's raw bytes and their size.
 * SectionBinRemover picks the function by section code; that function copies the bytes into its
 * record type, then calls the store. A size that does not fit gives -1 before anything is deleted.
 * The stores have to be open by the time a remover is called, not when it is picked.
 */
#include "app/database/bin_removers.h"

#include <cstdint>
#include <cstring>

#include "address/address_delete.h"
#include "address/address_record.h"
#include "store/engine/section_codes.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"
#include "store/sections/expense_store.h"
#include "store/sections/note_global.h"
#include "store/sections/note_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_record.h"

namespace {

// The record as the window gave it, or false when the journal holds something else.
template <typename Record>
bool TakeRecord(const void* fixed, std::int32_t size, Record* record) {
  if (size != static_cast<std::int32_t>(sizeof *record)) return false;
  // Copied rather than cast, since the bytes need not be aligned for the record type.
  std::memcpy(record, fixed, sizeof *record);
  return true;
}

// A single appointment, found by its id on its own day.
int RemoveAppointment(const void* fixed, std::int32_t size) {
  AppointmentRecord record{};
  if (!TakeRecord(fixed, size, &record)) return -1;
  CalendarDayList& list = CalendarRecordSet();
  // This moves the shared calendar list to the record's day and leaves it there.
  if (list.SetDate(record.year, record.month, record.day) != 1) return -1;
  AppointmentItem item{};
  item.uniqueId = record.uniqueId;
  // Only the id is filled in for the search. An appointment that is already gone gives 0, apart
  // from the -1 of a failure.
  if (list.FindItemById(&item) != 1) return 0;
  return list.RemoveItem(item) == 1 ? 1 : -1;
}

int RemoveTodoItem(const void* fixed, std::int32_t size) {
  TodoItem item{};
  if (!TakeRecord(fixed, size, &item)) return -1;
  return TheTodoStore().DeleteTodoRecord(item, false);  // -1 when it is not stored
}

int RemoveContact(const void* fixed, std::int32_t size) {
  AddressRecord record{};
  if (!TakeRecord(fixed, size, &record)) return -1;
  return DeleteStoredAddress(record);
}

int RemoveAnniversary(const void* fixed, std::int32_t size) {
  AnniversaryRecord record{};
  if (!TakeRecord(fixed, size, &record)) return -1;
  // The record goes to the store's update call exactly as it was handed in.
  return UpdateAnniversary(record);  // -1 when its month holds it no more
}

int RemovePlannerProject(const void* fixed, std::int32_t size) {
  PlannerProjectRecord record{};
  if (!TakeRecord(fixed, size, &record)) return -1;
  // Only the id counts here; the other fields matter just for the size check.
  return DeletePlannerProject(record.id);
}

int RemoveNote(const void* fixed, std::int32_t size) {
  NoteRecord note{};
  if (!TakeRecord(fixed, size, &note)) return -1;
  return TheNoteStore().DeleteNote(note, false);
}

int RemoveExpense(const void* fixed, std::int32_t size) {
  ExpenseRecord record{};
  ExpenseStore* store = TheExpenseStore();
  // The store pointer can be null, which gives -1 as well.
  if (!store || !TakeRecord(fixed, size, &record)) return -1;
  return store->DeleteExpense(record.id);
}

}  // namespace

BinDeleteRemover SectionBinRemover(int section) {
  switch (section) {
    case kSectionCalendar:
      return RemoveAppointment;
    case kSectionTodo:
      return RemoveTodoItem;
    case kSectionAddressBook:
      return RemoveContact;
    case kSectionAnniversary:
      return RemoveAnniversary;
    case kSectionPlanner:
      return RemovePlannerProject;
    case kSectionNotes:
      return RemoveNote;
    case kSectionExpenses:
      return RemoveExpense;
  }
  // Callers have to test for null before they call the result.
  return nullptr;
}
