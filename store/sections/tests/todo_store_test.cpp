/*
 * Drives the to-do store through inserts, edits, deletes and reloads, then checks the results from
 * two sides. ChainIds walks the stored chain record by record, while Count, GetTodoItemAt and the
 * locked buffer show the loaded list, which follows the chain when ReloadTodoList runs. Some tests
 * arm a file fault just before one call and disarm it just after, so the checks themselves read
 * undisturbed. The filter test goes through the settings file instead, and the last one uses the
 * global store in place of the fixture's own.
 */
#include "store/sections/todo_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "platform/profile.h"
#include "store/engine/item_file.h"
#include "store/engine/todo_filter_settings.h"
#include "store/engine/unique_ids.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/tests/todo_fixture.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_hooks.h"

namespace {

// Dates here are year, month, day, so this sample item runs from 1 to 20 April 2003.
constexpr TodoFields kCall{"Call", {2003, 4, 1}, {2003, 4, 20}};

// The ids of the to-do chain from its head.
std::vector<std::int32_t> ChainIds(TodoStore& store) {
  DayIndexEntry entry;
  // The whole chain hangs from the index entry of one fixed day, 1 January 2002, whatever dates
  // the items have.
  TheDayIndexTable().GetEntry(&entry, GetDayIndex(2002, 1, 1));
  std::vector<std::int32_t> ids;
  TodoRecord record;
  // Only the fixed part of each record is read, and the walk ends at the first result other than
  // 1.
  for (int r = store.ReadFirst(entry.todoHead, &record, nullptr, kReadNoText); r == 1;
       r = store.ReadNext(&record, nullptr, kReadNoText))
    ids.push_back(+record.id);
  return ids;
}

using TodoStoreTest = TodoTest;

TEST_F(TodoStoreTest, CapacityIsCutTo10000) {
  TodoStore big;
  // Opening with too large a capacity succeeds and is cut down; it is not refused.
  ASSERT_EQ(big.OpenTodoStore(false, false, 20000), 1);
  EXPECT_EQ(big.Capacity(), kTodoStoreCapacity);
}

TEST_F(TodoStoreTest, TheChainRunsFromTheHighestId) {
  // Takes ids 0 to 9 out of the pool first, so that the inserts below can only receive the three
  // released next.
  for (int i = 0; i < 10; ++i) ASSERT_EQ(AllocateUniqueId(), i);
  for (int id : {8, 9, 7}) ReleaseUniqueId(id);  // handed out again as 7, 9, 8
  std::vector<std::int32_t> added;
  for (const char* text : {"a", "b", "c"})
    added.push_back(+Add({text, {2003, 4, 1}, {2003, 4, 1}}).id);
  EXPECT_EQ(added, (std::vector<std::int32_t>{7, 9, 8}));
  // The items were added as 7, 9, 8, so 9, 8, 7 is neither the order of insertion nor its reverse:
  // the id alone decides the place.
  EXPECT_EQ(ChainIds(store_), (std::vector<std::int32_t>{9, 8, 7}));
}

TEST_F(TodoStoreTest, TextsAreStoredWholeAndHeldUpTo499Characters) {
  TodoItem shortOne = Add({"abc", {2003, 4, 1}, {2003, 4, 1}});
  // Stored lengths count the terminator, so three characters give 4.
  EXPECT_EQ(store_.ReadTodoTextLength(shortOne), 4);
  std::string longText(600, 'x');
  // Character 598 lies past the 499 that a loaded item holds, so it shows up in the stored text
  // but not in the list below.
  longText[598] = 'y';
  TodoItem longOne = MakeTodo({"", {2003, 4, 2}, {2003, 4, 2}});
  ASSERT_EQ(store_.InsertTodoRecord(&longOne, longText.c_str(), 601, true), 1);
  EXPECT_EQ(store_.ReadTodoTextLength(longOne), 601);
  std::string stored(601, '\0');
  EXPECT_EQ(store_.ReadTodoText(longOne, stored.data(), 601), 601);
  // Comparing through c_str() stops at the stored terminator, which is byte 601 and not part of
  // longText.
  EXPECT_EQ(stored.c_str(), longText);

  ASSERT_EQ(Texts(), (std::vector<std::string>{"abc", std::string(499, 'x')}));
  TodoItem held;
  ASSERT_EQ(store_.GetTodoItemAt(&held, 1), 1);
  // The plus makes a temporary value, so the macro binds no reference to the record's own field.
  EXPECT_EQ(+held.recordPosition, +longOne.recordPosition);
  EXPECT_EQ(+held.id, +longOne.id);
}

TEST_F(TodoStoreTest, AnEditKeepsTheIdAndSlotsAfterTheLastItemAreEmpty) {
  TodoItem first = Add(kCall);
  TodoItem write = Add({"Write", {2003, 4, 2}, {2003, 4, 3}});
  TodoItem read = Add({"Read", {2003, 4, 3}, {2003, 4, 3}});
  // Deleting gives the id back, and the next insert picks it up; this is how an edit made of a
  // delete and an insert keeps its id.
  ASSERT_EQ(store_.DeleteTodoRecord(first, false), 1);
  TodoItem again = Add({"Call back", {2003, 4, 1}, {2003, 4, 20}});
  EXPECT_EQ(+again.id, +first.id);

  ASSERT_EQ(store_.ReloadTodoList(), 1);
  ASSERT_EQ(store_.Count(), 3);
  auto* items = static_cast<TodoItem*>(store_.LockBuffer());
  // With three items, slot 2 is the last one in use and slot 3 the first empty one, marked by -1
  // in its number fields.
  EXPECT_NE(+items[2].recordPosition, -1);
  EXPECT_EQ(+items[3].recordPosition, -1);
  EXPECT_EQ(+items[3].id, -1);
  EXPECT_EQ(+items[3].priority, -1);
  store_.UnlockBuffer();

  // A shorter list empties the slots the longer one held.
  ASSERT_EQ(store_.DeleteTodoRecord(write, false), 1);
  ASSERT_EQ(store_.DeleteTodoRecord(read, false), 1);
  ASSERT_EQ(store_.ReloadTodoList(), 1);
  ASSERT_EQ(store_.Count(), 1);
  // The buffer is locked again after the reload; the pointer from the earlier lock is not used any
  // more.
  items = static_cast<TodoItem*>(store_.LockBuffer());
  // Slots 1 and 2 held items before the two deletes, and slot 3 was empty already.
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(+items[slot].recordPosition, -1) << slot;
    EXPECT_EQ(items[slot].text[0], '\0') << slot;
  }
  store_.UnlockBuffer();
}

