/*
 * Checks the expense report against a real store in a test folder: expenses are added, a header
 * with a date range and a type selection goes to the writer, and the text after the header in the
 * file is compared in full. The writer also fills in the caller's header, so title and row count
 * can be read from there as well as from the file. Further tests cover the totals per type and the
 * text form of the type selection. The fixture opens the store before each test and closes it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "sections/expense_report.h"
#include "store/engine/dates.h"
#include "store/engine/fixed_text.h"
#include "store/engine/unique_ids.h"
#include "store/sections/expense_store.h"
#include "store/sections/report_file.h"
#include "testsupport/test_folder.h"

namespace {

void SlashDate(char* buffer, std::size_t size, int day, int month, int year) {
  std::snprintf(buffer, size, "%d/%d/%d", month, day, year);
}

// Month comes before day here. The type is given twice because the report selects by typeIndex,
// while its rows print typeName.
ExpenseRecord Expense(int month, int day, const char* amount, int type, const char* typeName) {
  ExpenseRecord record{};
  record.year = 2003;
  record.month = month;
  record.day = day;
  record.typeIndex = type;
  CopyFixedText(record.amount, amount);
  CopyFixedText(record.typeName, typeName);
  return record;
}

const std::vector<std::string> kTypes = {"Cash Advance", "Airfare/Rail", "Business Meals", "Gas"};

class ExpenseReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenUniqueIds(folder_.File("unique.fl"));
    store_ = &OpenTheExpenseStore(folder_.File("expenses.fl"));
  }
  // The sort order outlives the store: the next test starts with the default again.
  void TearDown() override {
    store_->SortExpenses(kExpenseByDate);
    CloseTheExpenseStore();
  }
  // The store assigns the id and makes the new expense the current one, which is how the id is
  // read back.
  std::int32_t Add(const ExpenseRecord& record) {
    EXPECT_EQ(store_->AddExpense(record), 1);
    ExpenseRecord added{};
    store_->GetCurrentExpense(&added);
    return added.id;
  }
  ReportHeader March(int type) {
    ReportHeader header{};
    header.fromYear = header.toYear = 2003;
    header.fromMonth = header.toMonth = 3;
    header.fromDay = 1;
    header.toDay = 31;
    SetExpenseReportType(&header, type);
    return header;
  }
  int Write(ReportHeader* header) {
    return WriteExpenseReport(*store_, Path(), header, kTypes, SlashDate);
  }
  std::string Path() const { return folder_.File("expanse.rpt"); }
  // substr throws when the file is shorter than the header, so a report must have been written
  // first.
  std::string Body() const { return ReadWholeFile(Path()).substr(kReportHeaderBytes); }

  TestFolder folder_{"expense_report"};
  ExpenseStore* store_ = nullptr;
};

// Follows the amount in each expense row, whatever the amount's length; the total row has none.
const std::string kPad(47, ' ');

TEST_F(ExpenseReportTest, AllTypesOfMarchInDateOrderAndTheTotalRow) {
  // By total, these three expenses stand in another order than by date, so the expected body
  // proves that the report does its own ordering.
  store_->SortExpenses(kExpenseByTotal);
  Add(Expense(3, 20, "2.50", 3, "Gas"));
  Add(Expense(4, 1, "99.00", 3, "Gas"));  // after the range
  std::int32_t chosen = Add(Expense(3, 5, "10.00", 2, "Business Meals"));
  std::vector<std::int32_t> order;
  for (int i = 0; i < store_->GetExpenseCount(); ++i) {
    std::int32_t id = store_->GetExpenseRecords()[i].id;
    order.push_back(id);
  }
  int current = store_->GetCurrentExpenseIndex();

  ReportHeader header = March(-1);
  ASSERT_EQ(Write(&header), 1);
  EXPECT_EQ(Body(), "3/5/2003\tBusiness Meals\t10.00" + kPad + "\r\n" + "3/20/2003\tGas\t2.50" +
                        kPad + "\r\n" + " \t \tTotal: 12.50\r\n");
  ReportHeader stored;
  std::memcpy(&stored, ReadWholeFile(Path()).data(), sizeof stored);
  // The count includes the total row: two expenses in March plus one. The unary plus passes a copy
  // of the value, since EXPECT_EQ takes its arguments by reference.
  EXPECT_EQ(+stored.rowCount, 3);
  EXPECT_EQ(+stored.kind, kReportExpenses);
  EXPECT_EQ(stored.columnCount, 3);
  EXPECT_STREQ(stored.title, "All Expenses [3/1/2003-3/31/2003]");
  EXPECT_STREQ(stored.columnTitles[2], "Amount");
  EXPECT_EQ(+stored.columnWidths[0], 10);

  // The store keeps its order and its current expense.
  EXPECT_EQ(GetExpenseSortOrder(), kExpenseByTotal);
  for (int i = 0; i < store_->GetExpenseCount(); ++i)
    EXPECT_EQ(+store_->GetExpenseRecords()[i].id, order[i]);
  EXPECT_EQ(store_->GetCurrentExpenseIndex(), current);
  ExpenseRecord record{};
  store_->GetCurrentExpense(&record);
  EXPECT_EQ(+record.id, chosen);
}

TEST_F(ExpenseReportTest, OneTypeAnEmptyRangeAndBadSelections) {
  // A tab separates the columns, so the one inside this name is written as a space. The title
  // takes its name from kTypes instead.
  Add(Expense(3, 1, "1.25", 3, "Ga\ts"));
  Add(Expense(3, 31, "2.00", 3, "Gas"));
  Add(Expense(3, 15, "7.00", 2, "Business Meals"));
  ReportHeader header = March(3);
  ASSERT_EQ(Write(&header), 1);
  EXPECT_STREQ(header.title, "Gas [3/1/2003-3/31/2003]");
  EXPECT_EQ(+header.rowCount, 3);  // both ends of the range count
  EXPECT_EQ(Body(), "3/1/2003\tGa s\t1.25" + kPad + "\r\n" + "3/31/2003\tGas\t2.00" + kPad +
                        "\r\n" + " \t \tTotal: 3.25\r\n");

  header = March(1);
  ASSERT_EQ(Write(&header), 1);
  EXPECT_EQ(+header.rowCount, 1);  // only the total row
  EXPECT_EQ(Body(), " \t \tTotal: 0.00\r\n");

  // No entry of kTypes has index 50: the writer returns 0 and leaves the existing file as it was.
  header = March(50);
  WriteWholeFile(Path(), "old");
  EXPECT_EQ(Write(&header), 0);
  EXPECT_EQ(ReadWholeFile(Path()), "old");

  header = March(-1);
  EXPECT_EQ(WriteExpenseReport(*store_, folder_.File("missing/x.rpt"), &header, kTypes, SlashDate),
            kReportFailed);
}

TEST_F(ExpenseReportTest, TotalsPerTypeOverARangeIncludingBothEnds) {
  Add(Expense(3, 1, "10.00", 3, "Gas"));
  Add(Expense(3, 31, "2.50", 3, "Gas"));
  Add(Expense(4, 1, "5.00", 2, "Business Meals"));
  Add(Expense(3, 2, "4.00", 77, "Lost type"));  // no type of the list
  // A default range sets no limits, so 1 April counts: 10.00 + 2.50 + 5.00 = 17.50. The 4.00 of
  // type 77 stays out of the overall sum too.
  ExpenseTotals all = ComputeExpenseTotals(*store_, {});
  EXPECT_DOUBLE_EQ(all.byType[3], 12.5);
  EXPECT_DOUBLE_EQ(all.byType[2], 5.0);
  EXPECT_DOUBLE_EQ(all.all, 17.5);
  ExpenseDayRange march{true, GetDayIndex(2003, 3, 1), GetDayIndex(2003, 3, 31)};
  ExpenseTotals inMarch = ComputeExpenseTotals(*store_, march);
  EXPECT_DOUBLE_EQ(inMarch.byType[3], 12.5);
  EXPECT_DOUBLE_EQ(inMarch.byType[2], 0.0);
  EXPECT_EQ(ExpensesOfType(*store_, 3, march).size(), 2u);
  EXPECT_EQ(ExpensesOfType(*store_, 2, march).size(), 0u);
}

TEST(ExpenseReportTypeTest, TheSelectionTextReadsBack) {
  ReportHeader header{};
  EXPECT_EQ(GetExpenseReportType(header), -1);  // empty: every type
  // The same header is reused, so each selection has to replace the text of the one before
  // completely.
  for (int type : {-1, 0, 14, 49}) {
    SetExpenseReportType(&header, type);
    EXPECT_EQ(GetExpenseReportType(header), type);
  }
}

}  // namespace
