#include "calendar/ui/day_view_picture.h"

#include <cstdint>
#include <vector>

#include "calendar/appointment_list_view.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/day_list_freshness.h"
#include "calendar/ui/day_view.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_dates.h"
#include "shell/frame/opengl_setting.h"
#include "store/engine/dates.h"
#include "store/engine/store_changes.h"
#include "store/engine/today.h"

namespace {

struct PicturedWindow {
  HWND window;
  bool shown;
  RECT place;  // on the screen
};

// Everything outside the pictured windows' own messages that their look, or the calendar
// window's day view paint, reads.
struct Look {
  // A pictured window with the focus draws a caret or a focus frame; the focus elsewhere (the
  // button bar takes it on the return) changes nothing pictured.
  bool focusPictured = false;
  HWND active = nullptr;
  RECT client = {};
  int year = 0, month = 0, day = 0;
  int todayYear = 0, todayMonth = 0, todayDay = 0;
  std::uint64_t dayListChanges = 0;
  int firstRow = 0;
  int selectedRow = 0;
  int previewPaneState = 0;
  int fold = 0;
  int openGl = 0;
  std::vector<PicturedWindow> windows;

  bool operator==(const Look& o) const {
    if (windows.size() != o.windows.size()) return false;
    for (std::size_t i = 0; i < windows.size(); ++i) {
      const PicturedWindow& a = windows[i];
      const PicturedWindow& b = o.windows[i];
      if (a.window != b.window || a.shown != b.shown || (a.shown && !EqualRect(&a.place, &b.place)))
        return false;
    }
    return !focusPictured && !o.focusPictured && active == o.active &&
           EqualRect(&client, &o.client) && year == o.year && month == o.month && day == o.day &&
           todayYear == o.todayYear && todayMonth == o.todayMonth && todayDay == o.todayDay &&
           dayListChanges == o.dayListChanges && firstRow == o.firstRow &&
           selectedRow == o.selectedRow && previewPaneState == o.previewPaneState &&
           fold == o.fold && openGl == o.openGl;
  }
};

// A window whose messages are looked at while a picture is kept. Its procedure is swapped once,
// at its first picture, and stays until the window goes: swapping it at every switch cost the
// switch to the week or month view some 1.2 ms of Wine's server, the watch off passes every
// message on for a loop of a few dozen compares.
struct WatchedWindow {
  HWND window;
  WNDPROC original;
  bool unicode;
  bool calendar;  // the calendar window itself, told the week and month views' messages too
};

struct Picture {
  HWND window = nullptr;
  HBITMAP bits = nullptr;  // kept for the next picture of the same size
  SIZE size = {};
  Look look;
  bool dropped = true;
  // While a picture is kept, a telling message to any watched window drops it. A window watched
  // since an earlier picture and not pictured now drops it too: strict costs only a paint.
  bool watching = false;
  std::vector<WatchedWindow> watched;
  StoreChangeSubscription announcements;
  int shows = 0;
};

Picture& Kept() {
  static Picture picture;
  return picture;
}

Look LookNow(HWND window, const std::vector<HWND>& pictured) {
  const CalendarState& c = Calendar();
  Look look;
  const HWND focus = GetFocus();
  look.active = GetActiveWindow();
  GetClientRect(window, &look.client);
  look.year = CalendarDate.year;
  look.month = CalendarDate.month;
  look.day = CalendarDate.day;
  GetToday(&look.todayYear, &look.todayMonth, &look.todayDay);
  look.dayListChanges = DayListUnchangedSinceLoad() ? DayListChangeCount() : ~std::uint64_t{0};
  look.firstRow = CalendarListView().FirstVisibleRow();
  look.selectedRow = CalendarListView().SelectedIndex();
  look.previewPaneState = c.previewPaneState;
  look.fold = c.slotPanel ? ReadFoldSetting() : 0;
  look.openGl = IsOpenGlUsed();
  for (HWND w : pictured) {
    PicturedWindow p = {w, IsWindowVisible(w) != FALSE, {}};
    GetWindowRect(w, &p.place);
    look.windows.push_back(p);
    if (focus && HoldsFocus(w, focus)) look.focusPictured = true;
  }
  return look;
}

// Messages that only ask a control something.
bool OnlyAsks(UINT message) {
  switch (message) {
    case WM_WINDOWPOSCHANGING:  // hidden (the places are compared on the return)
    case WM_WINDOWPOSCHANGED:
    case WM_SHOWWINDOW:
    case WM_NULL:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_GETFONT:
    case WM_GETOBJECT:
    case WM_GETDLGCODE:
    case WM_QUERYUISTATE:
    case WM_NCHITTEST:
    case LB_GETCOUNT:
    case LB_GETCURSEL:
    case LB_GETTEXT:
    case LB_GETTEXTLEN:
    case LB_GETITEMDATA:
    case LB_GETTOPINDEX:
    case EM_GETSEL:
    case EM_GETMODIFY:
    case EM_GETLINECOUNT:
      return true;
  }
  return false;
}

// What the calendar window may be told while the week or month view shows without its day
// view looking otherwise (the day, the list's rows and the sizes are compared on the return).
// The week and month views handle the appointment editor's commands and their own reload: what
// an appointment stored then changes reaches the day view through the stores' announcements and
// the day list, the day chosen through the date, all of which the return compares.
bool KeepsDayView(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDM_CAL_WEEK_VIEW:
        case IDM_CAL_MONTH_VIEW:
        case IDM_CAL_WEEK_RELOAD:
        case IDM_CAL_DAY_VIEW:  // the return itself, seen before it stops the watch
        case IDM_VIEW_UPDATE:
        case IDM_EDIT_NEW:
        case IDM_NEW_APPOINTMENT:
        case IDM_KEY_NEW_APPOINTMENT:
        case IDM_EDIT_EDIT:
        case IDM_KEY_ENTER:
          return true;
      }
      return false;
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
    case WM_FONTCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_SETFONT:
    case WM_DESTROY:
      return false;
  }
  return true;
}

