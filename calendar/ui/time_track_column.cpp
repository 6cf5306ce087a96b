#include "calendar/ui/time_track_column.h"

#include <windowsx.h>

#include <algorithm>

#include "calendar/ui/calendar_window.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/time_slot_panel.h"
#include "calendar/ui/time_track_gdi.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/view_dates.h"

// The column is drawn with GDI: the OpenGL renderer is not part of the program yet, so the
// column takes the GDI back end whatever the OpenGL setting says.
HWND CreateTimeTrackList(HWND parent, int id, WNDPROC proc) {
  return CreateTimeTrackListGdi(parent, id, proc);
}

int RenderTimeTrack(HDC dc) {
  return RenderTimeTrackGdi(dc);
}

void SetTimeTrackTheme(int theme, bool redraw) {
  if (theme < 0 || theme > 2) return;
  SlotPanel().theme = theme;
  if (redraw) RenderTimeTrack(nullptr);
}

void SetSlotSelectionRect(const SlotRect* rect) {
  SlotPanel().table.SetSelection(rect);
}

int GetSlotSelectionRect(SlotRect* rect) {
  return SlotPanel().table.selection(rect) ? 1 : 0;
}

int GetNewAppointmentButtonRect(SlotRect* rect) {
  const TimeSlotPanelState& panel = SlotPanel();
  if (!panel.table.selection(nullptr) || panel.buttonHeld || !panel.hasAddButton) return 0;
  *rect = panel.addButton;
  return 1;
}

namespace {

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

int BoxUnder(HWND window, int x, int y) {
  RECT client;
  GetClientRect(window, &client);
  return SlotPanel().table.BoxAt(x, y, client.right, ReadFoldSetting() == 1);
}

// A press on a box selects it and shows it in the day view; one beside the boxes drops the
// day view's selection. The right button then opens the calendar's menu. (Spans of rows and
// box drags are the column's mouse work still to come.)
void OnPress(HWND window, int x, int y, bool menu) {
  TimeSlotPanelState& panel = SlotPanel();
  SlotRect add{};
  if (!menu && GetNewAppointmentButtonRect(&add) && x >= add.left && x < add.right &&
      y >= add.top && y < add.bottom) {
    NewAppointmentFromSlots();
    SetFocus(window);
    return;
  }
  const int box = BoxUnder(window, x, y);
  SetSlotSelectionRect(nullptr);
  BeginPanelUpdate();
  if (box < 0) {
    panel.table.SelectItem(-1, VisibleSlotRows(), true);
    ResetCalendarPane();
  } else {
    const SlotItem& hit = panel.table.items()[static_cast<std::size_t>(box)];
    panel.table.SelectItem(hit.item.uniqueId, VisibleSlotRows(), true);
    ShowCalendarDate(CalendarDate.day, CalendarDate.month, CalendarDate.year, hit.item.uniqueId, 2,
                     1);
  }
  EndPanelUpdate();
  RenderTimeTrack(nullptr);
  SetFocus(window);
  if (menu) ShowCalendarItemMenu(box < 0 ? 0 : 1);
}

}  // namespace

LRESULT CALLBACK TimeTrackProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TimeSlotPanelState& panel = SlotPanel();
  switch (message) {
    case WM_CREATE:
      panel.column = window;
      SetTimeTrackWindow(window);
      return 0;
    case WM_SIZE:
      panel.table.SetFirstRow(0);
      UpdateSlotScrollBar();
      SetSlotSelectionRect(nullptr);
      RenderTimeTrack(nullptr);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RenderTimeTrack(dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // the frame covers the whole client area
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && !panel.buttonHeld) {
        SetCursor(Shell().fonts.handCursor ? Shell().fonts.handCursor
                                           : LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
      }
      break;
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
      OnPress(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), false);
      return 0;
    case WM_RBUTTONUP:
      OnPress(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), true);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (BoxUnder(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)) < 0) {
        NewAppointmentFromSlots();
      } else {
        EditCalendarSelection();
      }
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
