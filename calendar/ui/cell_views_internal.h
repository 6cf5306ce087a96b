// What the files of the week and month views (calendar/ui/cell_view*.cpp) share: the steps
// that keep the view's days and selection, its cursors, and the handlers of its mouse, keys and
// commands. cell_views.cpp holds the window procedure and the entry points of cell_views.h.
#pragma once

#include <windows.h>

#include <cstdint>

#include "calendar/ui/cell_view_paint.h"

namespace cell_views {

// The days shown and selected (cell_view_days.cpp).
void SetRecordButtons(bool itemSelected);
void SetButtonsFromSelection(const CellView& v);
// Sets CalendarDate, shows the date in the side bar and moves CalendarRecordSet to it, so that
// a paste or a dropped copy lands on the selected day.
void AnnounceDate(const DateRecord& date);
// The week view keeps no date of its own: its selected day is CalendarDate.
DateRecord SelectedDate(const CellView& v);
void SetSelectedDate(CellView& v, const DateRecord& date);
void RepaintCell(CellView& v, const DateRecord& date);
// Reads the look, fills the cells from the first shown day, lays them out and clears every
// selection flag. A cell reads only the first items of its day (some 0.2 ms for a month of 500 a
// day): no wait cursor, whose two changes cost more than the reading under Wine.
void LoadView(CellView& v);
// The title strip's buttons placed for the window's client area.
void PlaceButtons(CellView& v);
// Commands 7 and 400: the view to CalendarDate.
void ShowCalendarDateInView(CellView& v, bool switching);
void ReloadShownView(CellView& v);
void StepMonthOrWeek(CellView& v, bool forward);
// Reloads the view and selects the item with the id, or the view's day when it is gone.
void ReloadAndSelect(CellView& v, std::int32_t id);

// The pointer's cursors and the mouse (cell_view_mouse.cpp).
enum CursorKind { kArrow, kMove, kCapture, kCaptureCopy, kPointingHand, kCursorCount };
void LoadCursors(CellView& v);
void SetCurrentCursor(CellView& v, CursorKind kind);
bool IsDragCursor(const CellView& v);
void OnDrop(CellView& v, int x, int y, bool copy);
void OnLeftButtonDown(CellView& v, int x, int y);
void OnRightButtonDown(CellView& v, int x, int y);
void OnMouseMove(CellView& v, int x, int y, WPARAM flags);
void OnDoubleClick(CellView& v, int x, int y);

// The keys (cell_view_keys.cpp).
void OnKeyDown(CellView& v, WPARAM key);

// The window's commands (cell_view_commands.cpp).
LRESULT OnCommand(CellView& v, WPARAM wParam, LPARAM lParam);

}  // namespace cell_views
