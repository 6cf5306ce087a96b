// The day view's window procedure and its handlers: the size, the paint, the timer, the mouse
// and the keys. The window's content, its pane, its indicators and the placing of its windows
// are in day_view_content, _pane, _indicators and _windows.cpp.
#include "calendar/ui/day_view.h"

#include <windowsx.h>

#include <cstring>

#include "address/ui/picture_window.h"
#include "calendar/appointment_list_view.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/day_list_freshness.h"
#include "calendar/ui/day_view_internal.h"
#include "calendar/ui/time_span_slider.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/glow_button.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/view_dates.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/opengl_setting.h"
#include "shell/frame/ui/main_tool_bar.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/preview_pane_hooks.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"

using namespace day_view;

namespace {

ViewRect ListProbeArea() {
  const ViewRect& l = Calendar().layout.list;
  return {l.left, l.top + 10, l.right - kCornerInset, l.bottom};
}

bool ClickTest(HWND window, int x, int y, int linkFlag) {
  const ViewRect& l = Calendar().layout.list;
  if (!l.Contains(x, y) || InListCorner(l, x, y)) return false;
  return SelectDayViewItem(window, &l, x, y, linkFlag) == 1;
}

void OnMouseMove(HWND window, int x, int y) {
  CalendarState& c = Calendar();
  const ViewRect& l = c.layout.list;
  if (l.Contains(x, y)) {
    char name[8] = {};
    HWND focus = GetFocus();
    if (focus) GetClassNameA(focus, name, sizeof name);
    if (_strnicmp(name, "edit", 4) != 0 && focus != window) SetFocus(window);
  }
  ViewRect probe = ListProbeArea();
  if (!probe.Contains(x, y) || InListCorner(probe, x, y) || ListFoldedAway()) {
    c.listCursor = c.arrowCursor;
    return;
  }
  AppointmentItem item;
  RowRect row;
  const ViewRect& r = c.layout.rows;
  int hit =
      CalendarListView().HitTest(nullptr, &item, r.left, r.top, r.right, x, y, &row, nullptr, true);
  c.listCursor = hit == kHitLinkSymbol && c.handCursor ? c.handCursor : c.arrowCursor;
  SetCursor(c.listCursor);
}

void OnKeyDown(HWND window, WPARAM key) {
  AppointmentListView& view = CalendarListView();
  int before = view.SelectedIndex(), top = view.FirstVisibleRow();
  if (key == VK_DOWN) {
    view.MoveSelectionDown(1);
  } else if (key == VK_UP) {
    view.MoveSelectionUp(1);
  } else {
    return;
  }
  if (view.SelectedIndex() == before && view.FirstVisibleRow() == top) return;
  AppointmentItem item;
  if (view.GetSelectedItem(&item) != 1) return;
  Calendar().selected = item;
  SelectDayViewItem(window, nullptr, 0, kRefillPane, 0);
  SetFocus(window);
  SyncListScrollBar();
  RepaintDayList(window);
}

void OnMouseWheel(HWND window, WPARAM wParam, LPARAM lParam) {
  if (IsOpenGlUsed() && ReadFoldSetting() == 1) return;
  POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(window, &point);
  ViewRect l = Calendar().layout.list;
  l.bottom -= 16;
  if (!l.Contains(point.x, point.y)) return;
  int delta = GET_WHEEL_DELTA_WPARAM(wParam);  // signed: below zero turns towards the user
  AppointmentListView& view = CalendarListView();
  int moved = delta < WHEEL_DELTA ? view.ScrollDown(1) : view.ScrollUp(1);
  if (moved) {
    SyncListScrollBar();
    RepaintScrollBar(&Calendar().scrollBar);
    RepaintDayList(window);
  }
}

void OnTimer(HWND window) {
  CalendarState& c = Calendar();
  (void)window;
  bool allDay = c.indicators[kAllDayIndicator] == 1;
  bool listEnabled = c.hourList && IsWindowEnabled(c.hourList);
  if (allDay == listEnabled) {
    if (c.hourList) EnableWindow(c.hourList, !allDay);
    if (c.sliderWindow) EnableWindow(c.sliderWindow, !allDay);
    RedrawClock(window);
  }
  // The tool bar's Edit and Delete follow whether a stored appointment is selected.
  if (GetActiveSection() == kSectionCalendar && c.currentView == kDayView) {
    const bool selected = c.newItemMode == 0 && c.selected.recordPosition >= 0;
    EnableRecordButtons(Shell().toolBar, selected ? kIconBarEnabled : kIconBarDisabled);
  }
  StepGlowButton(GetGlowButton(kSectionCalendar));
}

void OnPaint(HWND window) {
  CalendarState& c = Calendar();
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  // A WM_PAINT sent after the loop's own paint already drew the window (RedrawWindow with
  // RDW_UPDATENOW from another program, say) has nothing left to draw: the rows alone would be
  // 2-5 ms of drawing clipped away under Wine.
  if (!IsIconic(window) && !IsRectEmpty(&paint.rcPaint)) {
    DrawIndicators(dc, paint.rcPaint);
    const ViewRect& t = c.layout.textBox;
    RECT text = {t.left - 1, t.top - 1, t.right, t.bottom};
    DrawSunkenEdge(dc, text);
    RECT outer = {t.left - 2, t.top - 2, t.right + 1, t.bottom + 1};
    DrawRaisedFrame(dc, outer);
    DrawClockDial(dc);
    if (!ListFoldedAway()) {
      const ViewRect& l = c.layout.list;
      RECT list = {l.left - 1, l.top - 1, l.right, l.bottom};
      DrawSunkenEdge(dc, list);
      RECT panel = {l.left, l.top, l.right - 1 - (c.slotPanel ? 20 : 0), l.bottom - 1};
      DrawWhitePanel(window, dc, panel);
    }
    DrawDayList(dc, c.layout.list);
  }
  EndPaint(window, &paint);
}

// readDay false: the day list already holds the day as stored (DayListUnchangedSinceLoad), and
// the day's rows, the time-slot column and the result list built from it stay.
void Reload(HWND window, bool readDay) {
  DateRecord shown = CalendarDate;
  if (readDay) {
    CalendarRecordSet().SetDate(shown.year, shown.month, shown.day);
    NoteDayListLoaded();
    SyncListScrollBar();
  }
  // The date band and the list show the day; the reset below redraws the clock, and the rest of
  // the window's own drawing does not change with the day.
  const DayViewLayout& layout = Calendar().layout;
  RECT day = {layout.client.left, layout.dateBand.top, layout.list.right, layout.list.bottom};
  InvalidateRect(window, &day, FALSE);
  SendMessageA(window, WM_COMMAND, IDC_CAL_RESET, 0);
  CalendarDate = shown;
  InstalledHooks<PreviewPaneHooks>().refreshPreviewLists(-1);
}

void OnSize(HWND window, WPARAM kind) {
  CalendarState& c = Calendar();
  // Without its controls the window has nothing to place: BuildCalendarContent sizes it.
  if (kind == SIZE_MINIMIZED || c.contentPending) return;
  LayOutDayViewWindows(window);
  if (c.slider) c.slider->OnSize(kind, 0, 0);
  SetDayListViewHeight();
  if (c.newItemMode == 0)
    ShowCalendarDate(CalendarDate.day, CalendarDate.month, CalendarDate.year, c.selected.uniqueId,
                     2, IsAllDay(c.selected.allDayKind) ? 0 : 1);
  InvalidateRect(window, nullptr, FALSE);
}

// True when the cursor was set: the list's cursor over the client area.
bool OnSetCursor(HWND window, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(lParam) != HTCLIENT || reinterpret_cast<HWND>(wParam) != window) return false;
  const CalendarState& c = Calendar();
  SetCursor(c.listCursor ? c.listCursor : LoadCursorA(nullptr, IDC_ARROW));
  return true;
}

void OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (item.CtlID == IDC_CAL_SAVE) {
    DrawGlowButton(GetGlowButton(kSectionCalendar), item);
  } else if (item.CtlID == IDC_CAL_HOUR_LIST) {
    DrawHourEntry(item);
  }
}

void OnLeftButtonDown(HWND window, int x, int y) {
  if (PressIndicator(window, x, y)) return;
  const ViewRect& l = Calendar().layout.list;
  if (!ListFoldedAway() && !ClickTest(window, x, y, 1) && x < l.right && l.Contains(x, y))
    SendMessageA(window, WM_COMMAND, IDC_CAL_RESET, 0);
}

void OnDoubleClick(HWND window, int x, int y) {
  if (PressIndicator(window, x, y)) return;
  if (ListFoldedAway()) return;
  if (Calendar().newItemMode == 0) {
    EditSelectedAppointment(window, x, y, false);
  } else if (!ClickTest(window, x, y, 1) && Calendar().layout.list.Contains(x, y)) {
    PostMessageA(window, WM_COMMAND, IDM_EDIT_NEW, 0);
  }
  InstalledHooks<RecordDragHooks>().endRecordDrag(-1, -1);
}

void OnRightButtonUp(HWND window, int x, int y) {
  CalendarState& c = Calendar();
  int hit = ListFoldedAway() ? 0 : SelectDayViewItem(window, &c.layout.list, x, y, 0);
  InstalledHooks<RecordDragHooks>().endRecordDrag(-1, -1);
  ShowAppointmentMenu(window, hit ? kSelectionItem : kSelectionNone,
                      c.selected.linkField != -1 ? 1 : 0);
}

LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDM_CAL_RELOAD) {
    Reload(window, lParam != CAL_RELOAD_IF_CHANGED || !DayListUnchangedSinceLoad());
    return 0;
  }
  return HandleCalendarCommand(window, wParam, lParam);
}
}  // namespace

LRESULT DayViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  // Focus (the current section, the side bar's page), activation, the system commands that
  // would close or leave the window, and the frame's notice when it is destroyed.
  LRESULT shared = 0;
  if (HandleSectionWindowMessage(window, message, wParam, lParam, kSectionCalendar, &shared))
    return shared;
  switch (message) {
    case WM_SETFOCUS:
      ShowPictureWindow(0);  // the address book's picture window belongs to its section
      break;
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_DESTROY:
      OnDestroy(window);
      return 0;
    case WM_SIZE:
      OnSize(window, wParam);
      // The MDI client learns from it that the window is maximised, and then names it in the
      // frame's caption.
      break;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_CLOSE:
      ShowInfoById(window, IDS_CALENDAR_STAYS_OPEN);
      return 0;
    case WM_SETCURSOR:
      if (OnSetCursor(window, wParam, lParam)) return TRUE;
      break;
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return 0;
    case WM_MEASUREITEM:
      OnMeasureItem(window, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return 0;
    case WM_TIMER:
      OnTimer(window);
      return 0;
    case WM_KEYDOWN:
      OnKeyDown(window, wParam);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(window, x, y);
      return 0;
    case WM_LBUTTONDOWN:
      OnLeftButtonDown(window, x, y);
      return 0;
    case WM_LBUTTONUP:
      if (ReleaseIndicator(window, x, y)) return 0;
      break;
    case WM_CAPTURECHANGED:
      ForgetIndicatorPress();
      break;
    case WM_LBUTTONDBLCLK:
      OnDoubleClick(window, x, y);
      return 0;
    case WM_RBUTTONUP:
      OnRightButtonUp(window, x, y);
      return 0;
    case WM_MOUSEWHEEL:
      OnMouseWheel(window, wParam, lParam);
      break;
    case WM_COMMAND:
      return OnCommand(window, wParam, lParam);
  }
  return DefMDIChildProcA(window, message, wParam, lParam);
}