TEST_F(TodoStoreTest, DeletingAMissingItemGivesNoIdBack) {
  TodoItem stored = Add(kCall);
  std::string before = ReadWholeFile(folder_.File("unique.fl"));
  TodoItem missing = stored;
  // Only one item is stored, so an id five higher is certain to be absent from the chain.
  missing.id = stored.id + 5;
  EXPECT_EQ(store_.DeleteTodoRecord(missing, true), -1);
  // The id file must stay the same byte for byte, since an id released without a deleted item
  // could be handed out while in use.
  EXPECT_EQ(ReadWholeFile(folder_.File("unique.fl")), before);
  EXPECT_EQ(+Add(kCall).id, stored.id + 1) << "no id in use is handed out";
}

TEST_F(TodoStoreTest, AFileFaultLeavesTheChainAsItWas) {
  Add(kCall);
  TodoItem stored = Add({"Write", {2003, 4, 2}, {2003, 4, 3}});
  std::string text(300, 't');
  bool sawFailure = false, sawSuccess = false;
  // Moves the fault one file operation further on each round, so the insert is stopped at its
  // first operation, then its second, and so on until it returns 1. The limit of 100 only keeps a
  // lasting failure from looping forever.
  for (int nth = 1; nth < 100 && !sawSuccess; ++nth) {
    std::vector<std::int32_t> before = ChainIds(store_);
    TodoItem item = MakeTodo(kCall);
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = store_.InsertTodoRecord(&item, text.c_str(), 301, false);
    // Disarmed before ChainIds runs, because its reads could otherwise trip a fault that the
    // insert never reached.
    DisarmFileFault();
    if (result == 1) {
      sawSuccess = true;
      EXPECT_EQ(ChainIds(store_).size(), before.size() + 1);
    } else {
      sawFailure = true;
      EXPECT_EQ(ChainIds(store_), before) << "insert, fault at operation " << nth;
    }
  }
  // Both must have happened: without a failure no fault was tested, and without a success the loop
  // merely ran out.
  EXPECT_TRUE(sawFailure && sawSuccess);

  sawFailure = sawSuccess = false;
  // The same sweep for a delete. The item has to survive each failed round, or the next round
  // would have nothing to delete.
  for (int nth = 1; nth < 100 && !sawSuccess; ++nth) {
    std::vector<std::int32_t> before = ChainIds(store_);
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = store_.DeleteTodoRecord(stored, false);
    DisarmFileFault();
    if (result == 1) {
      sawSuccess = true;
      EXPECT_EQ(ChainIds(store_).size(), before.size() - 1);
    } else {
      sawFailure = true;
      EXPECT_EQ(ChainIds(store_), before) << "delete, fault at operation " << nth;
    }
  }
  EXPECT_TRUE(sawFailure && sawSuccess);
}

