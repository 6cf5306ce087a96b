// The week and month views share one implementation: a CellView holds what each keeps (its
// cells, look, cursors, buttons and the day it shows), and the few places where they differ
// ask its kind.
#include "calendar/ui/cell_views.h"

#include <windowsx.h>

#include <string>
#include <vector>

#include "address/ui/drawn_buttons_access.h"
#include "calendar/dialogs/ui/appointment_dialog.h"
#include "calendar/ui/appointment_clipboard.h"
#include "calendar/ui/calendar_button_bar.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/cell_view_paint.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/day_view_store.h"
#include "calendar/ui/item_commands.h"
#include "calendar/ui/view_look.h"
#include "calendar/view_grids.h"
#include "links/record_clipboard.h"
#include "links/ui/link_services.h"
#include "links/ui/linking_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/frame_parts.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"

namespace {

constexpr int kLongestEditableText = 2024;
constexpr int kButtonWidth = 20;
constexpr int kButtonHeight = 22;
constexpr int kRecordButtonsOn = 0;
constexpr int kRecordButtonsOff = 3;

enum CursorKind { kArrow, kMove, kCapture, kCaptureCopy, kPointingHand, kCursorCount };

void RepaintViewButton(HWND window, int index);

CellView& TheMonthView() {
  static CellView view(CellViewKind::kMonth, RepaintViewButton);
  return view;
}
CellView& TheWeekView() {
  static CellView view(CellViewKind::kWeek, RepaintViewButton);
  return view;
}

CellView& ShownView() {
  return Calendar().currentView == kWeekView ? TheWeekView() : TheMonthView();
}

void RepaintViewButton(HWND window, int index) {
  if (window) InvalidateRect(window, &ShownView().buttons[index], FALSE);
}

HINSTANCE Instance() {
  return Shell().instance ? Shell().instance : GetModuleHandleA(nullptr);
}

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

void LoadCursors(CellView& v) {
  if (v.cursors[kArrow]) return;
  v.cursors[kArrow] = LoadCursorA(nullptr, IDC_ARROW);
  v.cursors[kMove] = LoadCursorA(Instance(), MAKEINTRESOURCEA(IDC_MOVE_ITEM_CURSOR));
  v.cursors[kCapture] = LoadCursorA(Instance(), IDR_CAPTURE_CURSOR);
  v.cursors[kCaptureCopy] = LoadCursorA(Instance(), IDR_CAPTURE_COPY_CURSOR);
  v.cursors[kPointingHand] = LoadCursorA(Instance(), IDR_HAND_CURSOR);
  for (HCURSOR& cursor : v.cursors)
    if (!cursor) cursor = v.cursors[kArrow];
}

void SetCurrentCursor(CellView& v, CursorKind kind) {
  LoadCursors(v);
  v.currentCursor = v.cursors[kind];
  SetCursor(v.currentCursor);
}

bool IsDragCursor(const CellView& v) {
  return v.currentCursor &&
         (v.currentCursor == v.cursors[kCapture] || v.currentCursor == v.cursors[kCaptureCopy]);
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

// The day under the pointer of the side bar's month calendar: the day number in the month and
// year the side bar shows. A date that does not exist is no target.
bool SidebarDropTarget(DateRecord* target) {
  int day = 0, month = 0, year = 0;
  if (!FrameParts().getMiniCalendarDayAtCursor(&day, &month, &year)) return false;
  FrameParts().getMiniCalendarMonth(&year, &month);
  if (!IsValidDate(day, month, year)) return false;
  *target = {day, month, year};
  return true;
}

// After a move or a copy to a day the view does not show, it moves to that day's month or week.
void ShowTargetPeriod(CellView& v, const DateRecord& target) {
  if (v.kind == CellViewKind::kMonth) {
    v.shown = target;
  } else {
    SetModuleDate(kSectionCalendar, target.day, target.month, target.year);
    if (v.Cells().FindCell(target) < 0) v.weekStart = WeekStartOf(target);
  }
  LoadView(v);
}

void CopyToDay(CellView& v, const DateRecord& target) {
  if (SendMessageA(v.window, WM_COMMAND, IDM_COPY, 0) != 1) return;
  ShowTargetPeriod(v, target);
  v.Cells().SelectCell(target);
  CalendarRecordSet().SetDate(target.year, target.month, target.day);
  SendMessageA(v.window, WM_COMMAND, IDM_PASTE, 0);
  AnnounceDate(target);
}

void MoveToDay(CellView& v, const DateRecord& from, const DateRecord& target,
               const AppointmentItem& item) {
  if (MoveAppointmentBetweenDays(target.day, target.month, target.year, from.day, from.month,
                                 from.year, item) != 1)
    return;
  ShowTargetPeriod(v, target);
  v.Cells().SelectCell(target);
  v.Cells().SelectItemById(item.uniqueId);
  SetButtonsFromSelection(v);
  AnnounceDate(target);
}

void OnDrop(CellView& v, int x, int y, bool copy) {
  SetCurrentCursor(v, kArrow);
  DateRecord target = {};
  bool found = SidebarDropTarget(&target);
  if (!found) {
    int c = v.Cells().HitTestCell(x, y);
    if (c >= 0) {
      target = v.Cells().Cell(c).Date();
      found = true;
    } else if (RecordDrag().isCursorOverBasket()) {
      PostMessageA(v.window, WM_COMMAND, IDM_EDIT_DELETE, VIEW_DROP_ON_BASKET);
    }
  }
  ItemSlot slot;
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

// Selects the clicked day and the item under the point (when there is one): the item's id.
std::int32_t SelectAt(CellView& v, int c, int x, int y, ItemSlot* slot) {
  v.Cells().ClearItemSelection();
  DateRecord date = v.Cells().Cell(c).Date();
  std::int32_t id = v.Cells().HitTestItem(x, y, slot);
  if (id != -1) v.Cells().SelectItemInCell(id, date);
  SetRecordButtons(id != -1);
  DateRecord old = SelectedDate(v);
  v.Cells().ClearCellSelection();
  RepaintCell(v, old);
  SetSelectedDate(v, date);
  v.Cells().SelectCell(date);
  RepaintCell(v, date);
  AnnounceDate(date);
  return id;
}

void OnLeftButtonDown(CellView& v, int x, int y) {
  int c = v.Cells().HitTestCell(x, y);
  if (c < 0) return;
  ItemSlot slot;
  if (SelectAt(v, c, x, y, &slot) == -1) return;
  if (DayCellSet::HitLinkMarker(slot, x, y)) {
    PostMessageA(v.window, WM_COMMAND, IDM_EDIT_LINKS, 0);
    return;
  }
  if (Shell().linking && slot.item.recordPosition >= 0) {
    LinkItemClicked(kSectionCalendar, slot.item.uniqueId, slot.item.recordPosition);
    return;
  }
  v.dragging = 1;
  SetCapture(v.window);
}

void OnRightButtonDown(CellView& v, int x, int y) {
  int c = v.Cells().HitTestCell(x, y);
  if (c < 0) {
    ShowAppointmentMenu(v.window, kSelectionNone, 0);
    return;
  }
  ItemSlot slot;
  bool onItem = SelectAt(v, c, x, y, &slot) != -1;
  ShowAppointmentMenu(v.window, onItem ? kSelectionItem : kSelectionNone,
                      onItem && slot.item.linkField != -1 ? 1 : 0);
  SetCurrentCursor(v, kArrow);
}

void OnMouseMove(CellView& v, int x, int y, WPARAM flags) {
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
    if (EditViewItem(slot) != 1) return;
    LoadView(v);
    int c = v.Cells().SelectItemById(id);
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
    SetModuleDate(kSectionCalendar, date.day, date.month, date.year);
    PostMessageA(v.window, WM_COMMAND, IDM_CAL_DAY_VIEW, 0);
    return;
  }
  if (v.Cells().HitTestCell(x, y) >= 0) PostMessageA(v.window, WM_COMMAND, IDM_EDIT_NEW, 0);
}

void MoveSelectedDay(CellView& v, ViewKey key) {
  DateRecord old = SelectedDate(v);
  DateRecord next = old;
  if (v.kind == CellViewKind::kMonth) {
    next.day = MonthKeyTarget(old.day, GetDaysInMonth(old.year, old.month), key);
  } else {
    int c = v.Cells().FindCell(old);
    if (c < 0) return;
    next = v.Cells().Cell(WeekKeyTarget(c, v.Cells().CellCount(), key)).Date();
  }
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
  if (step.toCell != step.fromCell || v.kind == CellViewKind::kWeek) {
    SetSelectedDate(v, to);
    AnnounceDate(to);
  }
  RepaintCell(v, to);
  RepaintCell(v, from);
  SetRecordButtons(step.itemSelected);
}

void OnKeyDown(CellView& v, WPARAM key) {
  switch (key) {
    case VK_CONTROL:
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
      StepItem(v, GetKeyState(VK_SHIFT) >= 0);
      break;
  }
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

// Delete (also of an item dropped on the basket, which asks the same questions and then shows
// the item falling in): 1 when something was deleted.
LRESULT DeleteViewItem(CellView& v, LPARAM deleteMode) {
  ItemSlot slot;
  if (v.Cells().GetSelectedSlot(&slot) != 1) {
    MessageBeep(0);
    return 0;
  }
  if (RefusedWhileLinking(v.window)) return 0;
  if (!AskYesNoById(v.window, IDS_CAL_DELETE_QUESTION)) return 0;
  const int deleted = DeleteAppointmentOnDate(v.window, slot.item, SelectedDate(v),
                                              deleteMode == VIEW_DROP_ON_BASKET);
  LoadView(v);
  v.Cells().SelectCell(SelectedDate(v));
  SetRecordButtons(false);
  CalendarRecordSet().SetDate(SelectedDate(v).year, SelectedDate(v).month, SelectedDate(v).day);
  InvalidateRect(v.window, nullptr, FALSE);
  return deleted;
}

// Copy (allowed while linking) and Cut, which copies only what its delete took away. The
// special forms take the attached note along, and their Cut copies before the delete asks.
LRESULT CopyViewItem(CellView& v, bool cut, bool withNote) {
  ItemSlot slot;
  if (v.Cells().GetSelectedSlot(&slot) != 1) {
    MessageBeep(0);
    return 0;
  }
  if (cut && RefusedWhileLinking(v.window)) return 0;
  AppointmentRecord record{};
  std::string text;
  if (!ReadForClipboard(slot.item, SelectedDate(v), &record, &text)) return 0;
  if (withNote) {
    CopyItemToClipboard(kSectionCalendar, &record, sizeof record, text.c_str(),
                        static_cast<int>(text.size()) + 1);
    if (cut) SendMessageA(v.window, WM_COMMAND, IDM_EDIT_DELETE, 0);
    return cut ? 0 : 1;
  }
  if (cut && SendMessageA(v.window, WM_COMMAND, IDM_EDIT_DELETE, 0) != 1) return 0;
  CopyRecordToClipboard(kSectionCalendar, &record, sizeof record, text.c_str());
  return cut ? 0 : 1;
}

void PasteViewItem(CellView& v) {
  if (!CanPasteInto(kSectionCalendar)) {
    MessageBeep(0);
    return;
  }
  if (RefusedWhileLinking(v.window)) return;
  std::int32_t id = PasteAppointmentOnDate(SelectedDate(v));
  if (id >= 0) ReloadAndSelect(v, id);
  SetCurrentCursor(v, kArrow);
}

// Escape: a drag or a press in progress is given up.
void CancelViewPress(CellView& v) {
  ReleaseCapture();
  v.dragging = 0;
  SetCurrentCursor(v, kArrow);
  SetRecordButtons(false);
  InvalidateRect(v.window, nullptr, FALSE);
}

// The shared edit commands on the view's selected item, and the calendar's keys.
LRESULT HandleViewCommand(CellView& v, int command, LPARAM lParam) {
  ItemSlot selected;
  const bool hasSelection = v.Cells().GetSelectedSlot(&selected) == 1;
  if (HandleItemCommand(v.window, command, hasSelection ? &selected.item : nullptr)) return 0;
  switch (command) {
    case IDM_EDIT_NEW:
    case IDM_NEW_APPOINTMENT:  // the frame's new appointment, while a view is shown
    case IDM_KEY_NEW_APPOINTMENT:
      if (RefusedWhileLinking(v.window)) return 0;
      SetAppointmentDialogStay(true);
      if (ShowAppointmentDialog(v.window, nullptr, nullptr, -1, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr) == 1)
        ReloadAndSelect(v, LastSavedAppointmentId());
      return 0;
    case IDM_EDIT_EDIT: {
      ItemSlot slot;
      if (v.Cells().GetSelectedSlot(&slot) != 1) return 0;
      std::int32_t id = slot.item.uniqueId;
      if (EditViewItem(slot) != 1) return 0;
      LoadView(v);
      if (v.Cells().SelectItemById(id) < 0) v.Cells().SelectCell(SelectedDate(v));
      SetButtonsFromSelection(v);
      InvalidateRect(v.window, nullptr, FALSE);
      return 0;
    }
    case IDM_EDIT_DELETE:
      return DeleteViewItem(v, lParam);
    case IDM_CUT:
    case IDM_COPY:
      return CopyViewItem(v, command == IDM_CUT, false);
    case IDM_CUT_SPECIAL:
    case IDM_COPY_SPECIAL:
      return CopyViewItem(v, command == IDM_CUT_SPECIAL, true);
    case IDM_PASTE:
      PasteViewItem(v);
      return 0;
    case IDM_KEY_PAGE_DOWN:
    case IDM_KEY_PAGE_UP:
      PostMessageA(v.window, WM_COMMAND,
                   command == IDM_KEY_PAGE_DOWN ? IDC_VIEW_NEXT : IDC_VIEW_PREV, 0);
      return 0;
    case IDM_KEY_DELETE:
    case IDM_KEY_ENTER:
    case IDM_KEY_COPY:
    case IDM_KEY_PASTE:
    case IDM_KEY_CUT: {
      static constexpr int kKeys[][2] = {{IDM_KEY_DELETE, IDM_EDIT_DELETE},
                                         {IDM_KEY_ENTER, IDM_EDIT_EDIT},
                                         {IDM_KEY_COPY, IDM_COPY},
                                         {IDM_KEY_PASTE, IDM_PASTE},
                                         {IDM_KEY_CUT, IDM_CUT}};
      for (const auto& key : kKeys) {
        if (key[0] == command) PostMessageA(v.window, WM_COMMAND, key[1], 0);
      }
      return 0;
    }
    case IDM_UNDO_DELETE:
      PostMessageA(Shell().frame, WM_COMMAND, IDM_RECYCLE_BIN, 0);
      return 0;
    case IDM_KEY_ESCAPE:
      CancelViewPress(v);
      return 0;
  }
  return 0;
}

LRESULT OnCommand(CellView& v, WPARAM wParam, LPARAM lParam) {
  int command = LOWORD(wParam);
  switch (command) {
    case IDM_CAL_WEEK_RELOAD:
      LoadCursors(v);
      ShowCalendarDateInView(v, true);
      return 0;
    case IDM_CAL_RELOAD:
      ShowCalendarDateInView(v, false);
      return 0;
    case IDC_VIEW_NEXT:
    case IDC_VIEW_PREV:
      StepMonthOrWeek(v, command == IDC_VIEW_NEXT);
      return 0;
    case IDM_VIEW_SETTINGS:
      ShowViewSettings(v.window, v.kind == CellViewKind::kMonth ? kSettingsMonth : kSettingsWeek);
      return 0;
    case IDM_HELP_KEY:
      return 0;
    case IDM_VIEW_SUGGESTIONS:
      ShowInfoById(v.window, IDS_SUGGESTIONS_DAY_VIEW_ONLY);
      return 0;
    case IDM_VIEW_UPDATE:
      ReloadShownView(v);
      return 0;
  }
  return HandleViewCommand(v, command, lParam);
}

constexpr int kViewButtonIds[kCellViewButtonCount] = {IDC_VIEW_PREV, IDC_VIEW_NEXT};

int ViewButtonAt(const CellView& v, int x, int y) {
  const POINT at = {x, y};
  for (int i = 0; i < kCellViewButtonCount; ++i)
    if (PtInRect(&v.buttons[i], at)) return i;
  return DrawnButtonPress::kNone;
}

// A click sends the window the command the button controls sent it.
void ClickViewButton(HWND window, int index) {
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(kViewButtonIds[index], BN_CLICKED), 0);
}

// What accessibility clients see of the buttons: the push buttons "<" and ">" they were.
const DrawnButtons kAccessibleViewButtons = {
    kCellViewButtonCount,
    [](int index) { return std::string(index == kNextButton ? ">" : "<"); },
    [](int index) { return ShownView().buttons[index]; },
    [](int) { return true; },
    [](int index) { return ShownView().press.Pressed() == index; },
    [](HWND window, int index) {
      PostMessageA(window, WM_COMMAND, MAKEWPARAM(kViewButtonIds[index], BN_CLICKED), 0);
    }};

// The buttons take the mouse and the space bar as button controls do. True when the message
// was theirs; a press elsewhere in the view leaves the space bar to the view.
bool OnViewButtonMessage(CellView& v, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (v.press.Route(
          window, message, wParam, lParam, [&v](POINT at) { return ViewButtonAt(v, at.x, at.y); },
          [window](int index) { ClickViewButton(window, index); }))
    return true;
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) v.press.ForgetFocus();
  return false;
}

LRESULT CellViewProc(CellView& v, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  v.window = window;
  if (OnViewButtonMessage(v, window, message, wParam, lParam)) return 0;
  if (message == WM_GETOBJECT) {
    if (LRESULT object = AnswerDrawnButtonsObject(window, wParam, lParam, &kAccessibleViewButtons))
      return object;
  }
  // The day view's procedure handles these for the calendar window (and the section's share);
  // a new window starts in the day view and goes to the stored view from there.
  if (message == WM_CREATE || message == WM_DESTROY || message == WM_SETFOCUS ||
      message == WM_CLOSE)
    return DayViewProc(window, message, wParam, lParam);
  LRESULT shared = 0;
  if (HandleSectionWindowMessage(window, message, wParam, lParam, kSectionCalendar, &shared))
    return shared;
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) {
        if (v.kind == CellViewKind::kMonth) PlaceButtons(v);
        LayOutCells(v);
        if (v.kind == CellViewKind::kWeek) PlaceButtons(v);
      }
      break;  // on to the MDI client, which names a maximised window in the frame's caption
    case WM_PAINT:
      PaintCellView(v);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == window) {
        if (GetFocus() != window && GetActiveWindow() == GetAncestor(window, GA_ROOT))
          SetFocus(window);
        SetCursor(v.currentCursor ? v.currentCursor : LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown(v, x, y);
      return 0;
    case WM_LBUTTONUP:
      if (v.dragging && IsDragCursor(v)) OnDrop(v, x, y, (wParam & MK_CONTROL) != 0);
      if (v.dragging) ReleaseCapture();
      v.dragging = 0;
      return 0;
    case WM_LBUTTONDBLCLK:
      OnDoubleClick(v, x, y);
      return 0;
    case WM_RBUTTONDOWN:
      OnRightButtonDown(v, x, y);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(v, x, y, wParam);
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(v, wParam);
      return 0;
    case WM_KEYUP:
      if (wParam == VK_CONTROL && v.dragging) SetCurrentCursor(v, kCapture);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS;
    case WM_COMMAND:
      return OnCommand(v, wParam, lParam);
  }
  return DefMDIChildProcA(window, message, wParam, lParam);
}