LRESULT CALLBACK WatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Picture& p = Kept();
  for (auto w = p.watched.begin(); w != p.watched.end(); ++w) {
    if (w->window != window) continue;
    if (p.watching && (w->calendar ? !KeepsDayView(message, wParam) : !OnlyAsks(message)))
      p.dropped = true;
    const WNDPROC original = w->original;
    const bool unicode = w->unicode;
    // A window made later may get the same handle: it is watched from its own first picture.
    if (message == WM_NCDESTROY) p.watched.erase(w);
    return unicode ? CallWindowProcW(original, window, message, wParam, lParam)
                   : CallWindowProcA(original, window, message, wParam, lParam);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void WatchWindow(HWND window, bool calendar) {
  Picture& p = Kept();
  for (const WatchedWindow& w : p.watched)
    if (w.window == window) return;  // ours since an earlier picture
  const bool unicode = IsWindowUnicode(window) != FALSE;
  const auto proc = reinterpret_cast<LONG_PTR>(WatchProc);
  const LONG_PTR original = unicode ? SetWindowLongPtrW(window, GWLP_WNDPROC, proc)
                                    : SetWindowLongPtrA(window, GWLP_WNDPROC, proc);
  if (original)
    p.watched.push_back({window, reinterpret_cast<WNDPROC>(original), unicode, calendar});
  else
    p.dropped = true;
}

// The calendar window's windows but `unpictured` and those inside it: its own children in
// their order, and every one of them with theirs. One walk of the tree: Wine's server answers
// each step from a window to its next sibling, which for the children alone cost as much again.
struct PicturedTree {
  HWND window;
  HWND unpictured;
  std::vector<HWND> children;
  std::vector<HWND> all;
};

BOOL CALLBACK AddToTree(HWND window, LPARAM data) {
  PicturedTree& tree = *reinterpret_cast<PicturedTree*>(data);
  for (HWND w = window; w && w != tree.window; w = GetParent(w))
    if (w == tree.unpictured) return TRUE;
  if (GetParent(window) == tree.window) tree.children.push_back(window);
  tree.all.push_back(window);
  return TRUE;
}

// Any window of the program waiting for a paint (one question, where asking each window costs
// a round trip to Wine's server).
bool WaitsForPaint() {
  return (HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) != 0;
}

// The whole client area on the screen, no window over it: what it shows is the window's own.
bool WhollyVisible(HWND window, HDC dc) {
  RECT client, box;
  GetClientRect(window, &client);
  return GetClipBox(dc, &box) == SIMPLEREGION && EqualRect(&client, &box);
}

// A control under the pointer may look hot.
bool PointerOverPictured(const Look& look) {
  POINT pointer;
  if (!GetCursorPos(&pointer)) return true;
  for (const PicturedWindow& w : look.windows)
    if (w.shown && PtInRect(&w.place, pointer)) return true;
  return false;
}

void StopWatching() {
  Picture& p = Kept();
  p.watching = false;
  p.announcements.Cancel();
}

// Every watched window's own procedure back, for the calendar window's going.
void StopWatchingForGood() {
  Picture& p = Kept();
  const auto proc = reinterpret_cast<LONG_PTR>(WatchProc);
  std::vector<WatchedWindow> left;
  p.watching = false;
  for (const WatchedWindow& w : p.watched) {
    if (!IsWindow(w.window)) continue;
    const auto original = reinterpret_cast<LONG_PTR>(w.original);
    if ((w.unicode ? GetWindowLongPtrW(w.window, GWLP_WNDPROC)
                   : GetWindowLongPtrA(w.window, GWLP_WNDPROC)) != proc) {
      left.push_back(w);  // another procedure was set over ours: it stays, passing everything on
    } else if (w.unicode) {
      SetWindowLongPtrW(w.window, GWLP_WNDPROC, original);
    } else {
      SetWindowLongPtrA(w.window, GWLP_WNDPROC, original);
    }
  }
  p.watched = left;
  p.announcements.Cancel();
}

}  // namespace

