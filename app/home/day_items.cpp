/*
 * Collects what the stores hold for one date, as records for the Home page and as finished entry
 * strings for the preview. Both uses share the to-do and planner readers and differ in the
 * capacity they pass. Those readers run only after GetDayIndex has accepted the date; otherwise
 * the list stays empty. Expenses are the exception to reading from the database: they are filtered
 * from a store that the caller supplies.
 */
#include "app/home/day_items.h"

#include <cstring>

#include "app/home/preview_entries.h"
#include "calendar/planner_options.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/expense_store.h"
#include "store/sections/todo_store.h"

namespace {

constexpr int kPreviewTodoCapacity = 50;
constexpr int kPreviewPlannerCapacity = 100;

// The items of the date's day filter, in the to-do view's order, up to an empty slot.
std::vector<TodoItem> TodosOfDay(const DateRecord& date, int capacity) {
  std::vector<TodoItem> items;
  TodoStore store;
  // A store that cannot be opened gives an empty list, just like a day without items.
  if (store.OpenTodoStore(false, false, capacity) != 1) return items;
  // The filter is set before the reload, so that the rows counted below are those of the day.
  store.SetTodoFilterDay(date.day, date.month, date.year);
  store.ReloadTodoList();
  TodoItem item;
  for (int i = 0; i < store.Count() && i < capacity; ++i) {
    // The first unreadable or empty slot ends the list. Leaving by break still reaches the close
    // below.
    if (store.GetTodoItemAt(&item, i) != 1 || item.recordPosition == kNoRecordPosition) break;
    items.push_back(item);
  }
  store.CloseTodoStore();
  return items;
}

std::vector<PlannerProjectOfDay> ProjectsOfDay(const DateRecord& date, int capacity) {
  // The listing function writes into a plain array, so the vector gets its full size first and is
  // then cut to the count: 3 found of 20 leaves 3, and a negative result leaves none.
  std::vector<PlannerProjectOfDay> projects(static_cast<std::size_t>(capacity));
  int count = ListPlannerProjectsOfDay(date.day, date.month, date.year, projects.data(), capacity);
  projects.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  return projects;
}

// Reads a fixed-size field that may fill its array without a terminator; strnlen stops at the size
// given.
std::string Field(const char* text, std::size_t size) {
  return std::string(text, strnlen(text, size));
}

}  // namespace

// Replaces only the requested list, or all four for a negative number; the others keep their
// contents.
void LoadHomeDayItems(int list, const DateRecord& date, HomeDayItems* items) {
  bool valid = GetDayIndex(date.year, date.month, date.day) >= 0;
  if (list < 0 || list == kHomeCalendarList) {
    // Cleared before the date is checked, so a refused date does not leave the previous day's
    // appointments.
    items->appointments.clear();
    CalendarDayList day;
    if (valid && day.Init(date.year, date.month, date.day) >= 0) {
      AppointmentItem item;
      for (int i = 0; i < day.Count() && i < kHomeListCapacity; ++i) {
        if (day.GetItemAt(&item, i) != 1 || item.recordPosition == kNoRecordPosition) break;
        items->appointments.push_back(item);
      }
    }
  }
  if (list < 0 || list == kHomeTodoList) {
    items->todos = valid ? TodosOfDay(date, kHomeListCapacity) : std::vector<TodoItem>();
  }
  if (list < 0 || list == kHomeAnniversaryList) {
    items->anniversaries.resize(kHomeListCapacity);
    int count = valid ? ListAnniversariesOfDay(date.day, date.month, items->anniversaries.data(),
                                               kHomeListCapacity)
                      : 0;
    items->anniversaries.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  }
  if (list < 0 || list == kHomePlannerList) {
    items->projects =
        valid ? ProjectsOfDay(date, kHomeListCapacity) : std::vector<PlannerProjectOfDay>();
  }
}

std::vector<std::string> PreviewTodoEntries(const DateRecord& date) {
  std::vector<std::string> entries;
  if (GetDayIndex(date.year, date.month, date.day) < 0) return entries;
  for (const TodoItem& item : TodosOfDay(date, kPreviewTodoCapacity)) {
    entries.push_back(
        MakeTodoPreviewEntry(item.recordPosition, item.priority, item.percentComplete, item.text));
  }
  return entries;
}

std::vector<std::string> PreviewAnniversaryEntries(const DateRecord& date) {
  return AnniversaryDayEntries(date.day, date.month, date.year);
}

std::vector<std::string> PreviewPlannerEntries(const DateRecord& date) {
  std::vector<std::string> entries;
  if (GetDayIndex(date.year, date.month, date.day) < 0) return entries;
  for (const PlannerProjectOfDay& project : ProjectsOfDay(date, kPreviewPlannerCapacity)) {
    char keyName[kPlannerKeyNameSize] = {};
    GetPlannerKeyName(project.record.key, keyName);
    entries.push_back(MakePlannerPreviewEntry(project.position, keyName, project.text));
  }
  return entries;
}

std::vector<std::string> PreviewExpenseEntries(const DateRecord& date, const ExpenseStore* store) {
  std::vector<std::string> entries;
  // Without a store or its records there is nothing to list.
  if (!store || !store->GetExpenseRecords()) return entries;
  const ExpenseRecord* records = store->GetExpenseRecords();
  for (int i = 0; i < store->GetExpenseCount(); ++i) {
    const ExpenseRecord& e = records[i];
    // Scans all records and keeps the store's order among those whose day, month and year all
    // match.
    if (e.year != date.year || e.month != date.month || e.day != date.day) continue;
    // The temporary strings live until the whole statement ends, so their pointers stay valid
    // during the call.
    entries.push_back(MakeExpensePreviewEntry(e.id, Field(e.currency, sizeof e.currency).c_str(),
                                              Field(e.amount, sizeof e.amount).c_str(),
                                              Field(e.typeName, sizeof e.typeName).c_str()));
  }
  return entries;
}
