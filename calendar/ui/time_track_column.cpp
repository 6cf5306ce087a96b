#include "calendar/ui/time_track_column.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>

#include "calendar/dialogs/ui/appointment_dialog.h"
#include "calendar/time_track_mouse.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/calendar_window.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/time_slot_panel.h"
#include "calendar/ui/time_track_gdi.h"
#include "calendar/ui/time_track_opengl.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/kept_frame.h"
#include "shell/common/view_dates.h"
#include "shell/common/view_preferences.h"
#include "shell/frame/opengl_setting.h"
#include "shell/frame/ui/frame_parts.h"
#include "shell/frame/ui/preview_pane_hooks.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/shell_state.h"

namespace {

HWND CreateColumnWindow(HWND parent, int id, WNDPROC proc) {
  if (!IsOpenGlUsed()) return CreateTimeTrackListGdi(parent, id, proc);
  WNDCLASSA windowClass = {};
  // The OpenGL set-up keeps the window's device context for the window's life: its own one.
  windowClass.style = CS_SAVEBITS | CS_DBLCLKS | CS_OWNDC;
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = "TimeTrackLstbox";
  RegisterClassA(&windowClass);  // already registered by an earlier calendar window: fine
  return CreateWindowExA(WS_EX_LEFTSCROLLBAR, "TimeTrackLstbox", "",
                         WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0,
                         0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

HWND CreateTimeTrackList(HWND parent, int id, WNDPROC proc) {
  HWND column = CreateColumnWindow(parent, id, proc);
  // Shown again with every return to the day view: its themed scroll bar is kept.
  KeepControlFrame(column);
  return column;
}

int RenderTimeTrack(HDC dc) {
  return IsTimeTrackOpenGlActive() ? RenderTimeTrackOpenGl() : RenderTimeTrackGdi(dc);
}

void SetTimeTrackTheme(int theme, bool redraw) {
  if (theme < 0 || theme > 2) return;
  SlotPanel().theme = theme;
  if (redraw) RenderTimeTrack(nullptr);
}

void SetSlotSelectionRect(const SlotRect* rect) {
  SlotPanel().table.SetSelection(rect);
}

int GetNewAppointmentButtonRect(SlotRect* rect) {
  const TimeSlotPanelState& panel = SlotPanel();
  if (!panel.table.selection(nullptr) || panel.buttonHeld || !panel.hasAddButton) return 0;
  *rect = panel.addButton;
  return 1;
}

namespace {

// The column waits for its first paint to set OpenGL up (see WM_CREATE).
bool g_openGlPending = false;

// Whether some of the window is on the screen, not covered by the windows above it.
bool IsAnyPartVisible(HWND window) {
  HDC dc = GetDC(window);
  RECT box;
  const bool visible = dc && GetClipBox(dc, &box) != NULLREGION;
  if (dc) ReleaseDC(window, dc);
  return visible;
}

void ScrollTo(HWND window, int row) {
  TimeSlotTable& table = SlotPanel().table;
  table.SetFirstRow(std::clamp(row, 0, table.ScrollRangeEnd(VisibleSlotRows())));
  SetSlotScrollPos();
  InvalidateRect(window, nullptr, FALSE);
  SetFocus(window);
}

void OnVerticalScroll(HWND window, WPARAM wParam) {
  const int first = SlotPanel().table.firstRow();
  SCROLLINFO info = {sizeof info, SIF_ALL};
  GetScrollInfo(window, SB_VERT, &info);
  switch (LOWORD(wParam)) {
    case SB_LINEUP:
      ScrollTo(window, first - 1);
      break;
    case SB_LINEDOWN:
      ScrollTo(window, first + 1);
      break;
    case SB_PAGEUP:
      ScrollTo(window, first - kSlotScrollPage);
      break;
    case SB_PAGEDOWN:
      ScrollTo(window, first + kSlotScrollPage);
      break;
    case SB_THUMBTRACK:
      ScrollTo(window, info.nTrackPos);
      break;
    case SB_BOTTOM:
      ScrollTo(window, info.nMax);
      break;
  }
}

constexpr UINT_PTR kMouseTimer = 100;
constexpr UINT kMouseTimerMs = 50;
constexpr DWORD kGlideFrameMs = 20;

enum class MouseMode { kNone, kRange, kDrag };

struct ColumnMouse {
  MouseMode mode = MouseMode::kNone;
  SlotRangeSelection range;
  SlotBoxDrag drag;
  POINT press = {};
  bool moved = false;
};
ColumnMouse g_mouse;

RECT Client(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return client;
}

HCURSOR ColumnCursor(int id) {
  return LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
}

bool Folded() {
  return ReadFoldSetting() == 1;
}

bool OnAddButton(int x, int y) {
  SlotRect add{};
  return GetNewAppointmentButtonRect(&add) && x >= add.left && x < add.right && y >= add.top &&
         y < add.bottom;
}

SlotHit HitAt(HWND window, int x, int y) {
  return HitTestSlotItem(SlotPanel().table, x, y, Client(window).right, Folded());
}

POINT CursorInColumn(HWND window) {
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(window, &point);
  return point;
}

bool InsideColumn(HWND window, POINT point) {
  const RECT client = Client(window);
  return PtInRect(&client, point) != 0;
}

// Shows the box's appointment in the day view without the day view driving the panel back.
void ShowBoxInDayView(const SlotItem& box) {
  BeginPanelUpdate();
  ShowCalendarDate(CalendarDate.day, CalendarDate.month, CalendarDate.year, box.item.uniqueId, 2,
                   1);
  EndPanelUpdate();
}

void ResetDayViewFromColumn() {
  BeginPanelUpdate();
  ResetCalendarPane();
  EndPanelUpdate();
}

void EndMouse(HWND window) {
  KillTimer(window, kMouseTimer);
  if (GetCapture() == window) ReleaseCapture();
  SlotPanel().buttonHeld = false;
  g_mouse.mode = MouseMode::kNone;
}

void OnLeftDown(HWND window, int x, int y) {
  TimeSlotPanelState& panel = SlotPanel();
  if (OnAddButton(x, y)) {
    NewAppointmentFromSlots();
    SetFocus(window);
    return;
  }
  const RECT client = Client(window);
  const SlotHit hit = HitAt(window, x, y);
  g_mouse.press = {x, y};
  g_mouse.moved = false;
  panel.buttonHeld = true;
  if (hit.box < 0) {
    panel.table.SelectItem(-1, VisibleSlotRows(), true);
    g_mouse.mode = MouseMode::kRange;
    const bool onRow = g_mouse.range.Begin(panel.table, y, client.right, client.bottom, false, 0);
    RenderTimeTrack(nullptr);
    if (onRow) SetCursor(ColumnCursor(IDC_SLOT_EDGE_CURSOR));
    SetTimer(window, kMouseTimer, kMouseTimerMs, nullptr);
    ResetDayViewFromColumn();
    SetCapture(window);
  } else {
    const SlotItem box = panel.table.items()[static_cast<std::size_t>(hit.box)];
    panel.table.SelectItem(box.item.uniqueId, VisibleSlotRows(), true);
    g_mouse.mode = MouseMode::kDrag;
    g_mouse.drag.Begin(panel.table, hit.box, hit.part, y);
    SetCapture(window);
    SetSlotSelectionRect(nullptr);
    SetTimer(window, kMouseTimer, kMouseTimerMs, nullptr);
    ShowBoxInDayView(box);
    // The click may be an end of a link being made, or the box's link mark.
    if (LinkCalendarSelection() || hit.linkMark) {
      g_mouse.drag.Restore(panel.table);
      EndMouse(window);
      RenderTimeTrack(nullptr);
      if (hit.linkMark) ShowCalendarSelectionLinks();
    }
  }
  InvalidateRect(window, nullptr, FALSE);
  SetFocus(window);
}

void OnMove(HWND window, int x, int y) {
  if (!SlotPanel().buttonHeld) return;
  if (x != g_mouse.press.x || y != g_mouse.press.y) g_mouse.moved = true;
  const RECT client = Client(window);
  if (g_mouse.mode == MouseMode::kRange) {
    g_mouse.range.Track(SlotPanel().table, y, g_mouse.press.y, client.right, client.bottom);
    SetCursor(ColumnCursor(IDC_SLOT_EDGE_CURSOR));
  } else if (g_mouse.mode == MouseMode::kDrag && InsideColumn(window, {x, y})) {
    g_mouse.drag.Track(SlotPanel().table, y);
  }
  RenderTimeTrack(nullptr);
}

// Timer 100 while a button is held: scrolls towards a pointer above or below the column.
void OnMouseTimer(HWND window) {
  TimeSlotPanelState& panel = SlotPanel();
  const POINT point = CursorInColumn(window);
  const RECT client = Client(window);
  const bool below = point.y >= client.bottom, above = point.y < 0;
  if (g_mouse.mode == MouseMode::kRange) {
    if (g_mouse.range.AutoScroll(panel.table, below, above, VisibleSlotRows())) {
      SetSlotScrollPos();
      g_mouse.range.Track(panel.table, point.y, g_mouse.press.y, client.right, client.bottom);
      RenderTimeTrack(nullptr);
    }
  } else if (g_mouse.mode == MouseMode::kDrag && !InsideColumn(window, point)) {
    const bool body = g_mouse.drag.part() == kSlotPartBody;
    if (body) g_mouse.drag.Restore(panel.table);
    if (point.x >= 0 && point.x < client.right &&
        g_mouse.range.AutoScroll(panel.table, below, above, VisibleSlotRows())) {
      SetSlotScrollPos();
      if (body) panel.table.items()[static_cast<std::size_t>(g_mouse.drag.box())].visible = 0;
    }
    if (body) SetCursor(LoadCursorA(GetModuleHandleA(nullptr), IDR_CAPTURE_CURSOR));
    RenderTimeTrack(nullptr);
  }
}

// The box's moving edges glide to where they snap: a step of 2 pixels that grows while frames
// take longer than 20 ms.
void Glide(int top, int bottom) {
  SlotItem& box = SlotPanel().table.items()[static_cast<std::size_t>(g_mouse.drag.box())];
  const int distance = std::max(std::abs(top - box.top), std::abs(bottom - box.bottom));
  int step = 2;
  for (int frame = 0; frame < distance; ++frame) {
    const int remainingTop = top - box.top, remainingBottom = bottom - box.bottom;
    if (std::abs(remainingTop) < step && std::abs(remainingBottom) < step) break;
    const DWORD start = GetTickCount();
    if (std::abs(remainingTop) >= step) box.top += remainingTop > 0 ? step : -step;
    if (std::abs(remainingBottom) >= step) box.bottom += remainingBottom > 0 ? step : -step;
    RenderTimeTrack(nullptr);
    const DWORD spent = GetTickCount() - start;
    if (spent < kGlideFrameMs) {
      Sleep(kGlideFrameMs - spent);
    } else {
      ++step;
    }
  }
  box.top = top;
  box.bottom = bottom;
}

// A box let go outside the column: on a day of the side bar's month it moves there, on the
// recycle basket it is deleted without a question.
void DropOutside() {
  int day = 0, month = 0, year = 0;
  if (InstalledHooks<SidebarCalendarHooks>().getMiniCalendarDayAtCursor(&day, &month, &year) == 1) {
    // The day is one of the month the side bar shows, which may not be the calendar's.
    InstalledHooks<SidebarCalendarHooks>().getMiniCalendarMonth(&year, &month);
    if (day == CalendarDate.day && month == CalendarDate.month && year == CalendarDate.year) return;
    const int sound = ReadSound();
    WriteSound(0);
    MoveAppointmentToDate(day, month, year);
    WriteSound(sound);
  } else if (InstalledHooks<RecordDragHooks>().isCursorOverBasket()) {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    DeleteSelectedQuietly();
  }
}

void DragSlotItem(HWND window, int x, int y) {
  TimeSlotPanelState& panel = SlotPanel();
  const SlotBoxDrag& drag = g_mouse.drag;
  if (!InsideColumn(window, {x, y})) {
    drag.Restore(panel.table);
    RenderTimeTrack(nullptr);
    DropOutside();
    return;
  }
  // A press and release without a move changes nothing, also for a box off the rows' grid.
  if (!g_mouse.moved) {
    drag.Restore(panel.table);
    RenderTimeTrack(nullptr);
    return;
  }
  int top = 0, bottom = 0;
  drag.Snap(panel.table, y, &top, &bottom);
  Glide(top, bottom);
  ClockTime start{}, end{};
  const AppointmentItem& before = drag.original().item;
  if (!SlotBoxTimes(panel.table, top, bottom, &start, &end) ||
      (start == before.start && end == before.end)) {
    drag.Restore(panel.table);
    RenderTimeTrack(nullptr);
    return;
  }
  // The box already stands at its new times: a series' question offers no Cancel.
  const int sound = ReadSound();
  WriteSound(0);
  SetRecurrenceChangeNoCancel(1);
  panel.renderHold = true;
  panel.driving = true;
  ApplySlotTimes(start.hour, start.minute, start.flag, end.hour, end.minute, end.flag);
  panel.driving = false;
  panel.renderHold = false;
  SetRecurrenceChangeNoCancel(0);
  WriteSound(sound);
  RenderTimeTrack(nullptr);
}

void OnLeftUp(HWND window, int x, int y) {
  if (!SlotPanel().buttonHeld) return;
  const MouseMode mode = g_mouse.mode;
  EndMouse(window);
  if (mode == MouseMode::kRange) {
    RenderTimeTrack(nullptr);
  } else if (mode == MouseMode::kDrag) {
    DragSlotItem(window, x, y);
  }
}

// The right button: beside the boxes a span of the default duration and the calendar's menu;
// on a box, that box selected and the menu for its appointment.
void OnRightUp(HWND window, int x, int y) {
  TimeSlotPanelState& panel = SlotPanel();
  const SlotHit hit = HitAt(window, x, y);
  const RECT client = Client(window);
  if (hit.box < 0) {
    panel.table.SelectItem(-1, VisibleSlotRows(), true);
    g_mouse.range.Begin(panel.table, y, client.right, client.bottom, true, ReadDefaultDuration());
    RenderTimeTrack(nullptr);
    ResetDayViewFromColumn();
    ShowCalendarItemMenu(0);
  } else {
    const SlotItem box = panel.table.items()[static_cast<std::size_t>(hit.box)];
    panel.table.SelectItem(box.item.uniqueId, VisibleSlotRows(), true);
    SetSlotSelectionRect(nullptr);
    RenderTimeTrack(nullptr);
    ShowBoxInDayView(box);
    ShowCalendarItemMenu(1);
  }
}

// "Add": 1005; a box's body 1002, its edges 1003; elsewhere (and on a link mark) the hand.
void ChooseCursor(HWND window) {
  const POINT point = CursorInColumn(window);
  HCURSOR cursor = nullptr;
  if (OnAddButton(point.x, point.y)) {
    cursor = ColumnCursor(IDC_PLANNER_CURSOR_ADD);
  } else {
    const SlotHit hit = HitAt(window, point.x, point.y);
    if (hit.box >= 0 && !hit.linkMark) {
      cursor =
          ColumnCursor(hit.part == kSlotPartBody ? IDC_PLANNER_CURSOR_MOVE : IDC_SLOT_EDGE_CURSOR);
    }
  }
  if (!cursor) cursor = Shell().fonts.handCursor;
  SetCursor(cursor ? cursor : LoadCursorA(nullptr, IDC_ARROW));
}

}  // namespace

LRESULT CALLBACK TimeTrackProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TimeSlotPanelState& panel = SlotPanel();
  switch (message) {
    case WM_CREATE:
      panel.column = window;
      // OpenGL is set up when the column is first painted, that is shown: a column never shown
      // costs neither the libraries nor a context.
      g_openGlPending = IsOpenGlUsed();
      if (!g_openGlPending) SetTimeTrackWindow(window);
      return 0;
    case WM_DESTROY:
      g_openGlPending = false;
      CloseTimeTrackOpenGl();
      return 0;
    case WM_SIZE:
      panel.table.SetFirstRow(0);
      UpdateSlotScrollBar();
      SetSlotSelectionRect(nullptr);
      RenderTimeTrack(nullptr);
      return 0;
    case WM_PAINT: {
      // A calendar window behind another section window is painted too: the set-up waits
      // until some of the column can be seen, and the exposure then paints it again.
      if (g_openGlPending && !IsAnyPartVisible(window)) {
        ValidateRect(window, nullptr);
        return 0;
      }
      if (g_openGlPending) {
        g_openGlPending = false;
        // A failed OpenGL set-up hands the column to the GDI back end itself.
        if (!InitTimeTrackOpenGl(window)) SetTimeTrackWindow(window);
      }
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      // Uncovered (the day view shown again, a window moved away): the kept frame will do. A
      // WM_PAINT sent after the loop's own paint (RDW_UPDATENOW from another program) finds
      // nothing left to draw.
      if (!IsRectEmpty(&paint.rcPaint)) {
        if (IsTimeTrackOpenGlActive()) {
          PaintTimeTrackOpenGl();
        } else {
          RenderTimeTrack(dc);
        }
      }
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // the frame covers the whole client area
    case WM_SETCURSOR:
      // The pointer over the column gives it the wheel, unless the user is typing the text; the
      // focus is taken only from within the column's own top-level window.
      if (HWND focus = GetFocus(); focus && focus != window && focus != Calendar().textBox &&
                                   GetAncestor(focus, GA_ROOT) == GetAncestor(window, GA_ROOT))
        SetFocus(window);
      if (LOWORD(lParam) == HTCLIENT && !panel.buttonHeld) {
        ChooseCursor(window);
        return TRUE;
      }
      break;
    case WM_TIMER:
      if (wParam == kMouseTimer) OnMouseTimer(window);
      return 0;
    case WM_VSCROLL:
      OnVerticalScroll(window, wParam);
      return 0;
    case WM_MOUSEWHEEL: {
      const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
      if (delta >= WHEEL_DELTA || delta <= -WHEEL_DELTA) {
        panel.table.WheelScroll(delta > 0, VisibleSlotRows());
        SetSlotScrollPos();
        RenderTimeTrack(nullptr);
      }
      return 0;
    }
    case WM_LBUTTONDOWN:
      OnLeftDown(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_MOUSEMOVE:
      OnMove(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_LBUTTONUP:
      OnLeftUp(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_RBUTTONUP:
      OnRightUp(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_LBUTTONDBLCLK:
      if (HitAt(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)).box < 0) {
        NewAppointmentFromSlots();
      } else {
        EditCalendarSelection();
      }
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
