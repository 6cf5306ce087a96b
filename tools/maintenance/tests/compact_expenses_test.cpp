/*
 * Runs CompactExpenses on small hand-made expense files and compares the bytes left on disk. Each
 * record carries a day that tells its original place, so the tests can see which records survived
 * after their ids were replaced. The last test repeats the run with a file fault one step later
 * each time.
 */
#include "tools/maintenance/compact_expenses.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "platform/file_io.h"
#include "store/engine/unique_ids.h"
#include "store/sections/expense_store.h"
#include "testsupport/test_folder.h"

namespace {

// Record n, counted from 0, gets id 100 + n and day n + 1, so {1, 0, 1} gives days 1, 2, 3 with
// the second record deleted.
std::string Expenses(const std::vector<int>& usedBytes) {
  std::string bytes;
  int n = 0;
  for (int used : usedBytes) {
    ExpenseRecord record{};
    record.used = static_cast<std::uint8_t>(used);
    record.id = 100 + n;
    record.day = ++n;
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
  }
  return bytes;
}

std::vector<ExpenseRecord> Records(const std::string& bytes) {
  std::vector<ExpenseRecord> records(bytes.size() / sizeof(ExpenseRecord));
  std::memcpy(records.data(), bytes.data(), records.size() * sizeof(ExpenseRecord));
  return records;
}

class CompactExpensesTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenUniqueIds(folder_.File("unique.fl")); }
  // Disarming here keeps a fault left armed by a test that ended early from reaching the next one.
  void TearDown() override { DisarmFileFault(); }
  std::string Path() { return folder_.File("expenses.fl"); }
  TestFolder folder_;
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};

}  // namespace

TEST_F(CompactExpensesTest, DeletedRecordsGoAndTheRestGetConsecutiveIds) {
  WriteWholeFile(Path(), Expenses({1, 0, 1, 0, 1}) + "partial");
  ASSERT_EQ(CompactExpenses(folder_.path()), 1);
  std::string bytes = ReadWholeFile(Path());
  // Three records of 321 bytes remain; the trailing "partial", shorter than a record, is gone.
  ASSERT_EQ(bytes.size(), 963u);
  std::vector<ExpenseRecord> records = Records(bytes);
  EXPECT_EQ(+records[0].day, 1);
  EXPECT_EQ(+records[1].day, 3);
  EXPECT_EQ(+records[2].day, 5);
  EXPECT_EQ(+records[0].id, 0);
  EXPECT_EQ(+records[1].id, 1);
  EXPECT_EQ(+records[2].id, 2);
}

TEST_F(CompactExpensesTest, AMissingFileStaysMissing) {
  EXPECT_EQ(CompactExpenses(folder_.path()), -1);
  EXPECT_NE(FileExists(Path()), 1);
}

TEST_F(CompactExpensesTest, AFailureAtAnyStepLeavesTheOldFile) {
  std::string old = Expenses({1, 0, 1});
  int failures = 0;
  for (int nth = 1; nth < 60; ++nth) {
    // The old file is put back each round, because a round that succeeded has left a compacted
    // one.
    WriteWholeFile(Path(), old);
    ArmFileFault(nth, FaultMode::FailOperation);
    int result = CompactExpenses(folder_.path());
    bool fired = FileFaultFired();
    DisarmFileFault();
    // A fault that did not fire means the run has fewer than nth file steps, so every step has
    // been tried.
    if (!fired) break;
    std::string now = ReadWholeFile(Path());
    if (result == -1) {
      ++failures;
      EXPECT_EQ(now, old) << nth;
    } else {
      EXPECT_EQ(now.size(), 2 * sizeof(ExpenseRecord)) << nth;
    }
  }
  // Guards against a sweep that passes without having made the compaction fail.
  EXPECT_GT(failures, 3);
}
