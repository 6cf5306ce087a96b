/*
 * Computes the Home page's places by integer arithmetic on the rectangle passed in, keeping no
 * state between calls. The buttons and title parts sit at fixed offsets from the top-left corner,
 * the bars follow the page's edges, and the four boxes share the area left below the title.
 */
#include "app/home/home_layout.h"

namespace {

// Indexed by HomeElement, so the order must match the enum; a key out of place would give an
// element another one's style.
constexpr const char* kElementKeys[kHomeElementCount] = {
    "ID_BMP_NAV_BUTTONS", "ID_BMP_FILL_LEFT",  "ID_BMP_TOP_RIGHT", "ID_BMP_TITLE_PICTURE",
    "ID_BMP_TITLE_DATE",  "ID_RC_TODAY",       "ID_RC_TOMORROW",   "ID_RC_YESTERDAY",
    "ID_RC_NEXT_DAY",     "ID_RC_PREV_DAY",    "ID_RC_CALENDAR",   "ID_RC_TODO",
    "ID_RC_PLANNER",      "ID_RC_ANNIVERSARY", "ID_RC_BOTTOM_BAR", "ID_RC_TOOLBAR"};

// A rectangle given by offsets from the client's top-left corner.
HomeRect Offset(const HomeRect& client, int left, int top, int right, int bottom) {
  return {client.left + left, client.top + top, client.left + right, client.top + bottom};
}

}  // namespace

const char* HomeElementKey(int element) {
  return element >= 0 && element < kHomeElementCount ? kElementKeys[element] : "";
}

HomeElementRects LayOutHomeElements(const HomeRect& c) {
  HomeElementRects e;
  e[kElementNavButtons] = Offset(c, 0, 24, 130, 153);
  e[kElementFillLeft] = {c.left, c.top + 24, c.left + 130, c.bottom};
  e[kElementTopRight] = {c.right - 178, c.top + 4, c.right, c.top + 19};
  e[kElementTitlePicture] = Offset(c, 129, 24, 694, 121);
  e[kElementTitleDate] = Offset(c, 138, 141, 574, 170);
  e[kElementToday] = Offset(c, 15, 41, 110, 64);
  e[kElementTomorrow] = Offset(c, 15, 71, 110, 94);
  e[kElementYesterday] = Offset(c, 15, 100, 110, 123);
  e[kElementNextDay] = Offset(c, 61, 130, 110, 153);
  e[kElementPrevDay] = Offset(c, 15, 130, 61, 153);
  // The work area below the title, split into four quarters with a gutter between them.
  HomeRect work = {c.left + 144, c.top + 184, c.right - 15, c.bottom - 36};
  // A client of 0, 0, 800, 600 has the work area 144, 184, 785, 564, so middleX is 464 and middleY
  // 374. The calendar box becomes 144, 184, 444, 364 and the planner box 464, 184, 765, 364.
  int middleX = (work.left + work.right) / 2;
  int middleY = (work.top + work.bottom) / 2;
  e[kElementCalendarBox] = {work.left, work.top, middleX - 20, middleY - 10};
  e[kElementPlannerBox] = {middleX, work.top, work.right - 20, middleY - 10};
  e[kElementTodoBox] = {work.left, middleY, middleX - 20, work.bottom};
  e[kElementAnniversaryBox] = {middleX, middleY, work.right - 20, work.bottom};
  e[kElementBottomBar] = {c.left, c.bottom - 21, c.right, c.bottom};
  e[kElementToolbar] = {c.left, c.top, c.right, c.top + 24};
  return e;
}

std::array<HeaderLinkPlace, kHeaderLinkCount> LayOutHeaderLinks(
    const std::array<int, kHeaderLinkCount>& textWidths) {
  std::array<HeaderLinkPlace, kHeaderLinkCount> places;
  int x = 5;
  // Text widths 30 and 40 give cells 5..55 and 55..115, targets 0..45 and 50..105, and separators
  // at 47 and 107.
  for (int i = 0; i < kHeaderLinkCount; ++i) {
    HomeRect cell = {x, 0, x + textWidths[i] + 20, 22};
    places[i] = {cell, {cell.left - 5, cell.top, cell.right - 10, cell.bottom}, cell.right - 8};
    x = cell.right;
  }
  return places;
}

// The bottom is the y that BoxTitleLineY returns; since Contains excludes the bottom, the line
// itself is not part of the target.
HomeRect BoxTitleTarget(const HomeRect& box, int textWidth, int titleLineHeight) {
  return {box.left - 2, box.top, box.left + textWidth + 5, box.top + titleLineHeight + 1};
}

int BoxTitleLineY(const HomeRect& box, int titleLineHeight) {
  return box.top + titleLineHeight + 1;
}
