/*
 * Keeps the shared state behind the Home page's four boxes and turns mouse actions over their rows
 * into editor commands. A load fills the item vectors and LayOutHomeRows derives the row
 * rectangles from them, so a load has to be followed by a layout before hit testing is right
 * again. A press remembers its row, a release on that same row yields a command, and OpenHomeRow
 * decodes the command and opens the editor. Screen changes are only requested here, by
 * invalidating rectangles.
 */
#include "app/home/ui/home_day_lists.h"

#include <memory>

#include "app/database/database.h"
#include "app/home/ui/home_page.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/startup_window.h"
#include "store/engine/section_codes.h"

namespace {

// Row commands posted to the page (kHomePageCommand): one per box row, after the hot targets'
// commands.
constexpr int kFirstRowCommand = kHomeFirstCommand + kHomeHotTargetCount + 3;

// Runs from the Calendar box's top left corner to the Anniversary box's bottom right; the other
// two boxes are not consulted, so it counts on the layout keeping them between those corners.
RECT WorkArea() {
  const HomeElementRects& e = Home().elements;
  return {e[kElementCalendarBox].left, e[kElementCalendarBox].top, e[kElementAnniversaryBox].right,
          e[kElementAnniversaryBox].bottom};
}

// Accepts -1 for no row and ignores a row past the current layout, so callers can pass remembered
// indexes even after a reload has shortened the list.
void InvalidateRow(int list, int row) {
  HomeDayLists& lists = HomeLists();
  if (list < 0 || row < 0 || row >= static_cast<int>(lists.rows[list].rows.size())) return;
  const HomeRect& r = lists.rows[list].rows[row];
  RECT rect = {r.left, r.top, r.right, r.bottom};
  InvalidateHomePage(&rect);
}

// The box and row under the point (rows are clipped to their box), or false.
bool RowAt(int x, int y, int* list, int* row) {
  HomeDayLists& lists = HomeLists();
  for (int l = 0; l < kHomeListCount; ++l) {
    if (!Home().elements[kHomeBoxElements[l]].Contains(x, y)) continue;
    // The more-arrow lies over the last row: it takes the click.
    if (Home().targets.Rect(kHomeMoreTargets[l]).Contains(x, y)) return false;
    const std::vector<HomeRect>& rects = lists.rows[l].rows;
    for (int r = 0; r < static_cast<int>(rects.size()); ++r) {
      if (!rects[r].Contains(x, y)) continue;
      *list = l;
      *row = r;
      return true;
    }
  }
  // On false the outputs are left untouched, which is why callers start them at -1.
  return false;
}

// Loads one list (-1 all of them) with the wait cursor up.
void LoadLists(int list) {
  HomeDayLists& lists = HomeLists();
  if (!IsDataOpen()) {  // no database: empty boxes
    // This resets everything, rows, hover and press included, whichever list was asked for.
    lists = HomeDayLists();
    return;
  }
  ShowWaitCursor();
  LoadHomeDayItems(list, HomeDate, &lists);
  RestoreCursor();
}

int RowCount(int list) {
  const HomeDayLists& lists = HomeLists();
  switch (list) {
    case kHomeCalendarList:
      return static_cast<int>(lists.appointments.size());
    case kHomeTodoList:
      return static_cast<int>(lists.todos.size());
    case kHomeAnniversaryList:
      return static_cast<int>(lists.anniversaries.size());
    default:
      return static_cast<int>(lists.projects.size());
  }
}

void InvalidateWorkArea() {
  RECT work = WorkArea();
  InvalidateHomePage(&work);
}

}  // namespace

HomeDayLists& HomeLists() {
  static HomeDayLists lists;
  return lists;
}

int ReloadHomeLists(bool invalidate) {
  HomePage& home = Home();
  if (!home.listsDirty || GetActiveSection() != kSectionHome) return 0;
  LoadLists(-1);
  LayOutHomeRows();
  // Has to be read before ClearHomeRowHover below, which wipes the pressed row.
  bool pressing = home.targets.pressed() || HomeLists().pressedList >= 0;
  std::vector<HomeRect> changed;
  home.targets.ClearHot(&changed);
  ClearHomeRowHover();
  home.listsDirty = false;
  if (invalidate) InvalidateWorkArea();
  // The capture is given up only when the page itself holds it; a button held over a row that has
  // just been replaced must not end as a click on the new one.
  if (pressing && home.window && GetCapture() == home.window) ReleaseCapture();
  home.targets.EndPress();
  return 1;
}

// Needs the page's window for font metrics and does nothing without it. A box that does not
// overflow, or an arrow picture with no width, gets kNoHomeRect as its target, which DrawMoreArrow
// takes as nothing to draw.
void LayOutHomeRows() {
  HomePage& home = Home();
  HomeDayLists& lists = HomeLists();
  if (!home.window) return;
  HDC dc = GetDC(home.window);
  int lineHeight = GetLineHeight(dc, HomeListFont());
  int titleHeight = GetLineHeight(dc, home.titleFont ? home.titleFont : HomeListFont());
  SIZE arrow = HomeMoreArrowSize(dc);
  ReleaseDC(home.window, dc);
  for (int list = 0; list < kHomeListCount; ++list) {
    const HomeRect& box = home.elements[kHomeBoxElements[list]];
    lists.rows[list] = LayOutHomeBoxRows(box, list, RowCount(list), lineHeight, titleHeight);
    bool arrowShown = lists.rows[list].overflow && arrow.cx > 0;
    home.targets.SetRect(kHomeMoreTargets[list],
                         arrowShown ? HomeMoreArrowRect(box, arrow.cx, arrow.cy) : kNoHomeRect);
  }
}

