// The side bar's window procedure, its page switch and the services the views call.
#include <cstdio>
#include <cstdlib>

#include "app/sidebar/ui/sidebar.h"
#include "app/sidebar/ui/sidebar_ids.h"
#include "app/sidebar/ui/sidebar_state.h"
#include "links/recycle_bin.h"
#include "links/ui/recycle_bin_dialog.h"
#include "sections/ui/anniversary_window.h"
#include "sections/ui/notes_window.h"
#include "shell/common/command_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

// Works once: a nonzero value makes the next real page switch skip its invalidation, and that
// switch sets it back to 0. A switch that is refused leaves it standing.
int SidebarSkipRepaint = 0;

namespace {

// The one state behind Sidebar(), so the program can have only one side bar at a time.
SidebarState state;

void PaintSidebarBackground(HDC dc, const RECT& client) {
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  HPEN outline = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ oldBrush = SelectObject(dc, white);
  HGDIOBJ oldPen = SelectObject(dc, outline);
  // A white oval 90 pixels high, with a margin of five pixels at the sides and the bottom.
  Ellipse(dc, client.left + 5, client.bottom - 95, client.right - 5, client.bottom - 5);
  // A pen must not be deleted while it is selected in a DC, so the old one goes back first. The
  // white brush is a stock object and is not deleted.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(outline);
  RECT frame = {client.left + 1, client.top, client.right - 1, client.bottom - 4};
  DrawRaisedFrame(dc, frame, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

void OnPaint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  // The background covers the whole client area, so it comes first; the page draws on it and the
  // basket comes last, on top of both.
  PaintSidebarBackground(dc, client);
  if (state.page) state.page->Paint(dc, window);
  PaintBasket(dc);
  EndPaint(window, &paint);
}

bool InBasket(int x, int y) {
  const GridRect& b = state.basket;
  // Right and bottom are outside: a basket from 10 to 40 takes 10 to 39. While the basket is still
  // all zero, no point is inside.
  return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

void OpenRecycleBin(HWND window) {
  // The lid opens before the dialog call and closes when it returns.
  AnimateBasketLid(1);
  ShowRecycleBinDialog(window);
  AnimateBasketLid(2);
}

void ShowBasketMenu(HWND window) {
  HMENU menu = LoadMenuA(SidebarInstance(), IDR_BASKET_MENU);
  if (!menu) return;
  HMENU popup = GetSubMenu(menu, 0);
  EnableMenuItem(popup, IDM_BASKET_UNDO_DELETE,
                 MF_BYCOMMAND | (GetBinItemCount() > 0 ? MF_ENABLED : MF_GRAYED));
  POINT at;
  GetCursorPos(&at);
  // The choice comes back to this window as WM_COMMAND, where SideBarWndProc handles it.
  // Destroying the menu also destroys its popup.
  TrackPopupMenu(popup, TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr);
  DestroyMenu(menu);
}

void OnCreate(HWND window) {
  state.window = window;
  // An empty page stands in until the first switch. With kNoPage as the code, the switch to the
  // calendar below is not refused as a switch to the same page.
  state.page = new SidebarPage();
  state.pageCode = kNoPage;
  CreateSidebarControls(window);
  state.shownYear = CalendarDate.year;
  state.shownMonth = CalendarDate.month;
  state.shownDay = CalendarDate.day;
  SwitchSidebarPage(window, kSectionCalendar);
}

void OnDestroy() {
  // Cleared first, so that a late message cannot make a page for a bar that is going away.
  state.pagePending = false;
  // The page's destructor hides the controls through state.controls, so the page must go before
  // the handles are cleared.
  delete state.page;
  state.page = nullptr;
  state.pageCode = kNoPage;
  state.window = nullptr;
  for (HWND& control : state.controls) control = nullptr;
}

}  // namespace

SidebarState& Sidebar() {
  return state;
}

HWND SidebarControlWindow(SidebarControl control) {
  // The reference stores the new handle in the table, so each control is made once, at its first
  // use. The value must be below kSidebarControlCount.
  HWND& window = state.controls[control];
  if (!window && state.window) window = MakeSidebarControl(control);
  return window;
}

HINSTANCE SidebarInstance() {
  return Shell().instance ? Shell().instance : GetModuleHandleA(nullptr);
}

HFONT SidebarSmallFont() {
  static HFONT own = nullptr;
  // The shell's font is asked for at each call and wins as soon as it exists. The fallback is made
  // once and kept for the run, so callers must not delete what they get.
  if (Shell().fonts.small9) return Shell().fonts.small9;
  if (!own) own = CreateSmallFont(FW_NORMAL, FALSE);
  return own;
}

HFONT SidebarSmallBoldFont() {
  static HFONT own = nullptr;
  if (Shell().fonts.small9Bold) return Shell().fonts.small9Bold;
  if (!own) own = CreateSmallFont(FW_BOLD, FALSE);
  return own;
}

namespace {
int LineHeightOf(HFONT font) {
  HDC dc = GetDC(nullptr);
  int height = GetLineHeight(dc, font);
  ReleaseDC(nullptr, dc);
  return height;
}
}  // namespace

int SidebarMeasureL() {
  static HFONT own = nullptr;
  HFONT font = Shell().fonts.sans11Bold;
  if (!font) {
    if (!own) own = CreateSansSerifFont(FW_BOLD, -11, 0, FALSE);
    font = own;
  }
  return LineHeightOf(font);
}

int SidebarSmallLineHeight() {
  return LineHeightOf(SidebarSmallFont());
}

void CommandToFrame(int id, LPARAM lParam, bool post) {
  HWND frame = Shell().frame;
  // Without a frame the command is dropped. A sent command has been handled when this returns; a
  // posted one has not, so a pointer in lParam must stay valid until the frame gets to it.
  if (!frame) return;
  if (post) {
    PostMessageA(frame, WM_COMMAND, static_cast<WPARAM>(id), lParam);
  } else {
    SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(id), lParam);
  }
}

SidebarPage::~SidebarPage() {
  // Hides whatever has been made, whichever page showed it. The old page must therefore be deleted
  // before the next one is made, or it would hide the new page's controls.
  for (HWND control : state.controls) {
    if (control) ShowWindow(control, SW_HIDE);
  }
}

void SwitchSidebarPage(HWND sideBar, int code) {
  // Asking for the current page again or for an unknown code changes nothing.
  if (code == state.pageCode || !IsSidebarPageCode(code)) return;
  if (!SidebarSkipRepaint) {
    RECT client;
    GetClientRect(sideBar, &client);
    // The border is left out: a client area 100 wide is invalidated from 1 to 98.
    RECT inner = {client.left + 1, client.top + 1, client.right - 2, client.bottom - 1};
    InvalidateRect(sideBar, &inner, FALSE);
    // With redrawing off the bar counts as hidden: neither this invalidation nor the hiding of
    // the old page's controls reaches the screen.
    if (!IsWindowVisible(sideBar)) state.redrawWhenShown = true;
  }
  SidebarSkipRepaint = 0;
  delete state.page;
  state.page = nullptr;
  state.pageCode = code;  // the new page reads it while it is made
  // While the bar is hidden only the code is stored. Several switches in a row then cost no page
  // at all until MakePendingSidebarPage makes the last one asked for.
  state.pagePending = !IsWindowVisible(sideBar);
  if (!state.pagePending) state.page = MakeSidebarPage(code);
}

void MakePendingSidebarPage() {
  if (!state.pagePending) return;
  // Cleared before the page is made, because making its controls can send messages back into
  // SideBarWndProc; with the flag still set, one of them could start a second page.
  state.pagePending = false;
  state.page = MakeSidebarPage(state.pageCode);
}

int CurrentSidebarPage() {
  return state.pageCode;
}

void RepaintMiniCalendar() {
  // Reads the table directly, so a calendar that has not been made yet is not made just to be
  // repainted.
  HWND calendar = state.controls[kMiniCalendar];
  if (!calendar) return;
  InvalidateRect(calendar, nullptr, TRUE);
  UpdateWindow(calendar);
}

int IsCursorOverBasket() {
  if (!state.window) return 0;
  POINT at;
  GetCursorPos(&at);
  ScreenToClient(state.window, &at);
  return InBasket(at.x, at.y) ? 1 : 0;
}

void SelectPlannerYear(int year) {
  // The year is kept even when there is no list to show it in.
  state.shownYear = year;
  HWND list = SidebarControlWindow(kPlannerYearList);
  if (!list) return;
  char text[8];
  std::snprintf(text, sizeof text, "%d", year);
  // The search starts at the top because of the -1, and LB_SELECTSTRING matches the beginning of
  // an entry. If none matches, the selection stays.
  SendMessageA(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
}

// List index 4 gives month 5. With nothing selected LB_GETCURSEL returns -1, so month 0 means no
// month; a year box without a leading number gives year 0.
void GetSidebarMonthYear(int* year, int* month) {
  char text[16] = "";
  GetWindowTextA(SidebarControlWindow(kNotesYearBox), text, sizeof text);
  *year = std::atoi(text);
  *month =
      static_cast<int>(SendMessageA(SidebarControlWindow(kNotesMonthList), LB_GETCURSEL, 0, 0)) + 1;
}

HWND GetExpensesSidebarButton() {
  return SidebarControlWindow(kExpenseTotals);
}

int GetSidebarStyleIndex() {
  LRESULT index = SendMessageA(SidebarControlWindow(kStyleBox), CB_GETCURSEL, 0, 0);
  // Only the low byte counts, read as signed: index 3 stays 3, and CB_ERR, whose low byte is 255,
  // comes out as -1.
  return static_cast<signed char>(index & 0xFF);
}

namespace {

// The messages that use the page; the switch itself and the owner-drawn controls' measuring
// (sent while a page makes its controls) do not.
bool UsesPage(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_PAINT:
    case WM_SETREDRAW:
    case WM_CTLCOLORLISTBOX:
    case WM_LBUTTONUP:
    case WM_DRAWITEM:
      return true;
    case WM_COMMAND:
      return LOWORD(wParam) != IDM_SIDE_BAR_SWITCH;
  }
  return false;
}

}  // namespace

LRESULT CALLBACK SideBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  state.window = window;
  // A page put off while the bar was hidden is made here, just before the first message that needs
  // it is handled.
  if (state.pagePending && UsesPage(message, wParam)) MakePendingSidebarPage();
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_SETREDRAW: {
      // The default handling comes first, since it makes the window count as visible again, which
      // the test below asks for.
      LRESULT result = DefWindowProcA(window, message, wParam, lParam);
      if (wParam && state.redrawWhenShown && IsWindowVisible(window)) {
        state.redrawWhenShown = false;
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      }
      return result;
    }
    case WM_MEASUREITEM:
      MeasureSidebarItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      DrawSidebarItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CTLCOLORLISTBOX: {
      // An answer of -1 means the page has no colour of its own, and the default procedure
      // decides.
      LRESULT answer = state.page ? state.page->ControlColor(message, wParam, lParam) : -1;
      if (answer != -1) return answer;
      break;
    }
    case WM_MOUSEMOVE: {
      if (!state.drag.active()) break;
      // The casts keep the sign: during a drag the mouse can be left of the window, where a raw
      // 65531 must be read as -5.
      int x = static_cast<short>(LOWORD(lParam));
      int y = static_cast<short>(HIWORD(lParam));
      DragMove move = state.drag.Move(x, y, state.basket);
      if (move.takeCaptureCursor) {
        state.cursorBeforeDrag = SetCursor(LoadCursorA(SidebarInstance(), IDR_CAPTURE_CURSOR));
      }
      if (move.lid == LidMove::kOpen) AnimateBasketLid(1);
      if (move.lid == LidMove::kClose) AnimateBasketLid(2);
      if (move.phone != PhoneMove::kNone) {
        HDC dc = GetDC(window);
        DrawPhoneZone(dc, move.phone == PhoneMove::kHighlight ? 1 : 2);
        ReleaseDC(window, dc);
      }
      if (move.trackNoteFolder) DropNoteOnFolder(1);
      if (move.trackAnniversaryMonth) DropAnniversaryOnMonth(1);
      return 0;
    }
    case WM_LBUTTONDOWN:
      if (InBasket(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))) {
        OpenRecycleBin(window);
      }
      return 0;
    case WM_LBUTTONUP: {
      // The drag ends before the page is looked at, so it also ends when there is no page.
      EndRecordDrag(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      if (!state.page) return 0;
      HDC dc = GetDC(window);
      LRESULT result = state.page->ButtonUp(dc, window);
      ReleaseDC(window, dc);
      return result;
    }
    case WM_RBUTTONDOWN:
      if (InBasket(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))) {
        ShowBasketMenu(window);
      }
      return 0;
    case WM_COMMAND:
      // Undo from the basket's menu opens the same dialog as a click on the basket.
      if (LOWORD(wParam) == IDM_BASKET_UNDO_DELETE) {
        OpenRecycleBin(window);
        return 0;
      }
      if (LOWORD(wParam) == IDM_SIDE_BAR_SWITCH) {
        SwitchSidebarPage(window, static_cast<int>(lParam));
        return 0;
      }
      return state.page ? state.page->Command(wParam, lParam) : 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
