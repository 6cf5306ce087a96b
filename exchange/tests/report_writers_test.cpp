// Every report kind's writer on a database without items: a full header, no rows (the expense
// report keeps its total row) and a body that the Reports view loads as it is.
#include <gtest/gtest.h>

#include <cstring>

#include "exchange/report_file.h"
#include "exchange/report_parameters.h"
#include "sections/expense_report.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_report.h"
#include "store/sections/expense_store.h"
#include "store/sections/tests/database_fixture.h"
#include "store/sections/tests/regional_test_texts.h"
#include "store/sections/todo_report.h"

namespace {

// Always writes the month first, so the expense report's date text does not depend on the
// machine's regional settings.
void ShortDate(char* buffer, std::size_t size, int day, int month, int year) {
  std::snprintf(buffer, size, "%d/%d/%d", month, day, year);
}

class ReportWritersTest : public DatabaseTest {
 protected:
  ReportWritersTest() : DatabaseTest("report_writers") {}
};

TEST_F(ReportWritersTest, AnEmptyDatabaseGivesEmptyReports) {
  // Opened before the loop because the expense case dereferences TheExpenseStore(), and closed
  // once the loop is done.
  OpenTheExpenseStore(folder_.File("expenses.fl"));
  const struct {
    int kind;
    int rows;
    int columns;
  } kKinds[] = {{kReportCalendar, 0, 4},
                {kReportTodo, 0, 4},
                {kReportAnniversaries, 0, 2},
                {kReportExpenses, 1, 3}};
  for (const auto& k : kKinds) {
    // Each kind starts from a zeroed header and its own defaults, so no choice made for one report
    // leaks into the next.
    ReportHeader header{};
    SetReportDefaults(k.kind, &header, 2003, 4, 15);
    char path[kReportPathSize] = "";
    ASSERT_EQ(GetReportFilePath(k.kind, path), 1);
    switch (k.kind) {
      case kReportCalendar:
        EXPECT_EQ(CalendarStore::WriteReport(path, &header, kTestTexts), 1);
        break;
      case kReportTodo: {
        TodoStore store;
        // The order matters: the store is opened, the filter set and the list reloaded under that
        // filter before the writer takes its rows from the store.
        store.OpenTodoStore(false, false, 100);
        store.SetTodoFilterAll(false);
        store.ReloadTodoList();
        EXPECT_EQ(WriteTodoReport(store, path, &header, kTestTexts), 1);
        store.CloseTodoStore();
        break;
      }
      case kReportAnniversaries:
        EXPECT_EQ(WriteAnniversaryReport(path, &header, kTestTexts), 1);
        break;
      case kReportExpenses:
        EXPECT_EQ(WriteExpenseReport(*TheExpenseStore(), path, &header, {}, ShortDate), 1);
        break;
    }
    LoadedReport report;
    // The counts are checked on the file as loaded, not on the header passed to the writer, so
    // they prove what was stored.
    ASSERT_EQ(LoadReportFile(path, &report), ReportLoad::kLoaded) << k.kind;
    EXPECT_EQ(+report.header.kind, k.kind);
    EXPECT_EQ(+report.header.rowCount, k.rows) << k.kind;
    EXPECT_EQ(report.header.columnCount, k.columns) << k.kind;
    // The loader indexes rows from the body, so this agreement shows that the written count
    // matches the lines really there.
    EXPECT_EQ(static_cast<int>(report.rows.size()), k.rows);
  }
  CloseTheExpenseStore();
}

}  // namespace