HFONT HomeListFont() {
  HFONT font = Home().listFont;
  return font ? font : static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
}

SIZE HomeMoreArrowSize(HDC dc) {
  // A width of -1 means not tried yet. A failed load leaves 0, 0, which is kept, so the resource
  // is looked up once and not on each layout.
  static SIZE size = {-1, -1};
  if (size.cx < 0) {
    size = {0, 0};
    if (HBITMAP arrow = LoadDibResource(dc, "DIBITMAP", kHomeMoreArrowPicture)) {
      BITMAP info = {};
      GetObjectA(arrow, sizeof info, &info);
      size = {info.bmWidth, info.bmHeight};
      DeleteObject(arrow);
    }
  }
  return size;
}

void RefreshHomeView(int section) {
  HomePage& home = Home();
  // Set before the section test: when Home is not active the flag stays up, and ReloadHomeLists
  // does the loading later.
  home.listsDirty = true;
  if (GetActiveSection() != kSectionHome) return;
  switch (section) {
    case -1:
      LoadLists(-1);
      break;
    case kSectionCalendar:
      LoadLists(kHomeCalendarList);
      break;
    case kSectionTodo:
      LoadLists(kHomeTodoList);
      break;
    case kSectionAnniversary:
      LoadLists(kHomeAnniversaryList);
      break;
    default:
      LoadLists(kHomePlannerList);
      break;
  }
  LayOutHomeRows();
  ClearHomeRowHover();
  InvalidateWorkArea();
  home.listsDirty = false;
}

bool TrackHomeRow(int x, int y) {
  HomeDayLists& lists = HomeLists();
  int list = -1, row = -1;
  bool onRow = RowAt(x, y, &list, &row);
  // Moving within one row changes nothing and repaints nothing; otherwise both the row left and
  // the row entered are invalidated, with -1 standing for none.
  if (list != lists.hotList || row != lists.hotRow) {
    InvalidateRow(lists.hotList, lists.hotRow);
    lists.hotList = list;
    lists.hotRow = row;
    InvalidateRow(list, row);
  }
  return onRow;
}

bool PressHomeRow(int x, int y) {
  HomeDayLists& lists = HomeLists();
  int list = -1, row = -1;
  if (!RowAt(x, y, &list, &row)) return false;
  lists.pressedList = list;
  lists.pressedRow = row;
  InvalidateRow(list, row);
  return true;
}

int ReleaseHomeRow(int x, int y) {
  HomeDayLists& lists = HomeLists();
  // Copied first because the press ends whatever the outcome, while the comparison below still
  // needs the old row.
  int pressedList = lists.pressedList, pressedRow = lists.pressedRow;
  lists.pressedList = lists.pressedRow = -1;
  InvalidateRow(pressedList, pressedRow);
  int list = -1, row = -1;
  if (pressedList < 0 || !RowAt(x, y, &list, &row)) return 0;
  if (list != pressedList || row != pressedRow) return 0;
  // List and row are packed into one number: list index 2, row 3 gives kFirstRowCommand + 2 *
  // kHomeListCapacity + 3. OpenHomeRow undoes this by division and remainder, so a row index must
  // stay below kHomeListCapacity.
  return kFirstRowCommand + list * kHomeListCapacity + row;
}

bool ClearHomeRowHover() {
  HomeDayLists& lists = HomeLists();
  bool wasHot = lists.hotList >= 0;
  InvalidateRow(lists.hotList, lists.hotRow);
  InvalidateRow(lists.pressedList, lists.pressedRow);
  lists.hotList = lists.hotRow = lists.pressedList = lists.pressedRow = -1;
  return wasHot;
}

bool IsHomeRowCommand(int command) {
  return command >= kFirstRowCommand &&
         command < kFirstRowCommand + kHomeListCount * kHomeListCapacity;
}

void OpenHomeRow(int command) {
  HomeDayLists& lists = HomeLists();
  int list = (command - kFirstRowCommand) / kHomeListCapacity;
  int row = (command - kFirstRowCommand) % kHomeListCapacity;
  // The list can have been reloaded with fewer items since the command was made, so the index is
  // checked again.
  if (row >= RowCount(list)) return;
  // The editors reload the lists: they work on a copy of the row.
  switch (list) {
    case kHomeCalendarList: {
      AppointmentItem item = lists.appointments[row];
      return EditHomeAppointment(&item);
    }
    case kHomeTodoList: {
      TodoItem item = lists.todos[row];
      return EditHomeTodo(&item);
    }
    case kHomeAnniversaryList: {
      auto item = std::make_unique<AnniversaryOfDay>(lists.anniversaries[row]);
      return EditHomeAnniversary(item.get());
    }
    default: {
      auto item = std::make_unique<PlannerProjectOfDay>(lists.projects[row]);
      return EditHomePlannerProject(item.get());
    }
  }
}
