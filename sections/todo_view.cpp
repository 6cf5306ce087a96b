/*
 * Turns plain numbers and option records into the colours, rectangles, click meanings and texts of
 * a to-do window. The functions keep nothing between calls and draw nothing, so a caller combines
 * them: the layout computed for a client size is what the click test takes, and a row's state is
 * what picks its colours. One constant table links filter kinds, tabs and side bar pages for the
 * three lookups. The sort key names serve both the view's description and the check for repeated
 * keys.
 */
#include "sections/todo_view.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

// The 100 % test comes first, so a finished item is completed whatever its dates. Start and due
// day both count as current: with start 10 and due 20, day 20 is current, 9 is future and 21
// overdue.
TodoRowState GetTodoRowState(int percentComplete, int startIndex, int dueIndex, int todayIndex) {
  if (percentComplete == 100) return TodoRowState::kCompleted;
  if (startIndex <= todayIndex && todayIndex <= dueIndex) return TodoRowState::kCurrent;
  if (todayIndex < startIndex) return TodoRowState::kFuture;
  return TodoRowState::kOverdue;
}

TodoRowColors GetTodoRowColors(TodoRowState state) {
  switch (state) {
    case TodoRowState::kCompleted:
      return {{192, 192, 0}, {172, 172, 0}};
    case TodoRowState::kCurrent:
      return {{84, 98, 228}, {20, 20, 200}};
    case TodoRowState::kFuture:
      return {{151, 205, 65}, {60, 150, 0}};
    case TodoRowState::kOverdue:
      // Overdue shares the return below the switch, which also gives any value outside the enum a
      // colour.
      break;
  }
  return {{192, 0, 0}, {220, 0, 0}};
}

// For 800 x 600 the pane starts at 650, the list is {120, 42, 640, 590} and its rows are drawn in
// {135, 52, 604, 580}. The scroll bar takes the list's last 21 pixels, from 619 to 640, which is
// why rowArea stops 36 short of the right edge while selectArea stops only 15 short.
TodoLayout ComputeTodoLayout(int clientWidth, int clientHeight) {
  const int w = std::max(clientWidth, kTodoMinWidth);
  const int h = std::max(clientHeight, kTodoMinHeight);
  TodoLayout l{};
  l.width = w;
  l.height = h;
  l.paneX = w - 150;
  l.list = {120, 42, w - 160, h - 10};
  l.rowArea = {l.list.left + 15, l.list.top + 10, l.list.right - 36, l.list.bottom - 10};
  l.selectArea = {l.list.left + 15, l.list.top + 10, l.list.right - 15, l.list.bottom - 10};
  l.caption = {120, 8, w - 160, 38};
  l.priorityGrid = {w - 150, 22, w, 72};
  l.scrollBar = {w - 181, 42, w - 160, h - 10};
  // The tops are 30 apart and each tab is 30 high, so the tabs touch without overlapping.
  constexpr int kTabTops[6] = {10, 40, 70, 100, 130, 160};
  for (int i = 0; i < 6; ++i) l.tabs[i] = {4, kTabTops[i], 4 + 105, kTabTops[i] + 30};
  l.filterPanel = {3, 9, 109, 190};
  l.shadedStrip = {3, 192, 110, 217};
  l.customizeLink = {3, 215, 115, 240};
  l.description = {3, 242, 115, 642};

  const int x0 = l.paneX;
  // The pane's controls end 8 pixels before the window's edge. At width 800, pw is 142, so the
  // percentage field spans 650 to 719 and the button 723 to 792.
  const int pw = w - x0 - 8;
  l.textBox = {x0 + 4, 195, x0 + 4 + 132, h - 42};
  l.textFrame = {x0 + 3, 194, x0 + pw - 5, h - 41};
  l.apply = {x0, h - 32, x0 + pw, h - 10};
  l.percentage = {x0, 128, x0 + pw / 2 - 2, 146};
  l.completionButton = {x0 + pw / 2 + 2, 128, x0 + pw, 146};
  l.categoryBox = {x0, 165, w - 32, 345};
  l.categoryButton = {x0 + pw - 20, 165, x0 + pw, 184};
  // Splits the date strip in two: at width 800, half is 77, so the start date takes 655 to 724 and
  // the due date 727 to 796.
  const int half = (w - x0) / 2 + 2;
  l.startDateHit = {x0 + 5, 75, x0 + half - 3, 110};
  l.dueDateHit = {x0 + half, 75, w - 4, 110};
  return l;
}