void Attach(CellView& v, HWND calendar) {
  v.window = calendar;
  v.press.Cancel(nullptr);
  v.press.ForgetFocus();
}

void ReloadIfShown(CellView& v, int view) {
  CalendarState& c = Calendar();
  if (c.currentView != view || !c.window) return;
  v.window = c.window;
  ReloadShownView(v);
}

void UpdateMenu(const CellView& v) {
  ItemSlot slot;
  bool selected = v.Cells().GetSelectedSlot(&slot) == 1;
  UpdateMenuStates(kSectionCalendar, selected ? 1 : 0,
                   selected && slot.item.linkField != -1 ? 1 : 0, 0);
}

int GetSelection(const CellView& v, AppointmentItem* item) {
  ItemSlot slot;
  if (v.Cells().GetSelectedSlot(&slot) != 1) return 0;
  if (item) *item = slot.item;
  return 1;
}

}  // namespace

LRESULT MonthViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CellViewProc(TheMonthView(), window, message, wParam, lParam);
}
LRESULT WeekViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return CellViewProc(TheWeekView(), window, message, wParam, lParam);
}

RECT ShownViewButtonRect(int button) {
  return ShownView().buttons[button];
}

void AttachCellViews(HWND calendar) {
  Attach(TheMonthView(), calendar);
  Attach(TheWeekView(), calendar);
}

