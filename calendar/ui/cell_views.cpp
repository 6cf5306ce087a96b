// The week and month views share one implementation: a CellView holds what each keeps (its
// cells, look, cursors, buttons and the day it shows), and the few places where they differ
// ask its kind. This file holds the window procedure, the "<" and ">" buttons and the entry
// points; the steps it calls are in cell_view_days, _mouse, _keys and _commands.cpp.
#include "calendar/ui/cell_views.h"

#include <windowsx.h>

#include <string>

#include "address/ui/drawn_buttons_access.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/cell_view_paint.h"
#include "calendar/ui/cell_views_internal.h"
#include "calendar/ui/day_view.h"
#include "shell/common/command_ids.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/section_windows.h"
#include "store/engine/section_codes.h"

using namespace cell_views;

namespace {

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
