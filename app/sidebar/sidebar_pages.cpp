/*
 * Decides what the side bar shows for a page and what a choice in its lists means. A page code,
 * which may come from a to-do filter or a notes list mode, is looked up in kPages and yields a
 * mask of controls and the Today button's top. Other functions translate between list positions
 * and filter values, format item texts and map globe control ids to commands. Nothing here keeps
 * state, so the calls need no order.
 */
#include "app/sidebar/sidebar_pages.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "store/engine/section_codes.h"

namespace {

// The enumerator is the bit position, so it has to stay below 32.
constexpr std::uint32_t Bit(SidebarControl control) {
  return std::uint32_t{1} << control;
}

struct PageRow {
  int code;
  std::uint32_t shown;
  // 0 means the page has no Today button. ControlsOfPage adds that button's bit itself, so the
  // masks in the table leave it out.
  int todayTop;
};

constexpr PageRow kPages[] = {
    {kSectionCalendar,
     Bit(kYearBox) | Bit(kMonthBox) | Bit(kMiniCalendar) | Bit(kPrevMonth) | Bit(kNextMonth), 190},
    {kPageTodoDate, Bit(kYearBox) | Bit(kMonthList), 190},
    {kPageTodoPriority, Bit(kPriorityList), 0},
    {kPageTodoStatus, Bit(kStatusList), 0},
    {kPageTodoCategory, Bit(kCategoryList), 0},
    {kPageTodoAll, Bit(kTodoPicture), 0},
    {kPageTodoCustom, Bit(kTodoPicture), 0},
    {kSectionNotes, Bit(kLetterList) | Bit(kDigitList), 0},
    {kPageNotesMonth, Bit(kNotesMonthList) | Bit(kNotesYearBox), 190},
    {kPageNotesColor, Bit(kColorList), 0},
    {kSectionAnniversary, Bit(kQuarter1) | Bit(kQuarter2) | Bit(kQuarter3) | Bit(kQuarter4), 0},
    {kSectionPlanner, Bit(kPlannerYearList), 210},
    {kSectionAddressBook, Bit(kLetterList) | Bit(kDigitList) | Bit(kCardsBox) | Bit(kMailMerge), 0},
    {kSectionReports, 0, 0},
    {kSectionLinks, 0, 0},
    {kSectionHome, Bit(kStyleBox) | Bit(kHomeOptions), 0},
    {kSectionExpenses, Bit(kExpenseReport) | Bit(kExpenseTotals), 0},
    {kSectionGlobe, Bit(kGlobePanel), 0},
};

const PageRow* FindPage(int code) {
  for (const PageRow& row : kPages) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

}  // namespace

bool IsSidebarPageCode(int code) {
  return FindPage(code) != nullptr;
}

// An unknown code gives the same empty result as a page without controls, such as Links;
// IsSidebarPageCode tells the two apart.
PageControls ControlsOfPage(int code) {
  const PageRow* row = FindPage(code);
  if (!row) return {0, 0};
  return {row->shown | (row->todayTop ? Bit(kTodayButton) : 0), row->todayTop};
}

int TodoFilterPage(int filterKind) {
  switch (filterKind) {
    case 1:
      return kPageTodoDate;
    case 2:
      return kPageTodoCategory;
    case 3:
      return kPageTodoStatus;
    case 4:
      return kPageTodoPriority;
    case 7:
      return kPageTodoCustom;
    default:
      return kPageTodoAll;
  }
}

int NotesListPage(int listMode) {
  switch (listMode) {
    case 1:
      return kSectionNotes;
    case 2:
      return kPageNotesMonth;
    default:
      return kPageNotesColor;
  }
}

int TodayLeafSection(int page) {
  if (page == kPageTodoDate) return kSectionTodo;
  if (page == kPageNotesMonth) return kSectionNotes;
  return page;
}

int StatusItemOfFilter(int status) {
  switch (status) {
    case 2:
      return 0;
    case 3:
      return 1;
    case 4:
      return 2;
    default:
      return kOverdueItem;
  }
}

// Uses another numbering than StatusItemOfFilter: filter value 3 selects item 1, while choosing
// item 1 yields 1. Items above 2 all become the overdue choice.
StatusChoice ChooseStatusItem(int item) {
  if (item > 2) return {kOverdueItem, 3};
  return {-1, item};
}

// Letters start at item 2, so item 2 gives "a" and item 27 gives "z"; items 0 and 1 both mean
// uncategorized. The caller has to keep item at 27 or below.
CategoryChoice ChooseCategoryItem(int item) {
  if (item >= 2) return {-1, std::string(1, static_cast<char>('a' + (item - 2)))};
  return {0, "Uncategorized"};
}

// Only the first letter counts, in either case: "Work" gives 2 + 22 = 24. "Uncategorized" has to
// be caught first, or its u would select item 22. Null, empty and non-letter values give 0.
int CategoryItemOfFilter(const char* category) {
  if (!category || !*category || std::strcmp(category, "Uncategorized") == 0) return 0;
  int letter = std::tolower(static_cast<unsigned char>(category[0]));
  if (letter < 'a' || letter > 'z') return 0;
  return 2 + (letter - 'a');
}

// Buttons 7 to 10 give the first month of their quarter, so 9 gives 1 + 3 * 2 = 7; 0 means the id
// is no quarter button.
int QuarterMonthOfButton(int id) {
  if (id < 7 || id > 10) return 0;
  return 1 + 3 * (id - 7);
}

std::string PriorityItemText(int priority) {
  // The first item carries a blank more, as the list has always shown it.
  char text[32];
  std::snprintf(text, sizeof text, priority == 1 ? "Priority...  [ %d  ]" : "Priority...  [ %d ]",
                priority);
  return text;
}

std::string CategoryLetterText(char capital) {
  char text[32];
  std::snprintf(text, sizeof text, "From... [ %c ]", capital);
  return text;
}

std::string CardsItemText(int count) {
  char text[32];
  std::snprintf(text, sizeof text, count == 6 ? "%d items on page *" : "%d items on page", count);
  return text;
}

// Pages without a case get an empty text. Only the planner's lone year sets singleLine; the other
// texts hold a line break.
std::string TodayLeafText(int page, int day, const char* shortMonth, int year, bool* singleLine) {
  char text[48] = "";
  *singleLine = false;
  switch (page) {
    case kSectionCalendar:
    case kSectionHome:
      std::snprintf(text, sizeof text, "%d\n%s", day, shortMonth);
      break;
    case kPageTodoDate:
    case kPageNotesMonth:
      std::snprintf(text, sizeof text, "%s\n%d", shortMonth, year);
      break;
    case kSectionPlanner:
      std::snprintf(text, sizeof text, "%d", year);
      *singleLine = true;
      break;
  }
  return text;
}

// The outputs are written only on a match, so the caller must check the result before using them.
// The argument tells which value goes along with the command: control 2209 sends command 1 with
// the speed, 2213 sends 9 with a flag.
bool GlobeCommandOf(int id, int* command, GlobeArgument* argument) {
  struct Row {
    int id, command;
    GlobeArgument argument;
  };
  using enum GlobeArgument;
  static constexpr Row kRows[] = {{1039, 1039, kNone}, {2205, 2, kNone}, {2206, 3, kNone},
                                  {2207, 4, kNone},    {2208, 5, kNone}, {2209, 1, kSpeed},
                                  {2212, 6, kNone},    {2213, 9, kFlag}, {2214, 8, kNone}};
  for (const Row& row : kRows) {
    if (row.id == id) {
      *command = row.command;
      *argument = row.argument;
      return true;
    }
  }
  return false;
}
