/*
 * Checks the parts of the to-do view that can be worked out without a window: row state and
 * colours, percentage text, layout and click areas, captions, and the description of a custom
 * view. The functions get plain values and return a result, so most tests run a table of inputs
 * with expected outputs. The view options are also checked as raw bytes, because their size and
 * field offsets are part of a stored form.
 */
#include "sections/todo_view.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(TodoViewTest, RowStateAndColourFollowPercentageAndDates) {
  struct Case {
    int percent, start, due, today;
    TodoRowState state;
    TodoRgb ball;
  };
  // Start 10 and due 20 both count as inside the range: today 10 and 20 are current, 9 is future
  // and 21 is overdue. A percentage of 99 is still unfinished; 100 decides the state before the
  // dates are looked at.
  const Case cases[] = {
      {100, 10, 20, 30, TodoRowState::kCompleted, {192, 192, 0}},  // completed wins over overdue
      {99, 10, 20, 10, TodoRowState::kCurrent, {84, 98, 228}},
      {0, 10, 20, 20, TodoRowState::kCurrent, {84, 98, 228}},
      {0, 10, 20, 9, TodoRowState::kFuture, {151, 205, 65}},
      {50, 10, 20, 21, TodoRowState::kOverdue, {192, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today);
    EXPECT_EQ(GetTodoRowState(c.percent, c.start, c.due, c.today), c.state);
    EXPECT_EQ(GetTodoRowColors(c.state).ball, c.ball);
  }
  EXPECT_EQ(GetTodoRowColors(TodoRowState::kOverdue).text, (TodoRgb{220, 0, 0}));
}