// With the list at {120, 42, 640, 590}, x = 50 clears the pane at any height, and so does (300,
// 20). A point right of the list or below it does nothing. The corner squares are cut out before
// the rows are asked.
TodoListClick ClassifyTodoListClick(const TodoLayout& layout, int x, int y) {
  const TodoBox& list = layout.list;
  if (!list.Contains(x, y)) {
    if (x < list.left || (y < list.top && x < list.right)) return TodoListClick::kClearPane;
    return TodoListClick::kNothing;
  }
  const TodoBox topLeft = {list.left, list.top, list.left + kTodoDeadCornerSize,
                           list.top + kTodoDeadCornerSize};
  const TodoBox bottomRight = {list.right - kTodoDeadCornerSize, list.bottom - kTodoDeadCornerSize,
                               list.right, list.bottom};
  if (topLeft.Contains(x, y) || bottomRight.Contains(x, y)) return TodoListClick::kNothing;
  return TodoListClick::kRows;
}

// With text from 50 and a row ending at 300, a width of 100 ends the line at 180; a width of 250
// would reach 330 and is cut to 282.
int TodoStrikeEnd(int textLeft, int textWidth, int rowRight) {
  return std::min(textLeft + textWidth + 30, rowRight - 18);
}

// Characters other than digits are skipped, not treated as an end: "75%" gives 75 and "7.5" gives
// 75 too.
int ParseTodoPercentage(const char* text) {
  long value = 0;
  for (int i = 0; i < 255 && text[i] != '\0'; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
    value = value * 10 + (text[i] - '0');
    // Further digits give 1010 or more and return to 101, so a long run of digits stays small and
    // ends as 100.
    if (value > 100) value = 101;  // anything above 100 is 100; keep it from overflowing
  }
  return static_cast<int>(std::clamp(value, 0L, 100L));
}

std::string FormatTodoPercentage(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (percent == 0) return {};
  return std::to_string(percent) + "%";
}

// Tests the upper bound only. Start 10 with due 192 differs by 182 and passes; due 193 differs by
// 183 and is refused.
bool IsTodoSpanAllowed(int startIndex, int dueIndex) {
  return dueIndex - startIndex < kTodoLongestSpan;
}

// The size of delta is ignored, so one message means one step.
int TodoWheelDirection(int delta) {
  if (delta > 0) return -1;
  if (delta < 0) return 1;
  return 0;
}

namespace {

struct FilterTab {
  int kind, tab, sidebarPage;
};
// Each row must stay unique in kind and in tab, because the lookups run in both directions and
// take the first match.
constexpr FilterTab kFilterTabs[] = {{1, 22, 155},  {2, 23, 7152}, {3, 24, 7151},
                                     {4, 25, 7150}, {5, 21, 7153}, {7, 90, 7165}};

}  // namespace

int GetTodoFilterTab(int kind) {
  for (const FilterTab& f : kFilterTabs) {
    if (f.kind == kind) return f.tab;
  }
  return 25;  // the one-day filter shows the Priority tab
}

int GetTodoFilterKindOfTab(int tab) {
  for (const FilterTab& f : kFilterTabs) {
    if (f.tab == tab) return f.kind;
  }
  return 5;
}

// An unlisted kind gets the page of kind 5, although GetTodoFilterTab gives it the tab of kind 4.
int GetTodoSidebarPage(int kind) {
  for (const FilterTab& f : kFilterTabs) {
    if (f.kind == kind) return f.sidebarPage;
  }
  return 7153;
}

