// The Home page's and the preview pane's lists of a day, read from a database in a temporary
// folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/home/day_items.h"
#include "app/home/preview_entries.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/tests/database_fixture.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_store.h"

namespace {

// Supplies to-do items that differ only in their days, percentage and text; the month is April
// 2003 and the priority 3 throughout.
class DayItemsTest : public DatabaseTest {
 protected:
  DayItemsTest() : DatabaseTest("day-items") {}
  // A failed ASSERT_EQ leaves only this helper: the test is marked failed but runs on after the
  // call.
  void AddTodo(int startDay, int endDay, int percent, const char* text) {
    TodoItem item = MakeEmptyTodoItem();
    item.startYear = item.endYear = 2003;
    item.startMonth = item.endMonth = 4;
    item.startDay = startDay;
    item.endDay = endDay;
    item.priority = 3;
    item.percentComplete = static_cast<std::uint8_t>(percent);
    // The length passed counts the terminating zero, so "ends today" goes in as 11.
    ASSERT_EQ(TheTodoStore().InsertTodoRecord(
                  &item, text, static_cast<std::int32_t>(std::strlen(text) + 1), false),
              1);
  }
};

TEST_F(DayItemsTest, TwentyFiveAppointmentsGiveTheFirstTwentyInCalendarOrder) {
  CalendarDayList list;
  ASSERT_GE(list.Init(2003, 5, 2), 0);
  for (int i = 0; i < 25; ++i) {
    AppointmentItem item = MakeEmptyItem(0);
    // The first two values step like quarter hours: i = 5 gives 1 and 15, i = 24 gives 6 and 0.
    // The items are therefore added in ascending order, and the first twenty are slots 0 to 19.
    item.start = {static_cast<std::int8_t>(i / 4), static_cast<std::int8_t>(i % 4 * 15), 1};
    item.end = item.start;
    std::string text = "slot " + std::to_string(i);
    ASSERT_EQ(list.AddItem(&item, text.c_str(), static_cast<std::int32_t>(text.size() + 1)), 1);
  }
  HomeDayItems items;
  LoadHomeDayItems(-1, {2, 5, 2003}, &items);
  ASSERT_EQ(items.appointments.size(), 20u);
  EXPECT_STREQ(items.appointments[0].text, "slot 0");
  EXPECT_STREQ(items.appointments[19].text, "slot 19");
  EXPECT_TRUE(items.todos.empty());

  // The same object is loaded again while it still holds twenty appointments, so the empty list
  // also shows that the loader drops earlier results.
  LoadHomeDayItems(-1, {2, 5, 1990}, &items);
  EXPECT_TRUE(items.appointments.empty()) << "a date outside the range lists nothing";
}

TEST_F(DayItemsTest, ToDosOfTheDayIncludeTheCompletedOnes) {
  // Seen from 15 April, the ranges 10..15 and 15..20 contain the day, while 10..14 ended before it
  // and 16..20 starts after it. That leaves two items, one of them completed.
  AddTodo(10, 15, 0, "ends today");
  AddTodo(10, 14, 0, "ended yesterday");
  AddTodo(15, 20, 100, "done");
  AddTodo(16, 20, 0, "starts tomorrow");
  HomeDayItems items;
  LoadHomeDayItems(kHomeTodoList, {15, 4, 2003}, &items);
  ASSERT_EQ(items.todos.size(), 2u);
  std::vector<std::string> entries = PreviewTodoEntries({15, 4, 2003});
  ASSERT_EQ(entries.size(), 2u);
  // Counting the completed entry keeps the test independent of the order in which the list returns
  // its items.
  int completed = 0;
  for (const std::string& entry : entries) {
    TodoPreviewEntry parsed = ParseTodoPreviewEntry(entry);
    EXPECT_GT(parsed.position, 0) << entry;
    if (parsed.text == "done") {
      EXPECT_EQ(parsed.priority, kPreviewCompletedPriority);
      ++completed;
    }
  }
  EXPECT_EQ(completed, 1);
}

TEST_F(DayItemsTest, ProjectsAndAnniversariesOfTheDay) {
  // The braces zero the members that are not set below.
  PlannerProjectRecord record{};
  record.startDay = 10, record.startMonth = 4, record.startYear = 2003;
  record.endDay = 19, record.endMonth = 4, record.endYear = 2003;
  record.key = 1, record.row = 1, record.linkField = -1;
  // As with the other inserts, the length includes the terminating zero: 5 for "Fair", and 4 for
  // "Ann" below.
  ASSERT_EQ(InsertPlannerProject(&record, "Fair", 5, nullptr), 1);
  AnniversaryRecord anniversary{0, 4, 15, 1004};
  ASSERT_EQ(InsertAnniversary(&anniversary, "Ann", 4), 1);
  HomeDayItems items;
  // With -1 in place of a list number, one call fills both the projects and the anniversaries.
  LoadHomeDayItems(-1, {15, 4, 2003}, &items);
  ASSERT_EQ(items.projects.size(), 1u);
  EXPECT_STREQ(items.projects[0].text, "Fair");
  ASSERT_EQ(items.anniversaries.size(), 1u);
  EXPECT_EQ(items.anniversaries[0].record.icon, 1004);
  EXPECT_EQ(PreviewPlannerEntries({15, 4, 2003}).size(), 1u);
  EXPECT_EQ(PreviewAnniversaryEntries({15, 4, 2003}).size(), 1u);
  // The project runs from 10 to 19 April, so the 20th is the first day that must not list it.
  EXPECT_TRUE(PreviewPlannerEntries({20, 4, 2003}).empty());
  // No expense has been stored, so the list is empty on a day that does have other items.
  EXPECT_TRUE(PreviewExpenseEntries({15, 4, 2003}, nullptr).empty());
}

}  // namespace
