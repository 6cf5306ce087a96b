// Fuzz target of the expense files of a database: the first byte chooses "expenses.fl", the
// pick lists "picklist.exp" or the types "exptype.exp", the rest patches a sound file of that
// kind (ApplyFuzzPatches). The file is then read as the Expenses section reads it, its records
// sorted, searched, marked, changed and written back, without a fault.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "sections/expense_lists.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/records/planner_day_marks.h"
#include "store/sections/expense_store.h"
#include "testsupport/fuzz/fuzz_target.h"

namespace {

std::string NoText(int) {
  return "";
}

// Two expenses as the store writes them: whole records, one after the other.
std::string SoundExpenses() {
  std::string file;
  for (int i = 0; i < 2; ++i) {
    ExpenseRecord record{};
    record.used = 1;
    record.id = 101 + i;
    record.position = static_cast<std::int32_t>(file.size());
    record.typeIndex = 3 * i;
    record.day = 9 + i, record.month = 4, record.year = 2003;
    CopyFixedText(record.amount, i == 0 ? "12.50" : "-3e2");
    CopyFixedText(record.typeName, "Meals");
    file.append(reinterpret_cast<const char*>(&record), sizeof record);
  }
  return file;
}

void PaddedDate(char* buffer, std::size_t size, int day, int month, int year) {
  std::snprintf(buffer, size, "%02d.%02d.%04d", day, month, year);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& folder = FuzzFolder();
  SetDatabaseFolder(folder);
  const std::string expensesPath = JoinPath(folder, "expenses.fl");
  static const std::string sound = SoundExpenses();
  FuzzInput input(data, size);
  const int kind = input.Byte() % 3;
  if (kind == 0) {
    std::string file = sound;
    ApplyFuzzPatches(&input, &file);
    WriteFuzzFile(expensesPath, file);
    for (int order :
         {kExpenseByDate, kExpenseByTotal, kExpenseByType, kExpenseByAccount, kExpenseByColour}) {
      ExpenseStore store;
      store.OpenExpenseStore(expensesPath);
      store.SortExpenses(order);
      char text[] = "me";
      store.SearchExpenses(text, PaddedDate);
      static PlannerDayMark marks[366];
      store.MarkExpenseDays(2003, marks);
      for (int i = 0; i < store.GetExpenseCount(); ++i) {
        char line[100];
        FormatExpenseSearchLine(line, store.GetExpenseRecords()[i], PaddedDate);
        ExpenseAmountValue(store.GetExpenseRecords()[i].amount);
      }
      if (store.GetExpenseCount() > 0) store.DeleteExpense(store.GetExpenseRecords()[0].id);
      store.CloseExpenseStore();
    }
  } else if (kind == 1) {
    ExpensePickList lists{};
    SetDefaultPickLists(&lists, NoText);
    std::string file(reinterpret_cast<const char*>(&lists), sizeof lists);
    ApplyFuzzPatches(&input, &file);
    WriteFuzzFile(MakeDatabasePath("picklist.exp"), file);
    LoadPickLists(&lists, NoText);
    for (int list = 0; list < kPickListCount; ++list) {
      PickListEntries(lists, list);
      DeletePickListEntries(&lists, list, "Cash");
      AddPickListEntry(&lists, list, "Visa");
    }
    SavePickLists(lists);
  } else {
    ExpenseTypeList types{};
    SetDefaultExpenseTypes(&types, NoText);
    std::string file(reinterpret_cast<const char*>(&types), sizeof types);
    ApplyFuzzPatches(&input, &file);
    WriteFuzzFile(MakeDatabasePath("exptype.exp"), file);
    LoadExpenseTypes(&types, NoText);
    const std::vector<std::string> names = ExpenseTypeNames(types);
    std::vector<int> kept;
    for (std::size_t i = 0; i < names.size(); i += 2) kept.push_back(static_cast<int>(i));
    ExpenseTypeRemap(kept);
    for (int type = -1; type <= kExpenseTypeCapacity; ++type) GetExpenseTypeFields(type);
    SaveExpenseTypes(types);
  }
  return 0;
}
