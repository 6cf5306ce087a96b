// The calendar's day view as a list model: CalendarRecordSet, in result-list mode, mirrors its
// loaded items into the calendar result list (entry i is item i), keeps the view's first
// visible row there, and decides which rows are drawn where, which row is selected and what a
// point hits. The window only paints what the painters are handed.
//
// Row r (top <= r < top + rows per page, r < count) spans, for the list's left, top and right,
// the rectangle from left to right and from top + (r - top) * row height one row height down.
#pragma once

#include <cstdint>

#include "store/sections/appointment_day_list.h"

namespace CalendarStore {

// The row height of the calendar's list views in pixels (at least 1; 20 until set).
void SetAppointmentRowHeight(int pixels);
int GetAppointmentRowHeight();

// Copies {unique id, record position} of every loaded item (up to the table's capacity) into
// the calendar result list, with top 0 and no selected row of its own, and repaints it. The
// count, or 0 when the list is not in result-list mode.
int BuildResultList(CalendarDayList& list);
// Sets the result list's first shown row (the day list keeps it in step with its own).
void SetResultTop(int top);

// Selects the first row with that id and shows the page (of rows-per-page rows from row 0)
// that holds it; 1, or 0 when not found or not in result-list mode.
int SelectResultById(CalendarDayList& list, std::int32_t uniqueId);
// Moves the selection by n rows within the list; past the last visible row (or above the
// first) the list scrolls by one row. 1, or -1 when not in result-list mode.
int MoveSelectionDown(CalendarDayList& list, int n);
int MoveSelectionUp(CalendarDayList& list, int n);
// Moves the first shown row by up to n rows (down: never past the last row); 1 when it moved,
// else 0.
int ScrollResultsDown(CalendarDayList& list, int n);
int ScrollResultsUp(CalendarDayList& list, int n);

// The drawing and hit-test protocol of CalendarDayList::DrawItems and DrawItemRows.
int DrawResultRows(CalendarDayList& list, void* context, int left, int top, int right,
                   AppointmentRowPainter row, AppointmentRowPainter selection);
int HitTestResultRow(CalendarDayList& list, void* context, AppointmentItem* item, int left, int top,
                     int right, int x, int y, RowRect* rect, AppointmentRowPainter selection,
                     bool noSelect);

}  // namespace CalendarStore
