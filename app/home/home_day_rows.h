// The rows of the Home page's four day boxes: how many fit and where, the to-do status of a row,
// the planner bar's length, the anniversary icon and the more-arrow. The Win32 layer measures
// the fonts and paints what these return.
#pragma once

#include "app/home/home_layout.h"
#include "shell/common/color_math.h"

#include <vector>

// The boxes in the order they are loaded and drawn.
enum HomeList { kHomeCalendarList, kHomeTodoList, kHomeAnniversaryList, kHomePlannerList };
constexpr int kHomeListCount = 4;
// Each box lists at most this many items of the day.
constexpr int kHomeListCapacity = 20;

// The row height of a box for the list font's line height L: Calendar 2L + 4, To Do 2L + 3,
// Anniversary 2L + 7, Planner 3L + 5.
int HomeRowHeight(int list, int lineHeight);

struct HomeBoxRows {
  std::vector<HomeRect> rows;  // as wide as the box, one under the other
  bool overflow = false;       // the box shows its more-arrow
};
// Rows start titleHeight + 10 under the box's top and are placed while rows remain and the next
// row's top is not below the box's bottom; the box overflows when, after that, the next row's
// top lies below its bottom (a last row may show cut: drawing is clipped to the box).
HomeBoxRows LayOutHomeBoxRows(const HomeRect& box, int list, int rowCount, int lineHeight,
                              int titleHeight);

// Where the more-arrow picture of an overflowing box goes: its right edge on the box's right
// edge, its bottom one pixel above the box's bottom. The rectangle is also the arrow's target.
HomeRect HomeMoreArrowRect(const HomeRect& box, int pictureWidth, int pictureHeight);

// A to-do item's status on a day, tested in this order: completed (100 %), current (start <=
// day <= end), future (day before start), overdue. Dates are day indexes.
enum class HomeTodoStatus { kCompleted, kCurrent, kFuture, kOverdue };
HomeTodoStatus GetHomeTodoStatus(int percentComplete, int startIndex, int endIndex, int today);
struct HomeTodoColors {
  ColorValue box;   // the square with the priority
  ColorValue text;  // the item's text (and the line through a completed one)
};
HomeTodoColors GetHomeTodoColors(HomeTodoStatus status);

// A planner row's bar: L pixels high at the row's left edge, as long as the row width times the
// project's days over the longest listed project's days, at least 10 pixels; a percent complete
// of 1..100 gives an inner bar of that share, inset top and bottom by L / 2.5.
struct HomePlannerBar {
  HomeRect bar;
  HomeRect inner;  // empty (zero width) without a percent complete
};
HomePlannerBar LayOutHomePlannerBar(const HomeRect& row, int lineHeight, int days, int longestDays,
                                    int percentComplete);

// The "DIBITMAP" resource of an anniversary icon number: 1001 -> 3006 ... 1007 -> 3000; 0 (no
// icon) for any other number. The row's text starts this far in, icon or not.
int HomeAnniversaryIconResource(int icon);
constexpr int kHomeAnniversaryTextIndent = 25;

// Line 2 of a timed appointment row is indented by the width of this text.
const char* HomeTimeIndentSample(bool twelveHourClock);