TEST_F(TodoStoreTest, AnInsertWithoutAnIdStoresNothing) {
  ArmFileFault(1, FaultMode::FailOperation);  // "unique.fl" cannot be opened
  TodoItem item = MakeTodo(kCall);
  int result = store_.InsertTodoRecord(&item, "Call", 5, false);
  DisarmFileFault();
  EXPECT_EQ(result, -1);
  EXPECT_TRUE(ChainIds(store_).empty());
}

TEST_F(TodoStoreTest, OpeningReadsTheFiltersAndSetsThisMonth) {
  const std::string& settings = GetUserSettingsFile();
  // Written before the store opens, because opening is what reads them; 7 comes back below as the
  // custom filter.
  WriteProfileText(settings, "ToDo", "deffilter", "7");
  WriteProfileText(settings, "ToDo", "filter_date", "11 1999");
  WriteProfileText(settings, "ToDo", "custom_struct", "00FF");  // damaged
  TodoStore store;
  ASSERT_EQ(store.OpenTodoStore(true, false, 10), 1);
  EXPECT_EQ(store.Filter().kind, kTodoFilterCustom);
  // Month and year are folded into one number: 4 * 10000 + 2003 = 42003. The saved November 1999
  // is replaced by the current month, in the settings file too.
  EXPECT_EQ(store.Filter().month * 10000 + store.Filter().year, 42003);
  EXPECT_EQ(ReadProfileText(settings, "ToDo", "filter_date", ""), "4 2003");
  // The damaged structure is dropped, so these are the default sort keys and categories.
  const TodoCustomFilter& custom = *store.GetTodoSortOptions();
  EXPECT_EQ(+custom.sortKeys[0], kTodoSortStart);
  EXPECT_EQ(+custom.sortKeys[1], kTodoSortEnd);
  EXPECT_EQ(+custom.sortKeys[2], kTodoSortCompletionAndPriority);
  EXPECT_STREQ(custom.categories[0], "Uncategorized");
  // Day 15 and month 4 give 15 * 10000 + 4 * 100 = 150400, which is today's date in the fixture.
  EXPECT_EQ(custom.fromDay * 10000 + custom.fromMonth * 100, 150400);

  // Only a save flag writes; the day filter never does.
  store.SetTodoFilterPriority(3, false);
  EXPECT_EQ(ReadTodoDefaultFilter(), 7);
  store.SetTodoFilterDay(1, 2, 2003);
  EXPECT_EQ(ReadTodoDefaultFilter(), 7);
  store.SetTodoFilterLetter("business", true);
  EXPECT_EQ(ReadTodoDefaultFilter(), kTodoFilterLetter);
  EXPECT_EQ(ReadProfileText(settings, "ToDo", "filter_categories", ""), "business");
  // Priority 3 was set without saving, yet the later save of the letter filter wrote it: a save
  // covers more than the filter in force.
  EXPECT_EQ(ReadProfileText(settings, "ToDo", "filter_priority", ""), "3");
  // The pointer leads into the store's own filter, so this assignment changes the filter in place,
  // and the next line saves it.
  store.GetTodoSortOptions()->sortKeys[0] = kTodoSortText;
  store.SetTodoFilterCustom(true);
  TodoStore reopened;
  // A second store can know the changed key only from the settings file.
  reopened.OpenTodoStore(false, false, 10);
  EXPECT_EQ(+reopened.GetTodoSortOptions()->sortKeys[0], kTodoSortText);
}

TEST_F(TodoStoreTest, OpenAllDataOpensTheGlobalStoreWithItsResultListFlag) {
  TodoStore& global = TheTodoStore();
  EXPECT_TRUE(global.ResultListFlag());
  EXPECT_EQ(global.Capacity(), kTodoStoreCapacity);
  EXPECT_EQ(global.Count(), 0) << "opened without a load";
  Add(kCall, &global);
  int busy = 0, calls = 0;
  {
    // Watches only this scope, after the Add, so that just the reload is counted. Each "on" adds
    // one and each "off" takes one away.
    ScopedHooks watch(TodoBusyHooks{[&](bool on) {
      busy += on ? 1 : -1;
      ++calls;
    }});
    global.SetTodoFilterAll(false);
    ASSERT_EQ(global.ReloadTodoList(), 1);
  }
  // Without this check a hook that never ran would also leave the balance at 0.
  EXPECT_GT(calls, 0);
  EXPECT_EQ(busy, 0) << "every wait cursor is taken down again";
}

}  // namespace
