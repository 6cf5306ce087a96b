// The week and month views' keys: the arrows move the selected day, Tab steps through the items.
#include "calendar/ui/cell_views_internal.h"
#include "calendar/view_grids.h"
#include "store/engine/dates.h"

namespace cell_views {

namespace {

void MoveSelectedDay(CellView& v, ViewKey key) {
  DateRecord old = SelectedDate(v);
  DateRecord next = old;
  if (v.kind == CellViewKind::kMonth) {
    // Only the day number changes, so the arrows stay within the month shown.
    next.day = MonthKeyTarget(old.day, GetDaysInMonth(old.year, old.month), key);
  } else {
    int c = v.Cells().FindCell(old);
    // The week's keys work on cell positions; a selected day outside the shown cells has none, and
    // the key does nothing.
    if (c < 0) return;
    next = v.Cells().Cell(WeekKeyTarget(c, v.Cells().CellCount(), key)).Date();
  }
  // A key that leads nowhere keeps the item selection, which a real move clears.
  if (next.day == old.day && next.month == old.month && next.year == old.year) return;
  v.Cells().ClearItemSelection();
  SetSelectedDate(v, next);
  v.Cells().SelectCell(next);
  RepaintCell(v, next);
  RepaintCell(v, old);
  AnnounceDate(next);
  SetRecordButtons(false);
}

void StepItem(CellView& v, bool forward) {
  if (v.Cells().CellCount() == 0) return;
  CellStep step = forward ? v.Cells().SelectNextItem() : v.Cells().SelectPreviousItem();
  DateRecord from = v.Cells().Cell(step.fromCell).Date();
  DateRecord to = v.Cells().Cell(step.toCell).Date();
  // Within one month cell the day stays the same and is not announced again; the week view sets
  // and announces it on every step.
  if (step.toCell != step.fromCell || v.kind == CellViewKind::kWeek) {
    SetSelectedDate(v, to);
    AnnounceDate(to);
  }
  RepaintCell(v, to);
  RepaintCell(v, from);
  SetRecordButtons(step.itemSelected);
}

}  // namespace

void OnKeyDown(CellView& v, WPARAM key) {
  switch (key) {
    case VK_CONTROL:
      // Shows the copy cursor as soon as Control goes down, without waiting for a mouse move.
      if (v.dragging) SetCurrentCursor(v, kCaptureCopy);
      break;
    case VK_LEFT:
      MoveSelectedDay(v, ViewKey::kLeft);
      break;
    case VK_RIGHT:
      MoveSelectedDay(v, ViewKey::kRight);
      break;
    case VK_UP:
      MoveSelectedDay(v, ViewKey::kUp);
      break;
    case VK_DOWN:
      MoveSelectedDay(v, ViewKey::kDown);
      break;
    case VK_TAB:
      // GetKeyState is negative while Shift is held, so plain Tab steps forward and Shift+Tab
      // back.
      StepItem(v, GetKeyState(VK_SHIFT) >= 0);
      break;
  }
}

}  // namespace cell_views
