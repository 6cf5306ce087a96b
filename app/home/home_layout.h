// The geometry of the Home page: the sixteen elements that a Home style dresses, the four boxes
// that list the day's items, and the places of the header links and box titles. Everything is
// computed from the page's rectangle, so that the Win32 layer only measures texts.
#pragma once

#include <array>

struct HomeRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const HomeRect&, const HomeRect&) = default;
};

// The page elements in the order of the style file's keys.
enum HomeElement {
  kElementNavButtons,
  kElementFillLeft,
  kElementTopRight,
  kElementTitlePicture,
  kElementTitleDate,
  kElementToday,
  kElementTomorrow,
  kElementYesterday,
  kElementNextDay,
  kElementPrevDay,
  kElementCalendarBox,
  kElementTodoBox,
  kElementPlannerBox,
  kElementAnniversaryBox,
  kElementBottomBar,
  kElementToolbar,
  kHomeElementCount
};

// The element's name in "styles.txt" ("ID_BMP_NAV_BUTTONS" ...).
const char* HomeElementKey(int element);

using HomeElementRects = std::array<HomeRect, kHomeElementCount>;

// Lays the elements out in the page's rectangle.
HomeElementRects LayOutHomeElements(const HomeRect& client);

// Header links: each cell is its text width + 20 wide, the first starting at x = 5, in the strip
// y 0..22. The target a click hits starts 5 pixels left of its cell and ends 10 before its end.
constexpr int kHeaderLinkCount = 4;
struct HeaderLinkPlace {
  HomeRect cell;
  HomeRect target;
  int separatorX;  // the grey line 8 pixels left of the cell's right edge, y 4..18
};
std::array<HeaderLinkPlace, kHeaderLinkCount> LayOutHeaderLinks(
    const std::array<int, kHeaderLinkCount>& textWidths);

// The target of a box title (text at the box's top-left corner) and the y of the line under it.
HomeRect BoxTitleTarget(const HomeRect& box, int textWidth, int titleLineHeight);
int BoxTitleLineY(const HomeRect& box, int titleLineHeight);