void KeepDayViewPicture(HWND window, HWND unpictured) {
  DropDayViewPicture();
  if (IsIconic(window) || GetCapture() || WaitsForPaint()) return;
  PicturedTree tree = {window, unpictured, {}, {}};
  EnumChildWindows(window, AddToTree, reinterpret_cast<LPARAM>(&tree));
  Look look = LookNow(window, tree.children);
  if (look.focusPictured || PointerOverPictured(look)) return;
  Picture& p = Kept();
  HDC dc = GetDCEx(window, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
  if (!dc) return;
  const RECT& client = look.client;
  bool copied = false;
  if (WhollyVisible(window, dc)) {
    if (p.bits && (p.size.cx != client.right || p.size.cy != client.bottom)) {
      DeleteObject(p.bits);
      p.bits = nullptr;
    }
    if (!p.bits) p.bits = CreateScreenLikeBitmap(dc, client.right, client.bottom);
    p.size = {client.right, client.bottom};
    if (HDC memory = p.bits ? CreateCompatibleDC(dc) : nullptr) {
      HGDIOBJ old = SelectObject(memory, p.bits);
      copied = BitBlt(memory, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY) != FALSE;
      SelectObject(memory, old);
      DeleteDC(memory);
    }
  }
  ReleaseDC(window, dc);
  if (!copied) return;
  p.window = window;
  p.look = std::move(look);
  p.dropped = false;
  p.watching = true;
  WatchWindow(window, true);
  for (HWND w : tree.all) WatchWindow(w, false);
  // An appointment changed on another day leaves the day view as it is; anything else may not.
  p.announcements.Listen([](const StoreChange& change) {
    const Look& kept = Kept().look;
    if (!TouchesOtherDaysOnly(change, GetDayIndex(kept.year, kept.month, kept.day)))
      Kept().dropped = true;
  });
  if (p.dropped) DropDayViewPicture();
}

void StopWatchingDayViewPicture() {
  StopWatching();
}

bool ShowDayViewPicture(HWND window, HWND unpictured, HWND column) {
  Picture& p = Kept();
  StopWatching();
  std::vector<HWND> windows;
  for (const PicturedWindow& w : p.look.windows) windows.push_back(w.window);
  bool shown = false;
  const Look now = LookNow(window, windows);
  if (!p.dropped && p.bits && p.window == window && !IsIconic(window) && now == p.look) {
    HDC dc = GetDCEx(window, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    HDC memory = dc ? CreateCompatibleDC(dc) : nullptr;
    if (memory) {
      if (unpictured && IsWindowVisible(unpictured)) {
        RECT bar;
        GetWindowRect(unpictured, &bar);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bar), 2);
        ExcludeClipRect(dc, bar.left, bar.top, bar.right, bar.bottom);
      }
      HGDIOBJ old = SelectObject(memory, p.bits);
      const RECT& client = p.look.client;
      shown = BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY) != FALSE;
      SelectObject(memory, old);
      DeleteDC(memory);
    }
    if (dc) ReleaseDC(window, dc);
  }
  if (shown) {
    ++p.shows;
    // The window's own part is drawn; what the week or month view left to paint goes with it.
    ValidateRect(window, nullptr);
    if (column) InvalidateRect(column, nullptr, FALSE);
  }
  DropDayViewPicture();
  return shown;
}

void DropDayViewPicture() {
  Picture& p = Kept();
  StopWatching();
  p.window = nullptr;
  p.look = Look{};
  p.dropped = true;
}

int DayViewPictureShows() {
  return Kept().shows;
}

void FreeDayViewPicture() {
  DropDayViewPicture();
  StopWatchingForGood();
  Picture& p = Kept();
  if (p.bits) DeleteObject(p.bits);
  p.bits = nullptr;
}