void ReleaseCellViewPaint() {
  ReleaseCellViewCanvas();
}

void ReloadMonthView() {
  ReloadIfShown(TheMonthView(), kMonthView);
}
void ReloadWeekView() {
  ReloadIfShown(TheWeekView(), kWeekView);
}
void UpdateMonthViewMenu() {
  UpdateMenu(TheMonthView());
}
void UpdateWeekViewMenu() {
  UpdateMenu(TheWeekView());
}
int GetMonthViewSelection(AppointmentItem* item) {
  return GetSelection(TheMonthView(), item);
}
int GetWeekViewSelection(AppointmentItem* item) {
  return GetSelection(TheWeekView(), item);
}
const DayCellSet& MonthViewCells() {
  return TheMonthView().Cells();
}
const DayCellSet& WeekViewCells() {
  return TheWeekView().Cells();
}

int EditViewItem(const ItemSlot& slot) {
  AppointmentRecord record;
  PackAppointmentOnDate(slot.item, CalendarDate.day, CalendarDate.month, CalendarDate.year,
                        &record);
  std::int32_t length = CalendarRecordSet().GetTextLength(slot.item);
  if (length < 0 || length > kLongestEditableText) return 0;
  std::vector<char> text(kLongestEditableText, '\0');
  if (CalendarRecordSet().ReadText(slot.item, text.data(), length) != 1) return 0;
  // The view reloads and reselects by itself: the dialog must not switch to the day view.
  SetAppointmentDialogStay(true);
  return ShowAppointmentDialog(Shell().mdiClient, &record, text.data(), slot.item.recordPosition,
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void ShowCellViewChanges(bool month) {
  CellView& v = month ? TheMonthView() : TheWeekView();
  if (!v.window) return;
  ItemSlot slot{};
  if (v.Cells().GetSelectedSlot(&slot) == 1) {
    ReloadAndSelect(v, slot.item.uniqueId);
  } else {
    ReloadShownView(v);
  }
}
