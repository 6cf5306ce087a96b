/*
 * Checks which to-do items a filter lets through and in what order the list shows them. The first
 * test needs no database: each row of a table gives a filter, an item, a day to count as today and
 * sometimes a stored text, and goes straight to PassesTodoFilter. The sort tests add items to a
 * store, set a filter, reload and compare the texts in list order. The last one sorts an array in
 * memory with SortTodoItems.
 */
#include "store/sections/todo_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/sections/tests/todo_fixture.h"

namespace {

// PassesTodoFilter reads the packed record, so the item is packed first. The text that a search
// looks through comes separately, from the source callback.
TodoRecord Record(const TodoFields& fields) {
  TodoRecord record;
  PackTodoItem(MakeTodo(fields), &record);
  return record;
}

// Fills in the custom part for every kind, with the defaults for 15 April 2003. Those let every
// item through, so a custom row fails only by the condition it changes.
TodoFilter Kind(int kind) {
  TodoFilter filter;
  filter.kind = kind;
  filter.custom = MakeDefaultTodoCustomFilter({15, 4, 2003});
  return filter;
}
// The category field holds either a first letter, matched without regard to case, or the word
// Uncategorized for items with no category.
TodoFilter Letter(const char* text) {
  TodoFilter filter = Kind(kTodoFilterLetter);
  CopyFixedText(filter.category, text);
  return filter;
}
TodoFilter Status(std::uint8_t status) {
  TodoFilter filter = Kind(kTodoFilterStatus);
  filter.status = status;
  return filter;
}
TodoFilter Month(int month, int year) {
  TodoFilter filter = Kind(kTodoFilterMonth);
  filter.month = month;
  filter.year = year;
  return filter;
}
// Takes a plain function pointer, so the lambdas passed in cannot capture anything.
TodoFilter Custom(void (*change)(TodoCustomFilter*)) {
  TodoFilter filter = Kind(kTodoFilterCustom);
  change(&filter.custom);
  return filter;
}

// Ends on 10 April, five days before the table's usual today of 15 April, which makes it overdue.
constexpr TodoFields kOpen{"open", {2003, 4, 1}, {2003, 4, 10}, 3, "Business"};
// Has the same dates and priority as kOpen, so when a status or priority filter treats the two
// differently, completion is the reason.
constexpr TodoFields kDone{"done", {2003, 4, 1}, {2003, 4, 10}, 3, "", 100, {2003, 4, 9}};
// Runs over the end of a 28-day February, so it belongs to two months and to neither of their
// neighbours.
constexpr TodoFields kLeap{"leap", {2003, 2, 28}, {2003, 3, 3}};

struct FilterCase {
  const char* name;
  TodoFilter filter;
  TodoFields item;
  bool passes;
  // Rows that leave out the last two members run on 15 April 2003 with no stored text.
  DateRecord today = {15, 4, 2003};
  const char* text = nullptr;  // the stored text the text test reads
};

TEST(TodoFilter, OneRecordAgainstEachKind) {
  // Most filters appear with an item that passes and one that fails. The seven-day window is tried
  // from 28 December 2035: an item on 31 December passes, and one on 27 December fails because the
  // window does not look back.
  const FilterCase cases[] = {
      {"Uncategorized shows an empty category", Letter("Uncategorized"), kDone, true},
      {"Uncategorized hides Business", Letter("Uncategorized"), kOpen, false},
      {"b shows Business", Letter("b"), kOpen, true},
      {"b shows birthday", Letter("b"), {"x", {2003, 4, 1}, {2003, 4, 1}, 1, "birthday"}, true},
      {"b hides Other", Letter("b"), {"x", {2003, 4, 1}, {2003, 4, 1}, 1, "Other"}, false},
      {"b hides no category", Letter("b"), kDone, false},
      {"overdue shows an open item", Status(kTodoStatusOverdue), kOpen, true},
      {"overdue never a completed one", Status(kTodoStatusOverdue), kDone, false},
      {"current", Status(kTodoStatusCurrent), {"x", {2003, 4, 15}, {2003, 4, 15}}, true},
      {"future", Status(kTodoStatusFuture), {"x", {2003, 4, 16}, {2003, 4, 20}}, true},
      {"completed status shows the completed", Status(kTodoStatusCompleted), kDone, true},
      {"completed status hides the open", Status(kTodoStatusCompleted), kOpen, false},
      {"February shows 28 Feb to 3 Mar", Month(2, 2003), kLeap, true},
      {"March shows 28 Feb to 3 Mar", Month(3, 2003), kLeap, true},
      {"April hides it", Month(4, 2003), kLeap, false},
      {"the month filter shows the completed", Month(4, 2003), kDone, true},
      {"an unknown kind filters by month",
       [] {
         TodoFilter f = Month(2, 2003);
         f.kind = 9;
         return f;
       }(),
       kLeap, true},
      {"priority shows open items of it",
       [] {
         TodoFilter f = Kind(kTodoFilterPriority);
         // Both kOpen and kDone have priority 3, so the next pair of results differs by completion
         // alone.
         f.priority = 3;
         return f;
       }(),
       kOpen, true},
      {"priority hides completed ones",
       [] {
         TodoFilter f = Kind(kTodoFilterPriority);
         f.priority = 3;
         return f;
       }(),
       kDone, false},
      {"day inside the span",
       [] {
         TodoFilter f = Kind(kTodoFilterDay);
         // 3 March is the last day of kLeap, so the end day counts as inside; the next row asks
         // for 4 March, the first day outside.
         f.day = 3, f.dayMonth = 3, f.dayYear = 2003;
         return f;
       }(),
       kLeap, true},
      {"day after the span",
       [] {
         TodoFilter f = Kind(kTodoFilterDay);
         f.day = 4, f.dayMonth = 3, f.dayYear = 2003;
         return f;
       }(),
       kLeap, false},
      {"the default custom filter shows everything", Kind(kTodoFilterCustom), kDone, true},
      {"next seven days reach 31 Dec 2035",
       Custom([](TodoCustomFilter* c) { c->dateWindow = kTodoWindowNextSevenDays; }),
       {"x", {2035, 12, 31}, {2035, 12, 31}},
       true,
       {28, 12, 2035}},
      {"next seven days start today",
       Custom([](TodoCustomFilter* c) { c->dateWindow = kTodoWindowNextSevenDays; }),
       {"x", {2035, 12, 27}, {2035, 12, 27}},
       false,
       {28, 12, 2035}},
      {"this month",
       Custom([](TodoCustomFilter* c) { c->dateWindow = kTodoWindowThisMonth; }),
       {"x", {2003, 4, 30}, {2003, 5, 2}},
       true},
      {"stored dates", Custom([](TodoCustomFilter* c) {
         c->dateWindow = kTodoWindowDates;
         // The window opens on 1 May, after kOpen has ended on 10 April.
         c->fromDay = 1, c->fromMonth = 5, c->fromYear = 2003;
         c->toDay = 1, c->toMonth = 6, c->toYear = 2003;
       }),
       kOpen, false},
      {"a named category matches exactly", Custom([](TodoCustomFilter* c) {
         // With allCategories at 0 the named slots decide. The name is put in slot 3, so a match
         // must not depend on the first slot.
         c->allCategories = 0;
         CopyFixedText(c->categories[3], "Business");
       }),
       kOpen, true},
      {"case matters in a named category", Custom([](TodoCustomFilter* c) {
         // Differs from the item's category by the case of one letter, which is enough to fail
         // here, while the letter filter ignores case.
         c->allCategories = 0;
         CopyFixedText(c->categories[0], "business");
       }),
       kOpen, false},
      {"Uncategorized names the empty category",
       Custom([](TodoCustomFilter* c) { c->allCategories = 0; }), kDone, true},
      {"a priority left out", Custom([](TodoCustomFilter* c) { c->priorityAllowed[2] = 0; }), kOpen,
       false},
      {"completed items left out", Custom([](TodoCustomFilter* c) { c->completedAllowed = 0; }),
       kDone, false},
      {"Call finds CALL",
       Custom([](TodoCustomFilter* c) { CopyFixedText(c->searchText, "Call"); }),
       kOpen,
       true,
       {15, 4, 2003},
       "Please CALL Tom"},
      {"a text without it",
       Custom([](TodoCustomFilter* c) { CopyFixedText(c->searchText, "x"); }),
       kOpen,
       false,
       {15, 4, 2003},
       "Please CALL Tom"},
      {"no stored text fails the text test",
       Custom([](TodoCustomFilter* c) { CopyFixedText(c->searchText, "x"); }),
       kOpen,
       false,
       {15, 4, 2003},
       ""},
  };
  for (const FilterCase& c : cases) {
    // Answers -1 when a row has no text, 0 for an empty text and 1 for one with content. A search
    // must fail on the empty text, as the last row shows.
    TodoTextSource source = [&c](std::string* text) {
      if (!c.text) return -1;
      *text = c.text;
      return text->empty() ? 0 : 1;
    };
    EXPECT_EQ(PassesTodoFilter(c.filter, Record(c.item), c.today, source), c.passes) << c.name;
  }
}

using TodoSortTest = TodoTest;

TEST_F(TodoSortTest, AllItemsPutCompletedLastThenStartPriorityText) {
  // The two completed items come out in the order of their completion dates, 1 March before 2
  // March, although their start dates run the other way.
  Add({"done early", {2003, 1, 1}, {2003, 1, 2}, 1, "", 100, {2003, 3, 2}});
  Add({"done earlier", {2003, 9, 1}, {2003, 9, 2}, 1, "", 100, {2003, 3, 1}});
  // This item and the next agree in start and priority, so the text decides between them; the
  // third, with priority 1, goes ahead of both.
  Add({"b later", {2003, 5, 1}, {2003, 5, 2}, 2});
  Add({"A later", {2003, 5, 1}, {2003, 5, 2}, 2});
  Add({"urgent later", {2003, 5, 1}, {2003, 5, 2}, 1});
  // Priority 9 does not hold it back, because the earlier start is compared first.
  Add({"first", {2003, 4, 1}, {2003, 4, 2}, 9});
  ASSERT_EQ(store_.ReloadTodoList(), 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"first", "urgent later", "A later", "b later",
                                               "done earlier", "done early"}));

  // The items above have no category, so the letter filter drops them. In plain byte order
  // Business would come before birthday.
  store_.SetTodoFilterLetter("b", false);
  Add({"z", {2003, 1, 1}, {2003, 1, 1}, 1, "birthday"});
  Add({"y", {2003, 2, 1}, {2003, 2, 1}, 1, "Business"});
  ASSERT_EQ(store_.ReloadTodoList(), 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"z", "y"})) << "category, case ignored";
}

