// The side bar's pages: which codes have a page, which controls each page shows, and the
// choices its lists turn into commands. The window code only carries these out.
#pragma once

#include <cstdint>
#include <string>

#include "shell/frame/sidebar_page_codes.h"

// Every control of the side bar, created once and hidden; several share a control id.
enum SidebarControl {
  kStyleBox,
  kHomeOptions,
  kYearBox,
  kMonthBox,
  kMiniCalendar,
  kPrevMonth,
  kNextMonth,
  kTodayButton,
  kMonthList,
  kPriorityList,
  kStatusList,
  kCategoryList,
  kTodoPicture,
  kNotesMonthList,
  kNotesYearBox,
  kColorList,
  kQuarter1,
  kQuarter2,
  kQuarter3,
  kQuarter4,
  kPlannerYearList,
  kLetterList,
  kDigitList,
  kCardsBox,
  kMailMerge,
  kExpenseReport,
  kExpenseTotals,
  kGlobePanel,
  kSidebarControlCount
};

// True for the codes that have a page.
bool IsSidebarPageCode(int code);

// The controls a page shows, and where it puts the Today button (y 0: not shown; x is 41).
struct PageControls {
  std::uint32_t shown;  // bit (1 << SidebarControl)
  int todayTop;
};
PageControls ControlsOfPage(int code);
constexpr int kTodayLeft = 41;

// The page the to-do view asks for by its filter kind, and the notes view by its list mode.
int TodoFilterPage(int filterKind);
int NotesListPage(int listMode);

// The section whose colour paints the Today button's leaf on a page.
int TodayLeafSection(int page);

// The status list: the filter's status (2 current, 3 future, 4 completed, else overdue) as the
// item shown, and a chosen item as the status sent (0 current, 1 future, 2 completed, 3 overdue;
// a separator or "Overdue" selects "Overdue", item 4).
constexpr int kOverdueItem = 4;
int StatusItemOfFilter(int status);
struct StatusChoice {
  int selectItem;  // the item to select instead, or -1
  int status;
};
StatusChoice ChooseStatusItem(int item);

// The category list: item 0 "Uncategorized", 1 a separator, then "a" .. "z". A chosen item's
// text (the separator gives "Uncategorized" and selects item 0), and a filter text's item.
struct CategoryChoice {
  int selectItem;  // the item to select instead, or -1
  std::string text;
};
CategoryChoice ChooseCategoryItem(int item);
int CategoryItemOfFilter(const char* category);

// The first month of the quarter of a quarter button (7 to 10); 0 for another id.
int QuarterMonthOfButton(int id);

// The texts of the lists made with the side bar.
std::string PriorityItemText(int priority);    // "Priority...  [ 1  ]", "Priority...  [ 2 ]", ...
std::string CategoryLetterText(char capital);  // "From... [ C ]"
std::string CardsItemText(int count);          // "6 items on page *" for the default 6

// The Today leaf's text (today's day, month and year; shortMonth the month's short name):
// day and month on pages 150 and 302, month and year on 155 and 7157, the year on 153; single
// line only for 153. Empty for other pages.
std::string TodayLeafText(int page, int day, const char* shortMonth, int year, bool* singleLine);

// The globe page passes its panel's commands on to the globe window under the globe's own
// numbers; false for an id the globe does not take. What the command carries:
enum class GlobeArgument {
  kNone,
  kSpeed,  // the number that lParam points to (a double, cut to a whole number)
  kFlag,   // lParam as it stands (the city display switch)
};
bool GlobeCommandOf(int id, int* command, GlobeArgument* argument);
