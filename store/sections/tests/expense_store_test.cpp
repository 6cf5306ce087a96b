/*
 * Checks the expense store on real files in a temporary folder: adding, changing, deleting,
 * searching and marking days. The fixture opens the unique ids and the store anew for each test
 * and sorts by date, so the indexes expected below are places in date order. Add returns the id
 * the store gave, which the tests then use to select, update and delete. Some tests go past the
 * store to the file itself, to see what a delete leaves there, to make a write fail, or to load a
 * store that is already full.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "store/engine/fixed_text.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/unique_ids.h"
#include "store/records/planner_day_marks.h"
#include "store/sections/expense_store.h"
#include "store/sections/tests/collected_lines.h"
#include "testsupport/test_folder.h"

namespace {

ExpenseRecord Expense(int day, const char* amount, const char* type = "Gas") {
  // Zeroed first, so the id and the used mark start at 0; the store gives the id when the record
  // is added.
  ExpenseRecord record{};
  record.year = 2003;
  record.month = 4;
  record.day = day;
  CopyFixedText(record.amount, amount);
  CopyFixedText(record.typeName, type);
  CopyFixedText(record.currency, "$");
  return record;
}

void SlashDate(char* buffer, std::size_t size, int day, int month, int year) {
  // The month goes first. The closing tab does not reach the search's line, which has two blanks
  // after the date.
  std::snprintf(buffer, size, "%02d/%02d/%d\t", month, day, year);
}

class ExpenseStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ids are opened before the store, since adding an expense needs a new one.
    OpenUniqueIds(folder_.File("unique.fl"));
    store_ = &OpenTheExpenseStore(folder_.File("expenses.fl"));
    store_->SortExpenses(kExpenseByDate);
  }
  void TearDown() override {
    // The collected lines are global and would otherwise carry over into the next test.
    g_lines.clear();
    CloseTheExpenseStore();
  }
  std::int32_t Add(const ExpenseRecord& record) {
    EXPECT_EQ(store_->AddExpense(record), 1);
    ExpenseRecord added{};
    // A successful add makes the new record the current one, which is how its id is learned.
    store_->GetCurrentExpense(&added);
    return added.id;
  }

  TestFolder folder_{"expense_store"};
  ExpenseStore* store_ = nullptr;
};

TEST_F(ExpenseStoreTest, AddUpdateAndDeleteKeepTheFileAndTheSelection) {
  std::int32_t second = Add(Expense(2, "5.00"));
  std::int32_t first = Add(Expense(1, "4.00"));
  std::int32_t third = Add(Expense(3, "6.00"));
  ASSERT_EQ(store_->GetExpenseCount(), 3);
  EXPECT_EQ(store_->GetCurrentExpenseIndex(), 2) << "the new record is current in date order";
  // The file holds nothing but records of 321 bytes, without a header.
  EXPECT_EQ(ReadWholeFile(folder_.File("expenses.fl")).size(), 3u * 321);

  ExpenseRecord changed{};
  store_->SelectExpenseById(second);
  ASSERT_EQ(store_->GetCurrentExpense(&changed), 1);
  changed.day = 9;
  EXPECT_EQ(store_->UpdateExpense(second, changed), 1);
  // The days are now 1, 3 and 9, so the changed expense moves from index 1 to 2 and the selection
  // moves with it.
  EXPECT_EQ(store_->GetCurrentExpenseIndex(), 2);
  EXPECT_EQ(store_->UpdateExpense(12345, changed), 0);

  // Deleting selects the predecessor in the shown order, the new first, or nothing.
  store_->SelectExpenseById(second);
  // Read before the delete, because the list no longer holds the record afterwards.
  std::int32_t secondPosition = store_->GetExpenseRecords()[2].position;
  EXPECT_EQ(store_->DeleteExpense(second), 1);
  EXPECT_EQ(+store_->GetExpenseRecords()[store_->GetCurrentExpenseIndex()].id, third);
  ExpenseRecord deleted{};
  ASSERT_EQ(store_->ReadExpenseAt(&deleted, secondPosition), 1) << "still in the file";
  // A delete clears the used mark in place; the other fields stay, and the file does not shrink.
  EXPECT_EQ(+deleted.used, 0);
  EXPECT_EQ(+deleted.day, 9);
  EXPECT_EQ(store_->DeleteExpense(first), 1);
  // The first expense has no predecessor, so the selection falls to the new first one.
  EXPECT_EQ(store_->GetCurrentExpenseIndex(), 0);
  EXPECT_EQ(store_->DeleteExpense(third), 1);
  EXPECT_EQ(store_->GetCurrentExpenseIndex(), -1);
  EXPECT_EQ(store_->DeleteExpense(third), 0);
  EXPECT_EQ(store_->GetCurrentExpense(&deleted), 0);
  // Three records end at byte 963, so the last valid position is 642.
  EXPECT_EQ(store_->ReadExpenseAt(&deleted, 3 * 321), 0) << "beyond the end";
}

// A delete whose write fails keeps the expense, in the file and in the store, and its id.
TEST_F(ExpenseStoreTest, ADeleteThatCannotWriteKeepsTheExpenseAndItsId) {
  Add(Expense(1, "4.00"));
  const std::int32_t id = Add(Expense(2, "5.00"));
  bool sawFailure = false, sawSuccess = false;
  // Each round makes a later file operation fail, until nth exceeds the number the delete performs
  // and it succeeds. The limit of 20 ends the loop if that does not happen.
  for (int nth = 1; nth < 20 && !sawSuccess; ++nth) {
    const std::string file = ReadWholeFile(folder_.File("expenses.fl"));
    ArmFileFault(nth, FaultMode::FailOperation);
    const int result = store_->DeleteExpense(id);
    // Disarmed before the checks, which read and load files themselves and must not meet the
    // fault.
    DisarmFileFault();
    if (result == 1) {
      sawSuccess = true;
      continue;
    }
    sawFailure = true;
    // A failed write gives -1, distinct from the 0 for an id that is not there.
    EXPECT_EQ(result, -1) << "fault " << nth;
    EXPECT_EQ(ReadWholeFile(folder_.File("expenses.fl")), file) << "fault " << nth;
    EXPECT_EQ(store_->GetExpenseCount(), 2) << "fault " << nth;
    store_->LoadExpenses();  // what a reload finds
    ASSERT_EQ(store_->GetExpenseCount(), 2) << "fault " << nth;
    // An id released too early could be handed out again here, while its expense still exists.
    EXPECT_NE(AllocateUniqueId(), id) << "the id is still taken, fault " << nth;
  }
  // Both outcomes must have occurred; without a failing round the checks in the loop would not
  // have run.
  EXPECT_TRUE(sawFailure && sawSuccess);
  store_->LoadExpenses();
  EXPECT_EQ(store_->GetExpenseCount(), 1);
}

TEST_F(ExpenseStoreTest, The2001stAddIsRefused) {
  // The full store is written as a file and loaded, which spares one add for every record.
  std::vector<ExpenseRecord> full(kExpenseCapacity, Expense(1, "1.00"));
  for (int i = 0; i < kExpenseCapacity; ++i) {
    // Without the used mark the records would count as deleted.
    full[i].used = 1;
    full[i].id = 100000 + i;
  }
  WriteWholeFile(folder_.File("expenses.fl"),
                 std::string(reinterpret_cast<const char*>(full.data()), full.size() * 321));
  store_->LoadExpenses();
  ASSERT_EQ(store_->GetExpenseCount(), kExpenseCapacity);
  EXPECT_EQ(store_->AddExpense(Expense(2, "2.00")), 0);
  EXPECT_EQ(store_->GetExpenseCount(), kExpenseCapacity);
  EXPECT_FALSE(store_->IsCut());
}

TEST_F(ExpenseStoreTest, SearchIsBlindToCaseAndPutsThePositionAtColumn85) {
  Add(Expense(1, "12.50", "Gas"));
  Add(Expense(2, "3.00", "Taxi"));
  g_lines.clear();
  // An array and not a literal, because the search turns the text to lower case in the caller's
  // buffer.
  char text[] = "GAS";
  {
    ScopedHooks<ReportLineHooks> lines{ReportLineHooks{CollectLine}};
    EXPECT_EQ(store_->SearchExpenses(text, SlashDate), 1);
  }
  EXPECT_STREQ(text, "gas");
  ASSERT_EQ(g_lines.size(), 1u);
  const std::string& line = g_lines[0];
  EXPECT_EQ(line.substr(0, 22), "04/01/2003  $12.50 Gas");
  // From the end of the text at column 22 there are only blanks up to the position at column 85.
  EXPECT_EQ(line.find_first_not_of(' ', 22), 85u);
  EXPECT_EQ(line.substr(85), "0") << "the first record appended";
}

TEST_F(ExpenseStoreTest, MarksEveryDayOfALeapYearIncluding31December) {
  ExpenseRecord last = Expense(31, "1.00");
  last.year = 2004;
  last.month = 12;
  Add(last);
  ExpenseRecord first = last;
  first.month = 1;
  first.day = 1;
  Add(first);
  PlannerDayMark marks[kPlannerYearRows]{};
  EXPECT_EQ(store_->MarkExpenseDays(2004, marks), 2);
  EXPECT_EQ(marks[0].expenses, 1);
  // 2004 has 366 days, so 31 December is row 365. Counted as an ordinary year it would land in row
  // 364, which must stay empty.
  EXPECT_EQ(marks[365].expenses, 1);
  EXPECT_EQ(marks[364].expenses, 0);
}

}  // namespace