TEST(TodoViewTest, PercentageKeepsDigitsAndClamps) {
  struct Case {
    const char* text;
    int value;
    const char* shown;
  };
  // Non-digits are dropped, so "abc75x" gives 75, and values above 100 become 100, even a number
  // too long for an int. Zero is shown as an empty text, which makes "0" and "" look alike.
  const Case cases[] = {{"abc75x", 75, "75%"}, {"250", 100, "100%"},
                        {"", 0, ""},           {"100%", 100, "100%"},
                        {"0", 0, ""},          {"99999999999999", 100, "100%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseTodoPercentage(c.text), c.value);
    EXPECT_EQ(FormatTodoPercentage(ParseTodoPercentage(c.text)), c.shown);
  }
}

TEST(TodoViewTest, LayoutAndClicksOfTheListArea) {
  // At 800 wide the pane starts at 800 - 150 = 650 and the list ends 10 before it, at 640.
  const TodoLayout l = ComputeTodoLayout(800, 500);
  EXPECT_EQ(l.paneX, 650);
  EXPECT_EQ(l.list.right, 640);
  EXPECT_EQ(l.rowArea.left, 135);
  EXPECT_EQ(l.rowArea.right, 604);
  EXPECT_EQ(l.scrollBar.left, 619);
  // Too small a window is laid out as 300 x 205.
  EXPECT_EQ(ComputeTodoLayout(100, 100).list.bottom, 195);

  // Inside the list a click goes to the rows, except in its corners. Left of the list or above it
  // a click clears the pane, but above it at x 700, beyond the list's right edge at 640, it does
  // nothing.
  EXPECT_EQ(ClassifyTodoListClick(l, 300, 200), TodoListClick::kRows);
  EXPECT_EQ(ClassifyTodoListClick(l, 125, 45), TodoListClick::kNothing);   // top-left corner
  EXPECT_EQ(ClassifyTodoListClick(l, 635, 485), TodoListClick::kNothing);  // bottom-right corner
  EXPECT_EQ(ClassifyTodoListClick(l, 50, 300), TodoListClick::kClearPane);
  EXPECT_EQ(ClassifyTodoListClick(l, 300, 20), TodoListClick::kClearPane);
  EXPECT_EQ(ClassifyTodoListClick(l, 700, 20), TodoListClick::kNothing);  // above, right of it
}

TEST(TodoViewTest, StrikeSpanWheelAndTabs) {
  // 100 + 50 + 30 gives 180. With 290 the same sum is 420, past the limit of 400, so the line ends
  // at 382, which is 18 short of it.
  EXPECT_EQ(TodoStrikeEnd(100, 50, 400), 180);
  EXPECT_EQ(TodoStrikeEnd(100, 290, 400), 382);
  // 1 Jan -> 3 Jul 2003 are 183 days apart, -> 2 Jul 182.
  EXPECT_FALSE(IsTodoSpanAllowed(0, 183));
  EXPECT_TRUE(IsTodoSpanAllowed(0, 182));
  EXPECT_EQ(TodoWheelDirection(120), -1);
  // Windows reports 120 for a full notch, and an integer division of 40 by 120 would give 0, so
  // the direction has to come from the sign.
  EXPECT_EQ(TodoWheelDirection(40), -1);  // a small notch away from the user scrolls up too
  EXPECT_EQ(TodoWheelDirection(-120), 1);
  // These kinds survive the trip to a tab and back. Kind 6 is checked separately, with its tab 25.
  for (int kind : {1, 2, 3, 4, 5, 7})
    EXPECT_EQ(GetTodoFilterKindOfTab(GetTodoFilterTab(kind)), kind);
  EXPECT_EQ(GetTodoFilterTab(6), 25);
  EXPECT_EQ(GetTodoSidebarPage(7), 7165);
}

TEST(TodoViewTest, CaptionNamesTheFilter) {
  struct Case {
    TodoCaptionValues values;
    const char* caption;
  };
  // The first value picks the filter and decides which of the others matter. Kind 2 shortens
  // "business" to a capital B but keeps "Uncategorized" whole. Kind 3 goes by the fifth value, 1
  // for overdue and 4 for completed, and kind 4 by the sixth. Month names are null except for kind
  // 1, so the other kinds must do without one.
  const Case cases[] = {
      {{1, 4, 2003, "", 2, 1, "April"}, "April, 2003"},
      {{2, 4, 2003, "business", 2, 1, nullptr}, "Category from B"},
      {{2, 4, 2003, "Uncategorized", 2, 1, nullptr}, "Uncategorized"},
      {{3, 4, 2003, "", 1, 1, nullptr}, "Overdue"},
      {{3, 4, 2003, "", 4, 1, nullptr}, "Completed"},
      {{4, 4, 2003, "", 2, 7, nullptr}, "Priority 7"},
      {{7, 4, 2003, "", 2, 1, nullptr}, "Custom"},
      {{6, 4, 2003, "", 2, 1, nullptr}, "All To Do tasks"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatTodoFilterCaption(c.values), c.caption);
}

}  // namespace

namespace {

// Takes the day first but writes the month first, so 14, 4, 2003 becomes "4/14/2003". It is handed
// to DescribeTodoView as its date formatter.
std::string Dotted(int day, int month, int year) {
  return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

// A view that lets everything through: all categories, every priority and completed items. The
// braces zero the rest, so the third sort key is 0 and the date window and search text are unset.
TodoViewOptions Options() {
  TodoViewOptions o{};
  o.sortKeys[0] = 1;
  o.sortKeys[1] = 2;
  o.allCategories = 1;
  for (int i = 0; i < kTodoPriorityCount; ++i) o.priorityAllowed[i] = 1;
  o.completedAllowed = 1;
  return o;
}

TEST(TodoViewTest, OptionsKeepTheirStoredOffsets) {
  // Fails at compile time when a field changes the size. The checks below catch two fields that
  // trade places with the size unchanged.
  static_assert(sizeof(TodoViewOptions) == 1434);
  TodoViewOptions o = Options();
  o.dateWindow = kTodoWindowDates;
  o.toYear = 2003;
  std::strcpy(o.searchText, "proof");
  unsigned char bytes[1434];
  std::memcpy(bytes, &o, sizeof bytes);
  std::int32_t value = 0;
  // Copied out byte by byte, because a char array promises no alignment for reading an int in
  // place.
  std::memcpy(&value, bytes + 12, 4);
  EXPECT_EQ(value, kTodoWindowDates);
  std::memcpy(&value, bytes + 36, 4);
  EXPECT_EQ(value, 2003);
  // The search text starts at 1334 and has the last 100 of the 1434 bytes.
  EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 1334), "proof");
  TodoViewOptions back{};
  std::memcpy(&back, bytes, sizeof bytes);
  EXPECT_EQ(std::memcmp(&back, &o, sizeof o), 0);
}

TEST(TodoViewTest, DescriptionSummarisesTheCustomView) {
  TodoViewOptions o = Options();
  // The sort keys 1, 2 and 0 read as Start Date, Due Date and Priority, so 0 is a key of its own
  // and not an empty place.
  EXPECT_EQ(DescribeTodoView(o, Dotted),
            "Date: All\r\nCategory: All\r\nPriority: All\r\nText Filter: All\r\n"
            "1.  Sort by Start Date\r\n2. Sort by Due Date\r\n3. Sort by Priority");
  for (int i = 0; i < kTodoPriorityCount; ++i) o.priorityAllowed[i] = 0;
  // Indexes count from 0, so 1 and 4 appear as priorities 2 and 5. The C after them comes from
  // completedAllowed, which is still 1.
  o.priorityAllowed[1] = o.priorityAllowed[4] = 1;
  o.dateWindow = kTodoWindowDates;
  o.fromDay = 14, o.fromMonth = 4, o.fromYear = 2003;
  o.toDay = 18, o.toMonth = 4, o.toYear = 2003;
  o.allCategories = 0;
  const std::string text = DescribeTodoView(o, Dotted);
  EXPECT_NE(text.find("Priority: 2,5,C\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Date: 4/14/2003-4/18/2003\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Category: Custom\r\n"), std::string::npos) << text;
  o.priorityAllowed[1] = o.priorityAllowed[4] = 0;
  // With no priority allowed the line still has its C, without a leading comma.
  EXPECT_NE(DescribeTodoView(o, Dotted).find("Priority: C\r\n"), std::string::npos);
}

TEST(TodoViewTest, RepeatedSortKeysAreNamed) {
  // The keys at places one and two clash here, and those at places two and three in the next case.
  // The message names the repeated field: 1 is Start Date and 5 is Category.
  const int startTwice[3] = {1, 1, 0};
  EXPECT_EQ(CheckTodoSortKeys(startTwice), "You are already sorting by the field 'Start Date'.");
  const int lastTwo[3] = {0, 5, 5};
  EXPECT_EQ(CheckTodoSortKeys(lastTwo), "You are already sorting by the field 'Category'.");
  const int differ[3] = {1, 2, 0};
  EXPECT_EQ(CheckTodoSortKeys(differ), "");
}

}  // namespace
