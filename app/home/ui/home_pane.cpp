/*
 * Runs the Home page inside its window: painting, mouse tracking, timers and commands. A mouse
 * release on a hot target or a row becomes a number posted as kHomePageCommand, and OnCommand
 * turns it into a change of date, a jump to a section, a link or an opened row. Places come from
 * LayOutHomePage, except those of the header links, which are set while painting. All of this
 * shares the state behind Home() and HomeDate, and works in page coordinates; only erasing,
 * invalidating and incoming mouse points deal with the offset to the window.
 */
#include "app/home/ui/home_pane.h"

#include <string>
#include <vector>

#include "app/home/home_dates.h"
#include "app/home/ui/home_day_lists.h"
#include "app/home/ui/home_go_to.h"
#include "app/home/ui/home_ids.h"
#include "app/home/ui/home_page.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/shell_services.h"
#include "shell/common/ui/text_resources.h"
#include "shell/common/view_dates.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"

namespace {

constexpr COLORREF kTitleColour = RGB(112, 112, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// In the order of the link table in home_go_to.cpp: the position in this array is the number
// OnCommand hands to OpenHomeLink.
constexpr int kHeaderLinkIds[kHeaderLinkCount] = {IDS_HOME_LINK_CENTRAL, IDS_HOME_LINK_SUPPORT,
                                                  IDS_HOME_LINK_PUBLISHER, IDS_HOME_LINK_DEVELOPER};
// The boxes with their titles, in the order of the hot-target table's title entries.
constexpr struct {
  int element;
  int titleId;
  int target;
} kBoxTitles[] = {{kElementCalendarBox, IDS_TITLE_CALENDAR, kHotCalendarTitle},
                  {kElementTodoBox, IDS_TITLE_TODO, kHotTodoTitle},
                  {kElementAnniversaryBox, IDS_TITLE_ANNIVERSARY, kHotAnniversaryTitle},
                  {kElementPlannerBox, IDS_TITLE_PLANNER, kHotPlannerTitle}};

RECT ToRect(const HomeRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// The result belongs to the shell or to the system, so callers must not delete it.
HFONT SmallFont() {
  return Shell().fonts.small9 ? Shell().fonts.small9
                              : static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
}

void Invalidate(const std::vector<HomeRect>& changed) {
  for (const HomeRect& r : changed) {
    RECT rect = ToRect(r);
    InvalidateHomePage(&rect);
  }
}

// The date element moved 10 pixels to the right, its right edge included. Painting and
// invalidating both use it, so a new date repaints exactly the place where the text is drawn.
HomeRect DateLineRect() {
  HomeRect r = Home().elements[kElementTitleDate];
  return {r.left + 10, r.top, r.right + 10, r.bottom};
}

void InvalidateDateLine() {
  RECT rect = ToRect(DateLineRect());
  InvalidateHomePage(&rect);
}

void FillRectColour(HDC dc, const HomeRect& r, ColorValue colour) {
  RECT rect = ToRect(r);
  HBRUSH brush = CreateSolidBrush(ToColorRef(colour));
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void DrawHoverFrame(HDC dc, const HomeRect& r, bool darkWhenPressed) {
  DrawHomeHoverFrame(dc, r, Home().targets.pressed(), darkWhenPressed);
}

void PaintBorder(HDC dc, const RECT& client) {
  DrawColorLine(dc, client.left, client.bottom - 1, client.left, client.top, MakeColor(0, 0, 0));
  DrawColorLine(dc, client.left, client.top, client.right - 1, client.top, MakeColor(0, 0, 0));
  ColorValue grey = MakeColor(192, 192, 192);
  DrawColorLine(dc, client.right - 1, client.top, client.right - 1, client.bottom - 1, grey);
  DrawColorLine(dc, client.left, client.bottom - 1, client.right - 1, client.bottom - 1, grey);
}

// Works in layers: first the fills with the bottom bar's text, then the pictures, then the
// dividing line. One loop for both would let the fill of a later element cover the picture of an
// earlier one where they overlap.
void PaintElements(HDC dc, const RECT& client) {
  HomePage& home = Home();
  if (home.style.pageBack) {
    FillRectColour(dc, {client.left + 120, client.top + 24, client.right, client.bottom},
                   *home.style.pageBack);
  }
  for (int i = 0; i < kHomeElementCount; ++i) {
    const HomeElementLook& look = home.style.elements[i];
    const HomeRect& r = home.elements[i];
    // Without a back colour the rest of the loop body is skipped, so the bottom bar's text and the
    // lines of the left fill need one too.
    if (!look.back) continue;
    FillRectColour(dc, r, *look.back);
    // The font colour of this element colours lines across it, 5 pixels apart: from a top of 24
    // they lie at 24, 29, 34 and so on. A value of 0 draws none.
    if (i == kElementFillLeft && look.font && *look.font != 0) {
      for (int y = r.top; y < r.bottom; y += 5)
        DrawColorLine(dc, r.left, y, r.right - 1, y, *look.font);
    }
    if (i == kElementBottomBar) {
      std::string text = LoadTextString(IDS_HOME_BOTTOM_BAR, 128);
      RECT rect = {r.left + 5, r.top, r.right, r.bottom};
      HGDIOBJ old = SelectObject(dc, SmallFont());
      SetTextColor(dc, look.font ? ToColorRef(*look.font) : RGB(0, 0, 0));
      DrawTextA(dc, text.c_str(), -1, &rect,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
      SelectObject(dc, old);
    }
  }
  for (int i = 0; i < kHomeElementCount; ++i) {
    const HomePicture& picture = home.style.elements[i].normal;
    if (i == kElementFillLeft) continue;
    if (picture.bitmap) DrawBitmap(dc, picture.bitmap, home.elements[i].left, home.elements[i].top);
    DrawDibPicture(dc, picture.dib, home.elements[i].left, home.elements[i].top);
  }
  if (home.style.line) {
    const HomeRect& calendar = home.elements[kElementCalendarBox];
    int x = calendar.right + 7;
    DrawColorLine(dc, x, calendar.top, x, home.elements[kElementTodoBox].bottom, *home.style.line);
  }
}

// Also sets the links' hot targets, since their places depend on text widths measured here. Until
// the first paint, the links have no places from this code.
void PaintHeaderLinks(HDC dc) {
  HomeHotTargets& targets = Home().targets;
  std::array<int, kHeaderLinkCount> widths;
  std::string texts[kHeaderLinkCount];
  for (int i = 0; i < kHeaderLinkCount; ++i) {
    texts[i] = LoadTextString(kHeaderLinkIds[i], 64);
    widths[i] = HomeTextWidth(dc, SmallFont(), texts[i]);
  }
  auto places = LayOutHeaderLinks(widths);
  HGDIOBJ old = SelectObject(dc, SmallFont());
  SetTextColor(dc, kWhite);
  bool framed = false;
  for (int i = 0; i < kHeaderLinkCount; ++i) {
    RECT cell = ToRect(places[i].cell);
    DrawTextA(dc, texts[i].c_str(), -1, &cell, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    DrawColorLine(dc, places[i].separatorX, 4, places[i].separatorX, 18, MakeColor(150, 150, 150));
    // Set before IsHot is asked, so that the frame below is drawn around the current place.
    targets.SetRect(kHotFirstLink + i, places[i].target);
    if (!framed && targets.IsHot(kHotFirstLink + i)) {
      HomeRect frame = places[i].target;
      DrawHoverFrame(dc, {frame.left, frame.top + 3, frame.right, frame.bottom - 3}, false);
      framed = true;
    }
  }
  SelectObject(dc, old);
}

// The copy of HomeDate is only a starting value; its year, month and day are handed to GetToday to
// be filled in.
DateRecord Today() {
  DateRecord today = HomeDate;
  GetToday(&today.year, &today.month, &today.day);
  return today;
}

void PaintDateLine(HDC dc) {
  std::string line = FormatHomeDateLine(HomeDate, Today(), LoadTextString(IDS_HOME_TODAY, 64));
  RECT rect = ToRect(DateLineRect());
  HGDIOBJ old = SelectObject(dc, Home().dateFont);
  SetTextColor(dc, kWhite);
  DrawTextA(dc, line.c_str(), -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  SelectObject(dc, old);
}

void PaintBoxTitles(HDC dc) {
  HomePage& home = Home();
  HGDIOBJ old = SelectObject(dc, home.titleFont);
  int lineHeight = GetLineHeight(dc, home.titleFont);
  for (const auto& box : kBoxTitles) {
    // The to-do title, its line and its hover frame are left out while a section other than Home
    // is active.
    if (box.element == kElementTodoBox && GetActiveSection() != kSectionHome) continue;
    const HomeRect& r = home.elements[box.element];
    std::string title = LoadTextString(box.titleId, 64);
    RECT rect = {r.left, r.top, r.right, r.bottom};
    SetTextColor(dc, kTitleColour);
    DrawTextA(dc, title.c_str(), -1, &rect, DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX);
    if (home.style.line) {
      int y = BoxTitleLineY(r, lineHeight);
      DrawColorLine(dc, r.left, y, r.right - 5, y, *home.style.line);
    }
    if (home.targets.IsHot(box.target)) DrawHoverFrame(dc, home.targets.Rect(box.target), true);
  }
  SelectObject(dc, old);
}

// The window's margin around the page in its class colour, the page white: the page is drawn
// on white.
void Erase(HWND window, HDC dc) {
  // HomePageRect starts at (0, 0), so it is moved by the page's margins here: erasing works in
  // window coordinates.
  RECT client, page = HomePageRect();
  GetClientRect(window, &client);
  OffsetRect(&page, kHomePageLeft, kHomePageTop);
  int saved = SaveDC(dc);
  FillRect(dc, &page, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Cuts the page out of the clip region, so the margin fill cannot paint over the white.
  // RestoreDC brings the old region back for the painting that follows.
  ExcludeClipRect(dc, page.left, page.top, page.right, page.bottom);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RestoreDC(dc, saved);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client = HomePageRect();
  // The page's origin, for its checkered hover frames too: their pattern starts at the page.
  SetViewportOrgEx(dc, kHomePageLeft, kHomePageTop, nullptr);
  SetBrushOrgEx(dc, kHomePageLeft, kHomePageTop, nullptr);
  // Keeps everything drawn from here on out of the margin, for instance a box that is wider than a
  // small page.
  IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  PaintBorder(dc, client);
  PaintElements(dc, client);
  HomeHotTargets& targets = Home().targets;
  // Relies on the day buttons having consecutive numbers in the hot-target table, from kHotToday
  // to kHotNextDay. The first hot one gets the frame and ends the search.
  for (int entry = kHotToday; entry <= kHotNextDay; ++entry) {
    if (!targets.IsHot(entry)) continue;
    const HomeRect& r = targets.Rect(entry);
    DrawHoverFrame(dc, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, false);
    break;
  }
  PaintHeaderLinks(dc);
  PaintDateLine(dc);
  PaintBoxTitles(dc);
  DrawHomeLists(dc);
  SetBkMode(dc, oldMode);
  EndPaint(window, &paint);
}

void SetPaneCursor(bool onRow, int x, int y) {
  HomePage& home = Home();
  home.cursor = onRow || home.targets.EntryAt(x, y) >= 0 ? home.hand : home.arrow;
  SetCursor(home.cursor);
}

void OnMouseMove(HWND window, int x, int y) {
  if (GetFocus() != window) SetFocus(window);
  HomePage& home = Home();
  // Hovering is frozen while the button is down on a target or a row, so the place that was
  // pressed stays marked until the release.
  if (home.targets.pressed() || HomeLists().pressedList >= 0) return;
  std::vector<HomeRect> changed;
  home.targets.Track(x, y, &changed);
  Invalidate(changed);
  // Hot targets go before rows: over a target no row is tracked, and the point (-1, -1), which
  // lies off the page, then takes the hover from the row that had it.
  bool onRow = home.targets.EntryAt(x, y) < 0 && TrackHomeRow(x, y);
  if (!onRow) TrackHomeRow(-1, -1);
  SetPaneCursor(onRow, x, y);
}

void OnButtonDown(HWND window, int x, int y) {
  std::vector<HomeRect> changed;
  // A row is tried only when no target took the press. The capture brings the release to this
  // window even when the mouse has left it by then.
  if (Home().targets.Press(x, y, &changed) || PressHomeRow(x, y)) SetCapture(window);
  Invalidate(changed);
}

void OnButtonUp(HWND window, int x, int y) {
  std::vector<HomeRect> changed;
  int command = Home().targets.Release(x, y, &changed);
  Invalidate(changed);
  // Called even when a target has already given a command, so that a pressed row is released in
  // either case. If both give one, the target's counts.
  int rowCommand = ReleaseHomeRow(x, y);
  if (!command) command = rowCommand;
  if (GetCapture() == window) ReleaseCapture();
  SetPaneCursor(rowCommand != 0, x, y);
  // Posted, so that the release is fully handled and the capture is gone before the command opens
  // a window or switches the section.
  if (command) PostMessageA(window, kHomePageCommand, static_cast<WPARAM>(command), 0);
}

// The point (Home window's client coordinates) in page coordinates; false when it lies in the
// margin around the page.
bool ToPage(int* x, int* y) {
  *x -= kHomePageLeft;
  *y -= kHomePageTop;
  // The point stays converted even when the result is false; HandleMouse needs that while it holds
  // the mouse outside the page. Window point (2, 3) becomes (0, 0).
  RECT page = HomePageRect();
  POINT point = {*x, *y};
  return PtInRect(&page, point) != 0;
}

bool CursorOnPage(HWND window) {
  POINT point;
  GetCursorPos(&point);
  // A window lying over the page counts as being off it, even where the coordinates would fit.
  if (WindowFromPoint(point) != window) return false;
  ScreenToClient(window, &point);
  int x = point.x, y = point.y;
  return ToPage(&x, &y);
}

// Mouse moves stop arriving once the cursor has left the window, so this timer notices it and
// removes the hover marks. A pressed row keeps its mark.
void OnHoverTimer(HWND window) {
  if (CursorOnPage(window)) return;
  if (HomeLists().pressedList < 0) ClearHomeRowHover();
  if (Home().targets.HotEntry() < 0) return;
  std::vector<HomeRect> changed;
  Home().targets.ClearHot(&changed);
  Invalidate(changed);
}

// A new HomeDate: the side bar follows, the lists reload and the date line is redrawn.
void ShowNewHomeDate(bool tellSideBar) {
  SetModuleDate(kSectionHome, HomeDate.day, HomeDate.month, HomeDate.year);
  if (tellSideBar && Shell().sideBar)
    PostMessageA(Shell().sideBar, WM_COMMAND, IDM_VIEW_DATE_CHANGED, 0);
  Home().listsDirty = true;
  ReloadHomeLists(true);
  InvalidateDateLine();
}

void StepDay(int days) {
  DateRecord date = HomeDate;
  // Steps a copy, so HomeDate is unchanged when the step is refused; the user hears a beep
  // instead.
  if (!StepHomeDate(&date, days)) {
    MessageBeep(0);
    return;
  }
  HomeDate = date;
  ShowNewHomeDate(true);
}

// Tomorrow and Yesterday go from today one step, through the next- and previous-day commands.
void JumpFromToday(HWND window, int days) {
  DateRecord today = Today();
  if (!DayButtonMoves(HomeDate, today, days)) return;
  // Only the starting point of the step, so nothing is redrawn yet. With the page on 20 May and
  // today 10 May, Tomorrow sets 10 May here, and the posted command moves to 11 May and shows it.
  HomeDate = today;
  PostMessageA(window, kHomePageCommand, kHomeFirstCommand + (days > 0 ? kHotNextDay : kHotPrevDay),
               0);
}

// Row commands are sorted out first; other page commands are kHomeFirstCommand plus an entry of
// the hot-target table. A number that matches no entry falls through to the two shell commands at
// the end.
void OnCommand(HWND window, int command) {
  HomePage& home = Home();
  if (IsHomeRowCommand(command)) return OpenHomeRow(command);
  int entry = command - kHomeFirstCommand;
  if (entry >= kHotFirstLink && entry < kHotFirstLink + kHeaderLinkCount) {
    OpenHomeLink(entry - kHotFirstLink);
    return;
  }
  switch (entry) {
    case kHotToday:
      if (!IsSameDate(HomeDate, Today())) {
        HomeDate = Today();
        ShowNewHomeDate(false);
      }
      return;
    case kHotTomorrow:
      return JumpFromToday(window, 1);
    case kHotYesterday:
      return JumpFromToday(window, -1);
    case kHotPrevDay:
      return StepDay(-1);
    case kHotNextDay:
      return StepDay(1);
    case kHotCalendarTitle:
    case kHotCalendarMore:
      return GoToSectionOfHomeDate(kSectionCalendar);
    case kHotTodoTitle:
    case kHotTodoMore:
      return GoToSectionOfHomeDate(kSectionTodo);
    case kHotAnniversaryTitle:
    case kHotAnniversaryMore:
      return GoToSectionOfHomeDate(kSectionAnniversary);
    case kHotPlannerTitle:
    case kHotPlannerMore:
      return GoToSectionOfHomeDate(kSectionPlanner);
  }
  if (command == IDM_HOME_SECTION_OPENED) {
    // SetTimer on a running timer with the same id restarts its period, so the next tick, which
    // reloads the lists, comes a full period from now.
    SetTimer(window, kHomeListTimer, kHomeTimerPeriod, nullptr);
    std::vector<HomeRect> changed;
    home.targets.ClearHot(&changed);
    Invalidate(changed);
    home.listsDirty = true;
  } else if (command == IDM_VIEW_UPDATE) {
    int action = home.settings.newRecordAction;
    if (action != kNewBySelectSection) return NewHomeRecord(action);
    int choice = ChooseSectionForNewRecord(window);
    if (choice <= 0) return;
    // The choice counts for this one New, then the page's own action is back.
    home.settings.newRecordAction = choice;
    // Enters this branch again with the chosen action, which goes straight to NewHomeRecord
    // instead of asking once more.
    OnCommand(window, IDM_VIEW_UPDATE);
    home.settings.newRecordAction = action;
  }
}

bool HandleMouse(HWND window, UINT message, LPARAM lParam) {
  // The casts to short keep the sign: with the mouse captured, a point 5 pixels left of the window
  // arrives as 0xFFFB and must become -5, not 65531.
  int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  // The margin is not the page's, unless the page holds the mouse since a press on it.
  if (!ToPage(&x, &y) && GetCapture() != window) return false;
  switch (message) {
    case WM_MOUSEMOVE:
      OnMouseMove(window, x, y);
      break;
    case WM_LBUTTONDOWN:
      OnButtonDown(window, x, y);
      break;
    // Stands for WM_LBUTTONUP, the only other message that HandleHomePageMessage passes on.
    default:
      OnButtonUp(window, x, y);
      break;
  }
  return true;
}

}  // namespace

void CreateHomePage(HWND window) {
  HomePage& home = Home();
  SetTimer(window, kHomeHoverTimer, kHomeTimerPeriod, nullptr);
  SetTimer(window, kHomeListTimer, kHomeTimerPeriod, nullptr);
  home.arrow = LoadCursorA(nullptr, IDC_ARROW);
  home.hand = Shell().fonts.handCursor ? Shell().fonts.handCursor : LoadCursorA(nullptr, IDC_HAND);
  home.cursor = home.arrow;
  MakeHomeFonts();
  // Drops a press left over from an earlier window, which would otherwise keep OnMouseMove from
  // tracking.
  home.targets.EndPress();
}

void DestroyHomePage(HWND window) {
  DeleteHomeFonts();
  KillTimer(window, kHomeHoverTimer);
  KillTimer(window, kHomeListTimer);
}

// True means the message is dealt with and the result is set; false leaves it to the caller. Timer
// messages count as handled whatever their id.
bool HandleHomePageMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                           LRESULT* result) {
  *result = 0;
  switch (message) {
    case WM_ERASEBKGND:
      Erase(window, reinterpret_cast<HDC>(wParam));
      *result = 1;
      return true;
    case WM_PAINT:
      Paint(window);
      return true;
    case WM_SETCURSOR:
      // Over the margin or a frame part the page's cursor is not set, and the message goes back to
      // the caller.
      if (LOWORD(lParam) != HTCLIENT || !CursorOnPage(window)) return false;
      SetCursor(Home().cursor);
      *result = TRUE;
      return true;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      return HandleMouse(window, message, lParam);
    case WM_TIMER:
      if (wParam == kHomeHoverTimer) OnHoverTimer(window);
      if (wParam == kHomeListTimer) ReloadHomeLists(true);
      return true;
    case kHomePageCommand:
      OnCommand(window, static_cast<int>(wParam));
      return true;
  }
  return false;
}

RECT HomePageRect() {
  RECT client = {};
  if (Home().window) GetClientRect(Home().window, &client);
  // Both gaps come off the client size: 800 by 600 leaves a page of 793 by 592. Negative sizes
  // become 0, which callers test with IsRectEmpty.
  int width = client.right - kHomePageLeft - kHomePageRightGap;
  int height = client.bottom - kHomePageTop - kHomePageBottomGap;
  return {0, 0, width > 0 ? width : 0, height > 0 ? height : 0};
}

void InvalidateHomePage(const RECT* part) {
  HWND window = Home().window;
  if (!window) return;
  // A copy, because the offset below must not change the caller's rectangle.
  RECT rect = part ? *part : HomePageRect();
  if (IsRectEmpty(&rect)) return;  // the sizes 0 inside the hidden frame: no server call for them
  OffsetRect(&rect, kHomePageLeft, kHomePageTop);
  InvalidateRect(window, &rect, TRUE);
}

// The hover frame: the pattern while the mouse is up; a plain frame while the button is down,
// black on the titles, arrows and rows, white on the links and day buttons.
void DrawHomeHoverFrame(HDC dc, const HomeRect& r, bool pressed, bool darkWhenPressed) {
  // The pattern frame gets its last row and column as edges, while FrameRect below takes a right
  // and bottom just outside the frame. Both therefore cover the same pixels.
  RECT inclusive = {r.left, r.top, r.right - 1, r.bottom - 1};
  if (!pressed) {
    DrawPatternFrame(dc, inclusive, kDefaultColor);
    return;
  }
  RECT rect = ToRect(r);
  HBRUSH brush = CreateSolidBrush(darkWhenPressed ? RGB(0, 0, 0) : kWhite);
  FrameRect(dc, &rect, brush);
  DeleteObject(brush);
}

int HomeTextWidth(HDC dc, HFONT font, const std::string& text) {
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size = {};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  return size.cx;
}

void MakeHomeFonts() {
  HomePage& home = Home();
  // Frees the previous pair first, as this also runs again when the font size changes.
  DeleteHomeFonts();
  int size = home.settings.fontSize;
  int titleHeight = size == 1 ? -11 : size == 2 ? -12 : -16;
  home.dateFont = CreateFontA(-18, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_STROKE_PRECIS,
                              CLIP_STROKE_PRECIS, DRAFT_QUALITY, 22, "Arial");
  home.titleFont = CreateFontA(titleHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET,
                               OUT_STROKE_PRECIS, CLIP_STROKE_PRECIS, DRAFT_QUALITY, 22, "Arial");
  const ShellFonts& fonts = Shell().fonts;
  // Borrowed from the shell, which is why DeleteHomeFonts leaves it alone.
  home.listFont = size == 1 ? fonts.small9 : size == 2 ? fonts.sans11 : fonts.sans13;
}

void DeleteHomeFonts() {
  HomePage& home = Home();
  for (HFONT* font : {&home.dateFont, &home.titleFont}) {
    if (*font) DeleteObject(*font);
    *font = nullptr;
  }
}

// Element places come first, because the day buttons, title targets and rows are all worked out
// after them. The title font must exist by now: the title targets are measured with it, just as
// PaintBoxTitles draws with it.
void LayOutHomePage() {
  HomePage& home = Home();
  if (!home.window) return;
  RECT client = HomePageRect();
  // The window is made at size 0 inside the hidden frame: its page is laid out at its first
  // real size, before anything is drawn or hit.
  if (IsRectEmpty(&client)) return;
  home.elements = LayOutHomeElements({client.left, client.top, client.right, client.bottom});
  home.targets.SetDayButtons(home.elements);
  HDC dc = GetDC(home.window);
  int lineHeight = GetLineHeight(dc, home.titleFont);
  for (const auto& box : kBoxTitles) {
    std::string title = LoadTextString(box.titleId, 64);
    home.targets.SetRect(box.target,
                         BoxTitleTarget(home.elements[box.element],
                                        HomeTextWidth(dc, home.titleFont, title), lineHeight));
  }
  ReleaseDC(home.window, dc);
  LayOutHomeRows();
}
