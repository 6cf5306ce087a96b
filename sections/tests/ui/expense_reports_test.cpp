// "Total & type", its list of one type and "Expense Report" in the test process, on an expense
// store of the test's own (pictures saved as NAME.bmp in ORVANE_SHOT_DIR when set).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "calendar/dialogs/tests/ui/dialog_test_support.h"
#include "exchange/report_file.h"
#include "sections/expense_report.h"
#include "sections/ui/expense_reports.h"
#include "sections/ui/expenses_ids.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/today.h"
#include "store/engine/unique_ids.h"
#include "store/sections/expense_store.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// Selects a list entry as a click would. LB_SETCURSEL alone sends no LBN_SELCHANGE, and the
// dialogs act on that notification.
void Select(HWND dialog, int id, int item) {
  SendDlgItemMessageA(dialog, id, LB_SETCURSEL, item, 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

class ExpenseReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder comes first, so that the files opened below and the report written later stay in
    // the test's own folder.
    SetDatabaseFolder(folder_.path());
    SetFixedToday(22, 4, 2003);
    // Opened before the store because new expenses are given ids.
    OpenUniqueIds(folder_.File("unique.fl"));
    OpenTheExpenseStore(folder_.File("expenses.fl"));
    Shell().instance = GetModuleHandleA(nullptr);
    // The shell's shared state is filled in by hand, because no main window runs here to create
    // the font. TearDown deletes it and clears the handle, so no stale handle remains for the next
    // test.
    Shell().fonts.small9 =
        CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, "Small Fonts");
    owner_ = CreateWindowA("STATIC", "Orvane", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                           nullptr, nullptr, Shell().instance, nullptr);
    // Two expenses in March and one in April, two of them Gas. The totals and the report below are
    // sums over these three.
    Add(3, 20, "2.50", 6, "Gas");
    meal_ = Add(3, 5, "10.00", 2, "Business Meals");
    Add(4, 2, "7.25", 6, "Gas");
  }
  // The owner window goes before the font, and the store is closed before the database folder is
  // reset.
  void TearDown() override {
    DestroyWindow(owner_);
    DeleteObject(Shell().fonts.small9);
    Shell().fonts.small9 = nullptr;
    CloseTheExpenseStore();
    SetFixedToday(-1, -1, -1);
    SetDatabaseFolder("");
  }
  // Adds an expense of 2003 and returns its id. The record passed in stays as it was; the id is
  // read back from the store, where the added expense has become the current one.
  std::int32_t Add(int month, int day, const char* amount, int type, const char* name) {
    ExpenseRecord record{};
    record.year = 2003;
    record.month = month;
    record.day = day;
    record.typeIndex = type;
    CopyFixedText(record.amount, amount);
    CopyFixedText(record.typeName, name);
    CopyFixedText(record.currency, "$");
    CopyFixedText(record.city, "Boston");
    EXPECT_EQ(TheExpenseStore()->AddExpense(record), 1);
    ExpenseRecord added{};
    TheExpenseStore()->GetCurrentExpense(&added);
    return added.id;
  }

  TestFolder folder_{"expense_reports"};
  HWND owner_ = nullptr;
  std::int32_t meal_ = -1;
};

