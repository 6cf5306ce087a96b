// Crash sweep over "expenses.fl": an expense added, a second one added, the first changed and
// deleted, then the store closed (which writes the file packed). After a crash (or a power
// loss) at any file operation the next start reads every expense of before the step or of
// after it, each record whole; and an expense added then, on the file as the crash left it,
// lands whole after them.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "platform/fatal.h"
#include "platform/file_io.h"
#include "store/engine/fixed_text.h"
#include "store/engine/unique_ids.h"
#include "store/sections/expense_store.h"
#include "testsupport/step_sweep.h"

namespace {

ExpenseRecord Expense(int day, const char* amount, const char* type) {
  ExpenseRecord record{};
  record.used = 1;
  record.day = day, record.month = 4, record.year = 2003;
  CopyFixedText(record.amount, amount);
  CopyFixedText(record.typeName, type);
  return record;
}

std::string Path(const std::string& folder) {
  return JoinPath(folder, "expenses.fl");
}

// The expenses a new store reads, each as its whole record but for its position. An add cut
// short leaves a partial record at the end, which the start's damage check names for repair;
// the store reads the whole records before it, and a later add takes the part's place.
std::string ReadExpenses(const std::string& folder) {
  ExpenseStore store;
  store.OpenExpenseStore(Path(folder));
  std::string state;
  for (int i = 0; i < store.GetExpenseCount(); ++i) {
    ExpenseRecord record = store.GetExpenseRecords()[i];
    record.position = 0;  // a packed file moves them
    char line[160];
    std::snprintf(line, sizeof line, "%d %d.%d %s %s %s\n", record.id, record.day, record.month,
                  record.amount, record.typeName, record.remark);
    state += line;
  }
  store.CloseExpenseStore();
  return state;
}

// A store opened on the file as the crash left it (the user declined the repair of a partial
// record) takes one more expense: the next start reads every expense it read before and the new
// one, and the file holds whole records only.
void AddAfterTheCrash(const std::string& folder) {
  const std::string before = ReadExpenses(folder);
  OpenUniqueIds(JoinPath(folder, "unique.fl"));
  {
    ExpenseStore store;
    store.OpenExpenseStore(Path(folder));
    ASSERT_EQ(store.AddExpense(Expense(10, "3.20", "Taxi")), 1);
  }
  const std::string after = ReadExpenses(folder);
  std::istringstream lines(before);
  for (std::string line; std::getline(lines, line);)
    EXPECT_NE(after.find(line + "\n"), std::string::npos) << line << " lost; found:\n" << after;
  EXPECT_NE(after.find(" 10.4 3.20 Taxi \n"), std::string::npos) << after;
  EXPECT_EQ(GetFileLengthByName(Path(folder)) % static_cast<std::int32_t>(sizeof(ExpenseRecord)),
            0);
}

ExpenseStore* g_store = nullptr;

TEST(ExpenseFileCrash, EveryExpenseIsWholeOrAbsentAfterACrash) {
  ScopedHooks fatal(kFatalExitThrows);
  for (CrashModel model : {CrashModel::kProcessTornWrites, CrashModel::kPowerLoss}) {
    StepSweep sweep;
    sweep.name = "expenses";
    sweep.maxPoints = 80;
    sweep.model = model;
    sweep.start = [](const std::string& folder) {
      OpenUniqueIds(JoinPath(folder, "unique.fl"));
      g_store = &OpenTheExpenseStore(Path(folder));
    };
    auto add = [](const char* amount, const char* type) {
      return [amount, type](const std::string&) {
        return g_store->AddExpense(Expense(9, amount, type)) == 1;
      };
    };
    sweep.steps = {
        add("12.50", "Meals"),
        add("80.00", "Hotel"),
        [](const std::string&) {
          ExpenseRecord record{};
          g_store->SelectExpenseById(g_store->GetExpenseRecords()[0].id);
          if (g_store->GetCurrentExpense(&record) != 1) return false;
          CopyFixedText(record.remark, "with the team, receipt kept");
          CopyFixedText(record.amount, "14.75");
          return g_store->UpdateExpense(record.id, record) == 1;
        },
        [](const std::string&) {
          return g_store->DeleteExpense(g_store->GetExpenseRecords()[1].id) == 1;
        },
        [](const std::string&) { return g_store->CloseExpenseStore(); },
    };
    sweep.state = ReadExpenses;
    sweep.goesOn = AddAfterTheCrash;
    sweep.drop = [] {
      CloseTheExpenseStore();
      g_store = nullptr;
    };
    EXPECT_GE(SweepSteps(sweep).crashPoints, 20);
  }
}

}  // namespace
