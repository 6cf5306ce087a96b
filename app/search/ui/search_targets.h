// What the search dialog asks of the sections that are not built yet: the expenses' search
// (handing its hit lines to the report line callback) and the views that show a chosen record.
// The other searches are the stores' own writers. These are plain stand-ins in
// search_target_standins.cpp until their sections exist, each replaced by its own.
#pragma once

#include <cstdint>

void SearchExpenses(const char* text);

// The calendar window's own (calendar/ui/calendar_window.h, a section above this folder): shows
// the date and selects the appointment (mode 2: without switching to the calendar).
void ShowCalendarDate(int day, int month, int year, std::int32_t uniqueId, int mode, int unfold);
// The To Do window's own (sections/ui/todo_entry_points.h): opens the section, reloads its list
// and selects the item.
void ShowAllTodoItems();
void GoToTodoItem(std::int32_t uniqueId, int mode, int reload);
// The records at their positions in the item file: each reads its record there and goes to it
// (GoToNote, GoToAnniversary, GoToPlannerProject with the project's id and start year).
void GoToNoteAt(std::int32_t recordPosition, int switchTo);
void GoToAnniversaryAt(std::int32_t recordPosition, int mode, int select);
void GoToPlannerProjectAt(std::int32_t recordPosition, int switchTo);
// The expense at its position in the expense file: selected, and the view refreshed.
void GoToExpenseAt(std::int32_t filePosition);