TEST_F(TodoSortTest, TheDefaultCustomOrderKeepsCompletedItemsInPlace) {
  Add({"late", {2003, 4, 9}, {2003, 4, 9}, 1});
  // Starts with "short" and has the better priority, yet follows it because it ends on 5 April and
  // not on 2 April: the end is compared before the priority. Being completed does not move it
  // behind "late".
  Add({"done", {2003, 4, 1}, {2003, 4, 5}, 1, "", 100, {2003, 4, 2}});
  Add({"short", {2003, 4, 1}, {2003, 4, 2}, 5});
  Add({"urgent", {2003, 4, 1}, {2003, 4, 2}, 1});
  store_.SetTodoFilterCustom(false);
  ASSERT_EQ(store_.ReloadTodoList(), 1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"urgent", "short", "done", "late"}));
}

TEST_F(TodoSortTest, FullTiesOfTheCustomOrderSortSafely) {
  // Items equal in every sort key test the comparison itself. One that called equal items less
  // would break the contract of a sort like std::sort, which may then read outside the array.
  std::vector<TodoItem> items(2000, MakeTodo({"same", {2003, 4, 1}, {2003, 4, 1}}));
  // The id is the only difference between the items and shows afterwards whether one was lost or
  // doubled.
  for (int i = 0; i < 2000; ++i) items[i].id = i;
  TodoFilter filter;
  filter.kind = kTodoFilterCustom;
  filter.custom = MakeDefaultTodoCustomFilter({15, 4, 2003});
  SortTodoItems(filter, items.data(), static_cast<int>(items.size()));
  std::vector<bool> seen(2000);
  for (const TodoItem& item : items) seen[item.id] = true;
  // The array still has 2000 places, so 2000 marked ids mean that each occurs exactly once.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 2000) << "a permutation";
}

}  // namespace
