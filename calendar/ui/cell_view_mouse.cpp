// The week and month views' mouse: selecting a day and an item, dragging an item onto
// another day, the side bar's month calendar or the recycle basket, and the pointer's cursors.
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/cell_views.h"
#include "calendar/ui/cell_views_internal.h"
#include "calendar/view_grids.h"
#include "links/ui/linking_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/frame_parts.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_day_list.h"

namespace cell_views {

namespace {

HINSTANCE Instance() {
  return Shell().instance ? Shell().instance : GetModuleHandleA(nullptr);
}

// The day under the pointer of the side bar's month calendar: the day number in the month and
// year the side bar shows. A date that does not exist is no target.
bool SidebarDropTarget(DateRecord* target) {
  int day = 0, month = 0, year = 0;
  if (!InstalledHooks<SidebarCalendarHooks>().getMiniCalendarDayAtCursor(&day, &month, &year))
    return false;
  // Only the day survives from the first call: month and year are overwritten with the month on
  // display. Day 31 with June on display therefore fails the check below.
  InstalledHooks<SidebarCalendarHooks>().getMiniCalendarMonth(&year, &month);
  if (!IsValidDate(day, month, year)) return false;
  *target = {day, month, year};
  return true;
}

// After a move or a copy to a day the view does not show, it moves to that day's month or week.
void ShowTargetPeriod(CellView& v, const DateRecord& target) {
  // The month view always takes the target as its selected day. The week view puts it in
  // CalendarDate and changes weekStart only when the target is not among its cells. LoadView then
  // clears the selections, so callers must select again.
  if (v.kind == CellViewKind::kMonth) {
    v.shown = target;
  } else {
    SetModuleDate(kSectionCalendar, target.day, target.month, target.year);
    if (v.Cells().FindCell(target) < 0) v.weekStart = WeekStartOf(target);
  }
  LoadView(v);
}

void CopyToDay(CellView& v, const DateRecord& target) {
  // The copy goes through the clipboard and replaces its contents. It has to come first, because
  // ShowTargetPeriod reloads the view and with it loses the selected item that Copy reads.
  if (SendMessageA(v.window, WM_COMMAND, IDM_COPY, 0) != 1) return;
  ShowTargetPeriod(v, target);
  v.Cells().SelectCell(target);
  // The target must be the selected day and the record set's day before the paste, which inserts
  // on SelectedDate.
  CalendarRecordSet().SetDate(target.year, target.month, target.day);
  SendMessageA(v.window, WM_COMMAND, IDM_PASTE, 0);
  AnnounceDate(target);
}

void MoveToDay(CellView& v, const DateRecord& from, const DateRecord& target,
               const AppointmentItem& item) {
  // The target day comes first in the arguments and the source day second. On any result but 1 the
  // view keeps its day and selection.
  if (MoveAppointmentBetweenDays(target.day, target.month, target.year, from.day, from.month,
                                 from.year, item) != 1)
    return;
  ShowTargetPeriod(v, target);
  v.Cells().SelectCell(target);
  v.Cells().SelectItemById(item.uniqueId);
  SetButtonsFromSelection(v);
  AnnounceDate(target);
}

// Selects the clicked day and the item under the point (when there is one): the item's id.
std::int32_t SelectAt(CellView& v, int c, int x, int y, ItemSlot* slot) {
  // Callers pass a valid cell index. A click on an empty part of the cell still selects the day,
  // but returns -1 and turns the record buttons off.
  v.Cells().ClearItemSelection();
  DateRecord date = v.Cells().Cell(c).Date();
  std::int32_t id = v.Cells().HitTestItem(x, y, slot);
  if (id != -1) v.Cells().SelectItemInCell(id, date);
  SetRecordButtons(id != -1);
  // The old day is read before SetSelectedDate overwrites it. Its selection is cleared before
  // RepaintCell, which paints at once and would otherwise draw the old mark again.
  DateRecord old = SelectedDate(v);
  v.Cells().ClearCellSelection();
  RepaintCell(v, old);
  SetSelectedDate(v, date);
  v.Cells().SelectCell(date);
  RepaintCell(v, date);
  AnnounceDate(date);
  return id;
}

}  // namespace

void LoadCursors(CellView& v) {
  // The arrow is the sign that loading was done, so later calls return here.
  if (v.cursors[kArrow]) return;
  v.cursors[kArrow] = LoadCursorA(nullptr, IDC_ARROW);
  v.cursors[kMove] = LoadCursorA(Instance(), MAKEINTRESOURCEA(IDC_MOVE_ITEM_CURSOR));
  v.cursors[kCapture] = LoadCursorA(Instance(), IDR_CAPTURE_CURSOR);
  v.cursors[kCaptureCopy] = LoadCursorA(Instance(), IDR_CAPTURE_COPY_CURSOR);
  v.cursors[kPointingHand] = LoadCursorA(Instance(), IDR_HAND_CURSOR);
  // A cursor that could not be loaded is replaced by the arrow, which keeps null handles away from
  // SetCursor, where null hides the pointer.
  for (HCURSOR& cursor : v.cursors)
    if (!cursor) cursor = v.cursors[kArrow];
}

void SetCurrentCursor(CellView& v, CursorKind kind) {
  LoadCursors(v);
  v.currentCursor = v.cursors[kind];
  SetCursor(v.currentCursor);
}

bool IsDragCursor(const CellView& v) {
  // Before the first SetCurrentCursor all these handles may still be null and would compare equal,
  // hence the test of currentCursor.
  return v.currentCursor &&
         (v.currentCursor == v.cursors[kCapture] || v.currentCursor == v.cursors[kCaptureCopy]);
}

void OnDrop(CellView& v, int x, int y, bool copy) {
  SetCurrentCursor(v, kArrow);
  DateRecord target = {};
  // The side bar's calendar is asked first, then the view's own cells, and the basket only when
  // neither gives a day.
  bool found = SidebarDropTarget(&target);
  if (!found) {
    int c = v.Cells().HitTestCell(x, y);
    if (c >= 0) {
      target = v.Cells().Cell(c).Date();
      found = true;
    } else if (InstalledHooks<RecordDragHooks>().isCursorOverBasket()) {
      // Posted, so the delete question appears after the drop has been handled. No day was found,
      // so the move below is skipped.
      PostMessageA(v.window, WM_COMMAND, IDM_EDIT_DELETE, VIEW_DROP_ON_BASKET);
    }
  }
  ItemSlot slot;
  // The press that began the drag selected the item's day, so the selected day is the source. A
  // drop on that same day changes nothing.
  DateRecord from = SelectedDate(v);
  bool sameDay =
      found && target.day == from.day && target.month == from.month && target.year == from.year;
  if (found && !sameDay && v.Cells().GetSelectedSlot(&slot) == 1) {
    if (copy) {
      CopyToDay(v, target);
    } else {
      MoveToDay(v, from, target, slot.item);
    }
  }
  InvalidateRect(v.window, nullptr, FALSE);
}

void OnLeftButtonDown(CellView& v, int x, int y) {
  int c = v.Cells().HitTestCell(x, y);
  if (c < 0) return;
  ItemSlot slot;
  // The day is selected in any case; links and dragging need an item under the pointer.
  if (SelectAt(v, c, x, y, &slot) == -1) return;
  // The link marker wins over linking, and linking over a drag, so a click on the marker never
  // starts one.
  if (DayCellSet::HitLinkMarker(slot, x, y)) {
    PostMessageA(v.window, WM_COMMAND, IDM_EDIT_LINKS, 0);
    return;
  }
  if (Shell().linking && slot.item.recordPosition >= 0) {
    LinkItemClicked(kSectionCalendar, slot.item.uniqueId, slot.item.recordPosition);
    return;
  }
  v.dragging = 1;
  // With the capture the view keeps getting mouse messages outside its window, which a drop on the
  // side bar or the basket needs.
  SetCapture(v.window);
}

void OnRightButtonDown(CellView& v, int x, int y) {
  int c = v.Cells().HitTestCell(x, y);
  if (c < 0) {
    ShowAppointmentMenu(v.window, kSelectionNone, 0);
    return;
  }
  ItemSlot slot;
  // The item is selected before the menu opens, so the menu's commands act on what was clicked.
  // The last argument is 1 for an item whose link field is not -1.
  bool onItem = SelectAt(v, c, x, y, &slot) != -1;
  ShowAppointmentMenu(v.window, onItem ? kSelectionItem : kSelectionNone,
                      onItem && slot.item.linkField != -1 ? 1 : 0);
  SetCurrentCursor(v, kArrow);
}

void OnMouseMove(CellView& v, int x, int y, WPARAM flags) {
  // The week view takes the focus as soon as the pointer moves over it; the month view does not.
  if (v.kind == CellViewKind::kWeek && GetFocus() != v.window) SetFocus(v.window);
  if (v.dragging) {
    SetCurrentCursor(v, (flags & MK_CONTROL) ? kCaptureCopy : kCapture);
    return;
  }
  ItemSlot slot;
  if (v.Cells().HitTestItem(x, y, &slot) == -1) {
    SetCurrentCursor(v, kArrow);
  } else {
    SetCurrentCursor(v, DayCellSet::HitLinkMarker(slot, x, y) ? kPointingHand : kMove);
  }
}

void OnDoubleClick(CellView& v, int x, int y) {
  ItemSlot slot;
  std::int32_t id = v.Cells().HitTestItem(x, y, &slot);
  if (id != -1) {
    // Anything but 1 from the dialog means there is nothing to reload.
    if (EditViewItem(slot) != 1) return;
    LoadView(v);
    int c = v.Cells().SelectItemById(id);
    // The item may now lie on another shown day, which then becomes the selected one.
    if (c >= 0) {
      SetSelectedDate(v, v.Cells().Cell(c).Date());
      SetRecordButtons(true);
    } else {
      v.Cells().SelectCell(SelectedDate(v));
      SetRecordButtons(false);
    }
    AnnounceDate(SelectedDate(v));
    InvalidateRect(v.window, nullptr, FALSE);
    SetCurrentCursor(v, kArrow);
    return;
  }
  int strip = v.Cells().HitTestDayStrip(x, y);
  if (strip >= 0) {
    DateRecord date = v.Cells().Cell(strip).Date();
    // CalendarDate is set before the command is posted, so it already names the clicked day when
    // the day view is asked for.
    SetModuleDate(kSectionCalendar, date.day, date.month, date.year);
    PostMessageA(v.window, WM_COMMAND, IDM_CAL_DAY_VIEW, 0);
    return;
  }
  if (v.Cells().HitTestCell(x, y) >= 0) PostMessageA(v.window, WM_COMMAND, IDM_EDIT_NEW, 0);
}

}  // namespace cell_views
