// Which days the week and month views show and which they select: loading the cells, stepping
// by a month or a week, and telling CalendarDate, the side bar and the tool bar of the day.
#include "calendar/ui/calendar_button_bar.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/cell_views_internal.h"
#include "calendar/ui/view_look.h"
#include "calendar/view_grids.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_day_list.h"

namespace cell_views {

namespace {

constexpr int kButtonWidth = 20;
constexpr int kButtonHeight = 22;
constexpr int kRecordButtonsOn = 0;
constexpr int kRecordButtonsOff = 3;

void PlaceButtons(CellView& v, const RECT& client) {
  CalendarState& c = Calendar();
  if (c.buttonBar) c.buttonBar->Place(client.left, client.top, 0);
  // Drawn with the view, which every switch and resize paints whole.
  const int top = client.top + 5;
  v.buttons[kNextButton] = {client.right - 26, top, client.right - 26 + kButtonWidth,
                            top + kButtonHeight};
  v.buttons[kPrevButton] = {client.right - 50, top, client.right - 50 + kButtonWidth,
                            top + kButtonHeight};
  InvalidateRect(v.window, nullptr, v.kind == CellViewKind::kMonth);
}

}  // namespace

void SetRecordButtons(bool itemSelected) {
  EnableRecordButtons(Shell().toolBar, itemSelected ? kRecordButtonsOn : kRecordButtonsOff);
}

void SetButtonsFromSelection(const CellView& v) {
  SetRecordButtons(v.Cells().GetSelectedSlot(nullptr) == 1);
}

// Sets CalendarDate, shows the date in the side bar and moves CalendarRecordSet to it, so that
// a paste or a dropped copy lands on the selected day.
void AnnounceDate(const DateRecord& date) {
  SetModuleDate(kSectionCalendar, date.day, date.month, date.year);
  if (Shell().sideBar) PostMessageA(Shell().sideBar, WM_COMMAND, IDM_CAL_RELOAD, 0);
  CalendarRecordSet().SetDate(date.year, date.month, date.day);
}

// The week view keeps no date of its own: its selected day is CalendarDate.
DateRecord SelectedDate(const CellView& v) {
  return v.kind == CellViewKind::kMonth ? v.shown : CalendarDate;
}
void SetSelectedDate(CellView& v, const DateRecord& date) {
  if (v.kind == CellViewKind::kMonth) {
    v.shown = date;
  } else {
    SetModuleDate(kSectionCalendar, date.day, date.month, date.year);
  }
}

void RepaintCell(CellView& v, const DateRecord& date) {
  int c = v.Cells().FindCell(date);
  if (c < 0 || !v.window) return;
  const ViewRect& r = v.Cells().Cell(c).rect;
  RECT grown = {r.left - 5, r.top - 5, r.right + 5, r.bottom + 5};
  InvalidateRect(v.window, &grown, FALSE);
  UpdateWindow(v.window);
}

// Reads the look, fills the cells from the first shown day, lays them out and clears every
// selection flag. A cell reads only the first items of its day (some 0.2 ms for a month of 500 a
// day): no wait cursor, whose two changes cost more than the reading under Wine.
void LoadView(CellView& v) {
  v.look = ReadViewLook(v.kind);
  if (v.itemFont) DeleteObject(v.itemFont);
  v.itemFont = CreateItemFont(v.look);
  v.Cells().SetFont(v.look.fontSize, IsSmallItemFont(v.look));
  int count = 0;
  if (v.kind == CellViewKind::kMonth) {
    while (count < kMonthCellCount &&
           v.Cells().LoadDayCell(count, v.shown.year, v.shown.month, count + 1) == 1)
      ++count;
  } else {
    DateRecord day = v.weekStart;
    while (count < kWeekCellCount && v.Cells().LoadDayCell(count, day.year, day.month, day.day)) {
      ++count;
      if (NextDay(&day.year, &day.month, &day.day) < 0) break;
    }
  }
  v.Cells().SetCellCount(count);
  if (v.window) LayOutCells(v);
  v.Cells().ClearItemSelection();
  v.Cells().ClearCellSelection();
}

void PlaceButtons(CellView& v) {
  RECT client;
  GetClientRectMin(v.window, &client);
  PlaceButtons(v, client);
}

// Commands 7 and 400: the view to CalendarDate.
void ShowCalendarDateInView(CellView& v, bool switching) {
  if (v.kind == CellViewKind::kMonth) {
    v.shown = CalendarDate;
  } else {
    v.weekStart = WeekStartOf(CalendarDate);
  }
  if (switching || v.kind == CellViewKind::kWeek) PlaceButtons(v);
  LoadView(v);
  v.Cells().SelectCell(SelectedDate(v));
  if (switching || v.kind == CellViewKind::kWeek) SetCurrentCursor(v, kArrow);
  InvalidateRect(v.window, nullptr, FALSE);
  // Only the calendar the user is looking at takes the focus: the view it was left in, restored
  // behind another section at start-up, must not bring it forward.
  if (GetActiveSection() == kSectionCalendar) SetFocus(v.window);
  SetButtonsFromSelection(v);
}

void ReloadShownView(CellView& v) {
  LoadView(v);
  v.Cells().SelectCell(SelectedDate(v));
  SetRecordButtons(false);
  InvalidateRect(v.window, nullptr, FALSE);
}

void StepMonthOrWeek(CellView& v, bool forward) {
  if (v.kind == CellViewKind::kMonth) {
    DateRecord d = v.shown;
    int moved = forward ? NextMonthClamped(&d.year, &d.month, &d.day)
                        : PrevMonthClamped(&d.year, &d.month, &d.day);
    if (moved < 0) {
      MessageBeep(0);
      return;
    }
    v.shown = d;
  } else {
    // A week that would leave the calendar's range of days does not move.
    DateRecord d = v.weekStart;
    for (int i = 0; i < 7; ++i) {
      if ((forward ? NextDay(&d.year, &d.month, &d.day) : PrevDay(&d.year, &d.month, &d.day)) < 0) {
        MessageBeep(0);
        return;
      }
    }
    v.weekStart = d;
    SetModuleDate(kSectionCalendar, d.day, d.month, d.year);
  }
  LoadView(v);
  DateRecord selected = SelectedDate(v);
  v.Cells().SelectCell(selected);
  // Painted whole, off screen and then at once: no edge of the day selected before stays
  // behind, in the last row either.
  InvalidateRect(v.window, nullptr, FALSE);
  AnnounceDate(selected);
  SetFocus(v.window);
}

// Reloads the view and selects the item with the id, or the view's day when it is gone.
void ReloadAndSelect(CellView& v, std::int32_t id) {
  LoadView(v);
  int c = id >= 0 ? v.Cells().SelectItemById(id) : -1;
  if (c >= 0) {
    SetSelectedDate(v, v.Cells().Cell(c).Date());
  } else {
    v.Cells().SelectCell(SelectedDate(v));
  }
  SetButtonsFromSelection(v);
  AnnounceDate(SelectedDate(v));
  InvalidateRect(v.window, nullptr, FALSE);
}

}  // namespace cell_views