TEST_F(ExpenseReportsTest, TotalsOpenTheListOfATypeAndGoToAnExpense) {
  // Starts with nothing selected.
  TheExpenseStore()->SetCurrentExpenseIndex(-1);
  std::string sum;
  int listed = 0;
  ExpenseRecord first{};  // the list's item, read at the file position it names
  bool zeroOpenedNothing = false;
  // Drivers can be nested: this one works the totals dialog, and the one inside it works the list
  // that the totals dialog opens. Each must exist before the call that opens its dialog, which
  // blocks until the dialog closes.
  ModalDialogDriver totals([&](HWND dialog) {
    char text[64] = "";
    GetDlgItemTextA(dialog, IDC_TOTALS_SUM, text, sizeof text);
    // Copied out while the dialog exists, since its controls are gone once ShowExpenseTotals
    // returns.
    sum = text;
    Shot(dialog, "expense_totals");
    Select(dialog, IDC_TOTALS_LIST, 0);  // "Cash Advance": nothing spent, nothing opens
    // A modal dialog disables its owner, so if this dialog is still the enabled one, the selection
    // opened nothing.
    zeroOpenedNothing = FindEnabledThreadDialog() == dialog;
    ModalDialogDriver ofType([&](HWND list) {
      listed = static_cast<int>(SendDlgItemMessageA(list, IDC_OF_TYPE_LIST, LB_GETCOUNT, 0, 0));
      char position[32] = "";
      SendDlgItemMessageA(list, IDC_OF_TYPE_LIST, LB_GETTEXT, 0,
                          reinterpret_cast<LPARAM>(position));
      // The entry's text begins with a number, which atoi reads up to the first other character.
      // Reading the record at that position shows that the list points at the right expense.
      TheExpenseStore()->ReadExpenseAt(&first, std::atoi(position));
      Shot(list, "expense_totals_of_type");
      PressDialogButton(list, IDC_OF_TYPE_GO_TO);
    });
    Select(dialog, IDC_TOTALS_LIST, 2);  // "Business Meals"
  });
  EXPECT_EQ(ShowExpenseTotals(owner_), 1);
  // 2.50 + 10.00 + 7.25 = 19.75, over both months.
  EXPECT_EQ(sum, "Total: 19.75");
  EXPECT_TRUE(zeroOpenedNothing);
  EXPECT_EQ(listed, 1);
  // The one Business Meals expense, whose id SetUp kept.
  EXPECT_EQ(+first.id, meal_);
}

TEST_F(ExpenseReportsTest, TheReportDialogWritesTheChosenRangeAndType) {
  ReportHeader header{};
  header.fromYear = header.toYear = 2003;
  header.fromMonth = header.toMonth = 3;
  header.fromDay = 1;
  header.toDay = 31;
  // Asks for one type at first, so the dialog should open with row 6 selected and "all" unticked.
  SetExpenseReportType(&header, 6);
  // Both flags start at the value that would fail, so a dialog that never opened is noticed.
  bool typeSelected = false, allTicked = true;
  ModalDialogDriver dialog([&](HWND report) {
    typeSelected = SendDlgItemMessageA(report, IDC_EXPREP_TYPES, LB_GETCURSEL, 0, 0) == 6;
    allTicked = IsDlgButtonChecked(report, IDC_EXPREP_ALL) == BST_CHECKED;
    Shot(report, "expense_report_dialog");
    // CheckDlgButton changes the tick without a notification, so the click's WM_COMMAND follows by
    // hand.
    CheckDlgButton(report, IDC_EXPREP_ALL, BST_CHECKED);
    SendMessageA(report, WM_COMMAND, IDC_EXPREP_ALL, 0);
    PressDialogButton(report, IDC_EXPREP_MAKE);
  });
  EXPECT_EQ(ShowExpenseReport(owner_, &header), 1);
  EXPECT_TRUE(typeSelected);
  EXPECT_FALSE(allTicked);
  // The dialog writes the choice back into the caller's header: type 6 has become -1, which stands
  // for all types.
  EXPECT_EQ(GetExpenseReportType(header), -1);
  // Two March expenses and the total line. The April one lies outside the range from 1 to 31
  // March.
  EXPECT_EQ(+header.rowCount, 3);
  LoadedReport report;
  ASSERT_EQ(LoadReportFile(folder_.File("expanse.rpt"), &report), ReportLoad::kLoaded);
  // Rows count from 0, so row 2 is the total: 2.50 + 10.00 = 12.50.
  EXPECT_EQ(report.Row(2), " \t \tTotal: 12.50");

  // Cancelling is reported as 0, where making the report gave 1.
  ModalDialogDriver cancel([](HWND report) { PressDialogButton(report, IDCANCEL); });
  EXPECT_EQ(ShowExpenseReport(owner_, &header), 0);
}

}  // namespace