// Null names are read as empty text. Kind 5 and unlisted kinds share the default caption.
std::string FormatTodoFilterCaption(const TodoCaptionValues& v) {
  char text[128];
  switch (v.kind) {
    case 1:
      std::snprintf(text, sizeof text, "%s, %d", v.monthName ? v.monthName : "", v.year);
      return text;
    case 2: {
      const std::string category = v.category ? v.category : "";
      if (category == "Uncategorized") return category;
      // Held as unsigned char because toupper must not be given a negative value. "work" gives
      // "Category from W"; an empty name gives a blank.
      const unsigned char first = category.empty() ? ' ' : category[0];
      std::snprintf(text, sizeof text, "Category from %c", std::toupper(first));
      return text;
    }
    case 3:
      if (v.status == 2) return "Current";
      if (v.status == 3) return "Future";
      if (v.status == 4) return "Completed";
      return "Overdue";
    case 4:
      std::snprintf(text, sizeof text, "Priority %d", v.priority);
      return text;
    case 7:
      return "Custom";
    default:
      return "All To Do tasks";
  }
}

const char* TodoSortKeyName(int key) {
  constexpr const char* kNames[6] = {"Priority",    "Start Date", "Due Date",
                                     "Description", "% Complete", "Category"};
  return key >= 0 && key < 6 ? kNames[key] : "";
}

std::string DescribeTodoView(const TodoViewOptions& options, TodoDateFormatter formatDate) {
  std::string text = "Date: ";
  switch (options.dateWindow) {
    case kTodoWindowNone:
      text += "All";
      break;
    case kTodoWindowToday:
      text += "Today";
      break;
    case kTodoWindowNextSevenDays:
      text += "Next seven days";
      break;
    case kTodoWindowThisMonth:
      text += "Current month";
      break;
    default:
      text += formatDate(options.fromDay, options.fromMonth, options.fromYear) + "-" +
              formatDate(options.toDay, options.toMonth, options.toYear);
      break;
  }
  text += "\r\nCategory: ";
  text += options.allCategories ? "All" : "Custom";
  text += "\r\nPriority: ";
  // "All" needs completed items as well as every priority. With priorities 1 and 3 and completed
  // items allowed, the text is "1,3,C".
  bool all = options.completedAllowed != 0;
  std::string priorities;
  for (int i = 0; i < kTodoPriorityCount; ++i) {
    if (!options.priorityAllowed[i]) {
      all = false;
      continue;
    }
    if (!priorities.empty()) priorities += ",";
    priorities += std::to_string(i + 1);
  }
  if (options.completedAllowed) priorities += priorities.empty() ? "C" : ",C";
  text += all ? "All" : priorities;
  text += "\r\nText Filter: ";
  // The length is bounded by the array, so a search text that fills it without a NUL is still read
  // correctly.
  const std::string filter(options.searchText,
                           strnlen(options.searchText, sizeof options.searchText));
  text += filter.empty() ? "All" : filter;
  text += "\r\n1.  Sort by ";
  text += TodoSortKeyName(options.sortKeys[0]);
  text += "\r\n2. Sort by ";
  text += TodoSortKeyName(options.sortKeys[1]);
  text += "\r\n3. Sort by ";
  text += TodoSortKeyName(options.sortKeys[2]);
  return text;
}

// Keys {0, 2, 2} pass the first test and are caught by the second as "Due Date". -1 stands for no
// repetition, so keys are expected to be 0 or more.
std::string CheckTodoSortKeys(const int keys[3]) {
  int repeated = -1;
  if (keys[0] == keys[1] || keys[0] == keys[2]) {
    repeated = keys[0];
  } else if (keys[1] == keys[2]) {
    repeated = keys[1];
  }
  if (repeated < 0) return {};
  return std::string("You are already sorting by the field '") + TodoSortKeyName(repeated) + "'.";
}
