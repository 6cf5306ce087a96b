// What the Home page's boxes and the calendar's preview pane list for a date, read from the
// stores: the Home page's four lists of at most 20 items, and the preview's entries (to-do items
// active that day, anniversaries of the day and month, planner projects running that day and the
// expenses of the day). Both run after every change in those sections.
#pragma once

#include <string>
#include <vector>

#include "app/home/home_day_rows.h"
#include "store/engine/dates.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/todo_record.h"

class ExpenseStore;

struct HomeDayItems {
  std::vector<AppointmentItem> appointments;  // calendar order
  std::vector<TodoItem> todos;                // the to-do view's order
  std::vector<AnniversaryOfDay> anniversaries;
  std::vector<PlannerProjectOfDay> projects;
};
// Loads one list of the date (a HomeList, or -1 for all four) from the open database, each cut
// to 20 items; a date outside the stores' range gives empty lists.
void LoadHomeDayItems(int list, const DateRecord& date, HomeDayItems* items);

// The preview's entries (app/home/preview_entries.h) for the date: at most 50 to-do items and
// 100 projects; the expenses from the store given (none without one).
std::vector<std::string> PreviewTodoEntries(const DateRecord& date);
std::vector<std::string> PreviewAnniversaryEntries(const DateRecord& date);
std::vector<std::string> PreviewPlannerEntries(const DateRecord& date);
std::vector<std::string> PreviewExpenseEntries(const DateRecord& date, const ExpenseStore* store);
