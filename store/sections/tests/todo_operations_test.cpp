/*
 * Runs the to-do operations that other features call: handheld synchronisation, mail task import,
 * queries, planner day marks, web pages and the deletion of completed items. Most of them take no
 * store and work on the stored data directly, so a test reloads store_ before it looks at their
 * results. MarkTodoDays and PublishTodoPages read the list loaded in store_, so there the reload
 * comes before the call. Attached notes are found by the record id in an item's stamp, and Note
 * uses it to check that a note is stored, replaced and deleted along with its item.
 */
#include "store/sections/todo_operations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/tests/todo_fixture.h"
#include "store/sections/todo_global.h"

namespace {

// The handheld id is set after InitSyncStamp, so the initial values cannot replace it.
TodoRecord StampedRecord(const TodoFields& fields, std::int32_t handheldId = 0) {
  TodoRecord record;
  PackTodoItem(MakeTodo(fields), &record);
  InitSyncStamp(&record.stamp);
  record.stamp.handheldId = handheldId;
  return record;
}

// A missing note reads "(none)", which keeps it apart from a note with empty text.
std::string Note(const SyncStamp& stamp) {
  std::string text;
  return GetAttachedNote(static_cast<std::uint32_t>(stamp.recordIdLow), stamp.recordIdHigh, &text)
             ? text
             : "(none)";
}

// Records what a web publisher would write.
struct PageRecorder : TodoWebPageWriter {
  std::vector<std::string> log;
  // Pages count from 0, so -1 matches none of them and no page fails.
  int failAt = -1;
  int CreatePage(const ExchangeOptions&, int n) override {
    if (n == failAt) return -1;
    log.push_back("page " + std::to_string(n));
    // The handle differs from the page number on purpose: "100 14/4 #0" in the log shows that the
    // handle from CreatePage was passed on to WriteHeader.
    return 100 + n;
  }
  void WriteHeader(int page, const ExchangeOptions&, int, int month, int day, int n,
                   bool last) override {
    log.push_back(std::to_string(page) + " " + std::to_string(day) + "/" + std::to_string(month) +
                  " #" + std::to_string(n) + (last ? " last" : ""));
  }
  void WriteEntry(int, const ExchangeOptions&, const TodoRecord&, const char* text,
                  std::int32_t) override {
    log.push_back(text);
  }
  void WriteFooter(int) override { log.push_back("footer"); }
  void ClosePage(int) override { log.push_back("close"); }
};

using TodoOperationsTest = TodoTest;

TEST_F(TodoOperationsTest, SyncFindsAddsAndDeletes) {
  // With nothing to look for the answer is 0, and null is accepted for both results.
  EXPECT_EQ(FindTodoForSync(-1, -1, -1, nullptr, nullptr), 0);
  TodoRecord paired = StampedRecord({"Paired", {2003, 4, 1}, {2003, 4, 2}}, 77);
  EXPECT_EQ(AddTodoFromSync(paired, "Paired", "Its note", 77), 1);
  EXPECT_EQ(AddTodoFromSync(paired, "Again", nullptr, 77), 0) << "handheld id stored already";
  TodoRecord fresh = StampedRecord({"New", {2003, 4, 1}, {2003, 4, 2}});
  // A null text and a null note are accepted too.
  EXPECT_EQ(AddTodoFromSync(fresh, nullptr, nullptr, 0), 1);
  EXPECT_EQ(AddTodoFromSync(fresh, nullptr, nullptr, 0), 1) << "handheld id 0 always adds";
  EXPECT_EQ(Note(paired.stamp), "Its note");

  TodoRecord found;
  std::int32_t position = -1;
  ASSERT_EQ(FindTodoForSync(77, -1, -1, &found, &position), 1);
  // Handheld id 0 with a record id searches by the record id; the call above does the reverse and
  // passes -1 for the record id.
  EXPECT_EQ(
      FindTodoForSync(0, paired.stamp.recordIdLow, paired.stamp.recordIdHigh, nullptr, nullptr), 1);
  // Moves the item from handheld id 77 to 78 and marks it synchronised, so the delete below has to
  // use 78.
  EXPECT_EQ(SetTodoHandheldId(paired.stamp.recordIdLow, paired.stamp.recordIdHigh, 78), 1);
  ASSERT_EQ(FindTodoForSync(78, -1, -1, &found, &position), 1);
  EXPECT_EQ(+found.stamp.state, kSyncSynchronised);

  std::vector<std::int32_t> removed;
  InstallHooks(
      ItemLinkHooks{[&](int, std::int32_t id, std::int32_t) { removed.push_back(id); }, nullptr});
  EXPECT_EQ(DeleteTodoFromSync(78), 1);
  // The hook refers to the local vector, so it is taken out before the test ends. The check above
  // is an EXPECT, which lets the test go on to this line even when it fails.
  InstallHooks(ItemLinkHooks{});
  EXPECT_EQ(DeleteTodoFromSync(78), 0);
  EXPECT_EQ(Note(paired.stamp), "(none)");
  EXPECT_TRUE(removed.empty()) << "an item without links has none to remove";
}

TEST_F(TodoOperationsTest, AFailedReplacementKeepsTheOldItem) {
  TodoRecord paired = StampedRecord({"Old text", {2003, 4, 1}, {2003, 4, 2}, 4}, 5);
  ASSERT_EQ(AddTodoFromSync(paired, "Old text", "Old note", 5), 1);
  TodoRecord stored;
  std::int32_t position;
  ASSERT_EQ(FindTodoForSync(5, -1, -1, &stored, &position), 1);
  std::string longText(600, 'n');
  bool sawFailure = false, sawSuccess = false;
  // Fails the first file operation of the update, then the second, and so on, until an update gets
  // through. The limit of 200 stops the loop if none ever does.
  for (int nth = 1; nth < 200 && !sawSuccess; ++nth) {
    TodoRecord update = StampedRecord({"", {2003, 5, 1}, {2003, 5, 9}, 1}, 5);
    // StampedRecord made a new stamp. The update takes over the stored item's stamp, so the note
    // is still found under the same record id.
    update.stamp = paired.stamp;
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = UpdateTodoFromSync(update, longText.c_str(), "New note", 5);
    // The lookup below uses the file as well and must not run into the fault.
    DisarmFileFault();
    TodoRecord now;
    ASSERT_EQ(FindTodoForSync(5, -1, -1, &now, &position), 1) << "lost at operation " << nth;
    // The item keeps its id whether the update failed or not.
    EXPECT_EQ(+now.id, +stored.id) << nth;
    if (result == 1) {
      sawSuccess = true;
      EXPECT_EQ(+now.priority, 1);
      EXPECT_EQ(Note(paired.stamp), "New note");
    } else {
      sawFailure = true;
      // Compares the whole record, so even one changed field counts as a half-done update.
      EXPECT_EQ(std::memcmp(&now, &stored, sizeof now), 0) << "the old bytes, fault " << nth;
      EXPECT_EQ(Note(paired.stamp), "Old note") << nth;
    }
  }
  // Without a failure seen, the sweep would have shown nothing about the old item being kept.
  EXPECT_TRUE(sawFailure && sawSuccess);
  EXPECT_EQ(UpdateTodoFromSync(paired, "x", nullptr, 999), 0) << "no such handheld id";
}

TEST_F(TodoOperationsTest, AnUpdateBySyncIdMarksTheStampSynchronised) {
  TodoRecord record = StampedRecord({"Task", {2003, 4, 1}, {2003, 4, 2}}, 9);
  ASSERT_EQ(AddTodoFromSync(record, "Task", nullptr, 9), 1);
  // The record passed still carries handheld id 9, but the stored stamp ends up with 0, as checked
  // below.
  EXPECT_EQ(UpdateTodoBySyncId(record.stamp.recordIdLow, record.stamp.recordIdHigh, record,
                               "Task, changed", "A note"),
            1);
  TodoRecord stored;
  ASSERT_EQ(
      FindTodoForSync(0, record.stamp.recordIdLow, record.stamp.recordIdHigh, &stored, nullptr), 1);
  EXPECT_EQ(+stored.stamp.handheldId, 0);
  EXPECT_EQ(+stored.stamp.state, kSyncSynchronised);
  EXPECT_EQ(+stored.stamp.archived, 1);
  EXPECT_EQ(Note(record.stamp), "A note");
}

TEST_F(TodoOperationsTest, MailTasksBecomeItems) {
  // Zeroed, so the task has no completion date although it is 100 percent complete.
  MailTaskRecord task{};
  std::strcpy(task.subject, "Send the invoice");
  task.startYear = 2003, task.startMonth = 4, task.startDay = 20;
  task.dueYear = 2003, task.dueMonth = 4, task.dueDay = 18;
  task.priority = 2;
  task.percentComplete = 100;
  std::strcpy(task.body, "Invoice 2003-117");
  EXPECT_EQ(ImportMailClientTask(task), 1);
  // The result is 1 for the repeated task as well, so the count after the reload is what shows
  // that it was not stored again.
  EXPECT_EQ(ImportMailClientTask(task), 1);
  store_.ReloadTodoList();
  ASSERT_EQ(store_.Count(), 1) << "an equal task is not stored twice";
  TodoItem item;
  store_.GetTodoItemAt(&item, 0);
  EXPECT_EQ(item.startDay * 100 + item.endDay, 1818) << "due before start: start = end = due";
  EXPECT_EQ(item.completionDay * 100 + item.completionMonth, 1504) << "no completion date: today";
  // The body of the task becomes the attached note, not part of the item's text.
  EXPECT_EQ(Note(item.stamp), "Invoice 2003-117");
}

TEST_F(TodoOperationsTest, QueriesSelectByEndDateStateAndText) {
  Add({"February to March", {2003, 2, 20}, {2003, 3, 5}});
  Add({"March to April", {2003, 3, 5}, {2003, 4, 2}});
  SelectionQuery selection;
  selection.dateFilter = 1;
  selection.from = {1, 3, 2003};
  selection.to = {31, 3, 2003};
  // The second item starts on 5 March, inside the range, but ends on 2 April and is left out: the
  // end date decides.
  EXPECT_EQ(QueryTodoItems(&selection, 100, 0), 1);
  ASSERT_EQ(selection.items.size(), 1u);
  selection.dateFilter = 0;
  selection.searchText = "APRIL";
  // Each query replaces the items of the one before, so the selection can be used again.
  QueryTodoItems(&selection, 100, 0);
  ASSERT_EQ(selection.items.size(), 1u);
  selection.searchText.clear();
  QueryTodoItems(&selection, 1, 0);
  EXPECT_EQ(selection.items.size(), 1u) << "the capacity";
  QueryTodoItems(&selection, 100, 1);
  EXPECT_EQ(selection.items.size(), 2u) << "new items wait for synchronisation";
}

TEST_F(TodoOperationsTest, DayMarksCoverEveryDayOfALeapYear) {
  Add({"Year end", {2004, 12, 30}, {2005, 1, 2}});
  Add({"Spring", {2004, 3, 1}, {2004, 3, 1}});
  store_.ReloadTodoList();
  // Starts at zero, because the checks also look at days that must stay unmarked.
  PlannerDayMark marks[kPlannerYearRows] = {};
  EXPECT_EQ(MarkTodoDays(store_, 2004, marks), 0);
  // The index is the day of the year less 1. 2004 has 366 days, so 31 December is 365, and 1
  // March, day 31 + 29 + 1 = 61, is 60. The days in January 2005 belong to another year's marks.
  EXPECT_EQ(marks[365].todo, 1) << "31 December 2004";
  EXPECT_EQ(marks[364].todo, 1);
  EXPECT_EQ(marks[363].todo, 0);
  EXPECT_EQ(marks[60].todo, 1) << "1 March 2004";
  EXPECT_EQ(marks[59].todo, 0);
}

TEST_F(TodoOperationsTest, WebPagesOneADay) {
  Add({"First two days", {2003, 4, 14}, {2003, 4, 15}});
  store_.ReloadTodoList();
  ExchangeOptions options;
  options.fromDay = 14, options.fromMonth = 4, options.fromYear = 2003;
  options.toDay = 16, options.toMonth = 4, options.toYear = 2003;
  PageRecorder pages;
  EXPECT_EQ(PublishTodoPages(store_, options, pages), 1);
  // An item is written on each day it covers, so the first one appears twice. 16 April has no item
  // and still gets a page with header and footer.
  EXPECT_EQ(pages.log,
            (std::vector<std::string>{"page 0", "100 14/4 #0", "First two days", "footer", "close",
                                      "page 1", "101 15/4 #1", "First two days", "footer", "close",
                                      "page 2", "102 16/4 #2 last", "footer", "close"}));
  PageRecorder failing;
  failing.failAt = 1;
  // One page that cannot be created makes the whole call return -1, even though page 0 was
  // created.
  EXPECT_EQ(PublishTodoPages(store_, options, failing), -1);
}

TEST_F(TodoOperationsTest, DeletingCompletedItems) {
  EXPECT_EQ(DeleteCompletedTodos(), 0);
  Add({"Open", {2003, 4, 1}, {2003, 4, 2}});
  // The returned item is kept for its stamp, which finds the note before and after the item is
  // deleted.
  TodoItem done = Add({"Done", {2003, 4, 1}, {2003, 4, 2}, 1, "", 100, {2003, 4, 2}});
  AddAttachedNote(kSectionTodo, static_cast<std::uint32_t>(done.stamp.recordIdLow),
                  done.stamp.recordIdHigh, "gone with it");
  EXPECT_EQ(DeleteCompletedTodos(), 1);
  store_.ReloadTodoList();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Open"}));
  EXPECT_EQ(Note(done.stamp), "(none)");
}

}  // namespace
