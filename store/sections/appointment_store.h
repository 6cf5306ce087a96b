// The operations of the calendar store that reach beyond the one day a list holds: finding a
// stored appointment of a given day, adding a record that comes from an import, the duplicate
// tests of the imports, the planner's day marks and the selection for mail merge and handheld
// synchronisation. Walks read at most 499 records a day and leave the list's day alone; only
// AddStored moves the list (to the record's date).
#pragma once

#include <cstdint>

#include "store/records/planner_day_marks.h"
#include "store/records/selection_entries.h"
#include "store/sections/appointment_day_list.h"

namespace CalendarStore {

// The record position of the day's appointment with that unique id (or series id), with its
// fixed part copied out; -1 for a bad date, an empty day or none.
std::int32_t FindInDayById(CalendarDayList& list, int day, int month, int year,
                           std::int32_t uniqueId, AppointmentRecord* record);
std::int32_t FindInDayBySeries(CalendarDayList& list, int day, int month, int year,
                               std::int32_t seriesId, AppointmentRecord* record);
// The record position of the occurrence of the record's series on the first day of its rule;
// -1 when there is none.
std::int32_t FindPositionInDay(CalendarDayList& list, const AppointmentRecord& record);

// Duplicate tests of the imports; 1 when the record is new, 0 for a duplicate or a bad date,
// -1 when the day could not be read through (new or not is unknown).
// The inbox and text imports: a stored record of the day with the same text (over textLength
// bytes) and, unless the new one is all-day, the same start.
int IsNewItem(CalendarDayList& list, const AppointmentRecord& record, const char* text,
              std::int32_t textLength);
// The mail-client import: a stored record of the day with, for an all-day record, the same
// text; for a timed one, the same start.
int IsNewImportedItem(CalendarDayList& list, const AppointmentRecord& record, const char* text,
                      std::int32_t textLength);

// Stores the record on its own date as a new single appointment (new unique id, no links, no
// series) through the list, which moves to that date; an equal start raises the time-clash
// hook. 1, 0 when refused (a date that is no day, a clash not resolved), or -1 when it could
// not be stored.
int AddStored(CalendarDayList& list, const AppointmentRecord& record, const char* text,
              std::int32_t textLength);

// Fills the selection with the stored appointments, days ascending and in chain order, until
// the capacity is reached; holidays only with the flag. Pending-only mode (1) takes only
// records waiting for synchronisation, single ones within the selection's date range and each
// series once, by its first day's occurrence when that lies in the range. With a search text
// only records whose text contains it (case-insensitive). 1.
constexpr int kSelectPendingOnly = 1;
int SearchText(CalendarDayList& list, SelectionQuery* selection, int capacity, bool holidays,
               int mode);

// Sets the calendar flag of every day of the year (row 0 is 1 January; 366 rows) whose chain is
// not empty; 0.
int GetYearDayMarks(int year, PlannerDayMark marks[kPlannerYearRows]);

}  // namespace CalendarStore
