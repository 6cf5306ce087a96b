// The Expenses window, its card view and its dialogs inside the test process: a plain MDI frame,
// a side bar that records what it is sent, and a database folder of the test's own.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "calendar/dialogs/tests/ui/dialog_test_support.h"
#include "platform/file_io.h"
#include "sections/expense_lists.h"
#include "sections/ui/expense_cards_pane.h"
#include "sections/ui/expense_dialog.h"
#include "sections/ui/expense_list_dialogs.h"
#include "sections/ui/expense_search.h"
#include "sections/ui/expenses_ids.h"
#include "shell/common/command_ids.h"
#include "shell/frame/tests/ui/mdi_test_host.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/report_line_callback.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"
#include "store/engine/unique_ids.h"
#include "store/sections/expense_store.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

// The fields of an expense that differ between the samples. The year, month and currency are the
// same for all and are filled in by AddFortnight.
struct Sample {
  int day, type, colour;
  const char *typeName, *amount, *account, *city, *extra1, *extra3, *extra4;
};
// Thirteen expenses in date order. The tests use their places: index 3 is the Business Meals
// entry, and the thirteenth is the one that needs a new row of cards.
const Sample kFortnight[] = {
    {7, 1, 3, "Airfare/Rail", "184.00", "Conference", "Chicago", "Boston/Chicago", "Amtrak",
     "Visa"},
    {7, 13, 0, "Taxi", "18.50", "Conference", "Chicago", "", "", ""},
    {8, 7, 3, "Lodging", "356.00", "Conference", "Chicago", "", "Hilton", "Visa"},
    {9, 2, 1, "Business Meals", "86.40", "Harbor Freight", "Boston", "Project review",
     "Legal Sea Foods", "Master Card"},
    {10, 8, 2, "Mileage", "36.00", "Supplier visit", "Worcester", "Boston/Worcester", "", ""},
    {10, 10, 4, "Parking/Tolls", "12.00", "Supplier visit", "Worcester", "", "", "Cash"},
    {14, 14, 0, "Taxi", "22.00", "Harbor Freight", "Boston", "", "", ""},
    {15, 4, 1, "Employee Meals", "14.75", "Office", "Boston", "", "Panera", "Cash"},
    {16, 11, 2, "Phone/Fax", "42.10", "Office", "Boston", "", "Sprint", "Visa"},
    {17, 9, 4, "Miscellaneous", "9.99", "Office", "Boston", "Printer paper", "Staples", "Cash"},
    {18, 6, 0, "Gas", "31.20", "Supplier visit", "Worcester", "", "Shell", "Visa"},
    {21, 5, 3, "Entertainment", "120.00", "Harbor Freight", "Boston", "Ball game", "Fenway",
     "Visa"},
    {22, 13, 1, "Transportation", "7.50", "Office", "Boston", "Subway pass", "", "Cash"},
};

// Gives each test a store, a host frame and a fixed date. Tests change the store or send window
// messages, pump the message loop, and then read the store and the controls.
class ExpensesWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDatabaseFolder(folder_.path());
    // A new expense takes its date from today, so the day has to be fixed for the results to be
    // known.
    SetFixedToday(22, 4, 2003);
    OpenUniqueIds(folder_.File("unique.fl"));
    OpenTheExpenseStore(folder_.File("expenses.fl"));
    // Created after the store is open, since the section window it will hold reads the store.
    host_.Create(kSectionExpenses, 860, 640);
    frame_ = host_.frame;
  }
  void TearDown() override {
    // The windows go first, so that none of them is left showing a store that is already closed.
    host_.Destroy();
    CloseTheExpenseStore();
    SetFixedToday(-1, -1, -1);
    SetDatabaseFolder("");
  }
  static ExpenseStore& Store() { return *TheExpenseStore(); }
  // Adds the first count samples; count must not exceed the 13 entries of the table. A failed
  // ASSERT leaves only this helper, and the calling test goes on with fewer expenses.
  void AddFortnight(int count = 13) {
    for (int i = 0; i < count; ++i) {
      const Sample& s = kFortnight[i];
      ExpenseRecord r{};
      r.year = 2003;
      r.month = 4;
      r.day = s.day;
      r.typeIndex = s.type;
      r.colour = s.colour;
      CopyFixedText(r.typeName, s.typeName);
      CopyFixedText(r.amount, s.amount);
      CopyFixedText(r.currency, "$");
      CopyFixedText(r.account, s.account);
      CopyFixedText(r.city, s.city);
      CopyFixedText(r.extra1, s.extra1);
      CopyFixedText(r.extra3, s.extra3);
      CopyFixedText(r.extra4, s.extra4);
      // Type 8, mileage, also needs a distance and a rate, and they agree with the sample's
      // amount: 120 * 0.30 = 36.00.
      if (s.type == 8) {
        CopyFixedText(r.extra2, "120");
        CopyFixedText(r.rate, "0.30");
      }
      ASSERT_EQ(Store().AddExpense(r), 1);
    }
  }
  // Opens the section and returns its window, maximised in the MDI client. Messages are pumped
  // after both steps, so the window has its final size when a test reads it.
  HWND OpenExpenses() {
    OpenSection(kSectionExpenses);
    PumpMessagesUntilIdle();
    // The handle is read from the slot after pumping, not taken from OpenSection.
    HWND window = GetSectionWindowSlot(kSectionExpenses);
    SendMessageA(Shell().mdiClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(window), 0);
    PumpMessagesUntilIdle();
    return window;
  }
  // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification that makes the dialog change its
  // fields is sent here.
  static void Choose(HWND dialog, int id, int item) {
    SendDlgItemMessageA(dialog, id, CB_SETCURSEL, item, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  }
  // Stands for the focus leaving an edit field. SetDlgItemText moves no focus, so a dialog that
  // recalculates at that moment has to be told.
  static void Leave(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  }
  // Holds up to 127 characters; GetDlgItemText cuts longer text to fit. A missing control gives an
  // empty string.
  static std::string Text(HWND dialog, int id) {
    char text[128] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }

  // Members are destroyed in reverse order, so the folder outlives the host that is declared after
  // it.
  TestFolder folder_{"expenses window"};
  MdiTestHost host_;
  HWND frame_ = nullptr;
};

TEST_F(ExpensesWindowTest, ANewMileageExpenseBecomesTheCurrentCard) {
  AddFortnight(4);
  HWND window = OpenExpenses();
  ASSERT_TRUE(window);
  // Filled inside the callback, because the total can be read only while the dialog is open.
  std::string total;
  ModalDialogDriver driver([&](HWND dialog) {
    EXPECT_EQ(Text(dialog, IDC_EXPENSE_AMOUNT), "$0.00");
    EXPECT_EQ(Text(dialog, IDC_EXPENSE_TOTAL), "Total: $0.00");
    // Choosing Mileage changes the form: the distance and rate fields are used, and the third
    // extra field is disabled.
    Choose(dialog, IDC_EXPENSE_TYPE, 8);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_EXPENSE_EXTRA3)));
    SetDlgItemTextA(dialog, IDC_EXPENSE_EXTRA1, "Boston/Worcester");
    SetDlgItemTextA(dialog, IDC_EXPENSE_EXTRA2, "120");
    SetDlgItemTextA(dialog, IDC_EXPENSE_RATE, "0.3");
    // Without this notification the rate is set but the new total has not been asked for. 120 *
    // 0.3 gives $36.00.
    Leave(dialog, IDC_EXPENSE_RATE);
    total = Text(dialog, IDC_EXPENSE_TOTAL);
    SetDlgItemTextA(dialog, IDC_EXPENSE_ACCOUNT, "Supplier visit");
    Shot(dialog, "expense_mileage");
    PressDialogButton(dialog, IDOK);
  });
  // Shift+F11 runs the new-expense dialog; the window follows the store.
  ASSERT_EQ(EditNewExpense(frame_), 1);
  PumpMessagesUntilIdle();
  // The dialog shows the currency sign, while the store keeps "36.00" and "$" in separate fields,
  // as the checks below show.
  EXPECT_EQ(total, "Total: $36.00");
  ExpenseRecord current{};
  ASSERT_EQ(Store().GetCurrentExpense(&current), 1);
  EXPECT_STREQ(current.amount, "36.00");
  EXPECT_STREQ(current.typeName, "Mileage");
  EXPECT_STREQ(current.currency, "$");
  EXPECT_EQ(+current.typeIndex, 8);
  // No date was entered, so the day is that of the fixed today, 22 April.
  EXPECT_EQ(+current.day, 22);
  // Four samples and the new one.
  EXPECT_EQ(Store().GetExpenseCount(), 5);
  // Accepting the dialog leaves a pick list file in the database folder.
  EXPECT_EQ(FileExists(folder_.File("picklist.exp")), 1);
  Shot(frame_, "expenses_new_current");
}

// The open window follows the store: an expense added, changed or deleted by other code (Home's
// editor, the bin, the type lists) shows once the message loop runs, the new one current.
TEST_F(ExpensesWindowTest, TheOpenWindowShowsWhatOtherCodeStores) {
  // Twelve cards fill four rows of three, so the next one has to start a row.
  AddFortnight(12);
  HWND window = OpenExpenses();
  HWND cards = GetDlgItem(window, IDC_EXPENSE_CARDS);
  ASSERT_EQ(GetScrollPos(cards, SB_VERT), 0);
  int low = 0, high = 0;
  GetScrollRange(cards, SB_VERT, &low, &high);
  // The upper end of the scroll range stands for the number of rows, and is compared again after
  // the add and after the delete.
  const int rowsBefore = high;

  ExpenseRecord late{};
  late.year = 2003;
  late.month = 4;
  late.day = 22;
  late.typeIndex = 13;
  CopyFixedText(late.typeName, "Transportation");
  CopyFixedText(late.amount, "7.50");
  CopyFixedText(late.currency, "$");
  ASSERT_EQ(Store().AddExpense(late), 1);
  // The window catches up when messages run, not inside AddExpense, so the range is read after
  // pumping.
  PumpMessagesUntilIdle();
  GetScrollRange(cards, SB_VERT, &low, &high);
  EXPECT_GT(high, rowsBefore) << "the 13th card takes a row of its own";
  // Rows count from 0 and cards 1 to 12 take rows 0 to 3, so the thirteenth is in row 4.
  EXPECT_EQ(GetScrollPos(cards, SB_VERT), 4) << "the new card is shown";
  Shot(frame_, "expenses_follow_store");

  ExpenseRecord current{};
  ASSERT_EQ(Store().GetCurrentExpense(&current), 1);
  // The added expense is still the current one, so this removes it, and the scroll range must
  // shrink back to its old value.
  ASSERT_EQ(Store().DeleteExpense(current.id), 1);
  PumpMessagesUntilIdle();
  GetScrollRange(cards, SB_VERT, &low, &high);
  EXPECT_EQ(high, rowsBefore);
}

TEST_F(ExpensesWindowTest, BusinessMealsShowTheirFieldsAndAnOverlongAmountIsRefused) {
  AddFortnight();
  OpenExpenses();
  // Chosen by id, taken from index 3 of the records, which is the Business Meals sample.
  Store().SelectExpenseById(Store().GetExpenseRecords()[3].id);
  ExpenseRecord meal{};
  ASSERT_EQ(Store().GetCurrentExpense(&meal), 1);
  ASSERT_EQ(+meal.typeIndex, 2);
  int refusals = 0;
  ModalDialogDriver driver([&](HWND dialog) {
    // The label controls have consecutive ids, so + 1 and + 2 reach the second and third labels.
    EXPECT_EQ(Text(dialog, IDC_EXPENSE_LABEL1 + 1), "Attendees:");
    EXPECT_EQ(Text(dialog, IDC_EXPENSE_LABEL1 + 2), "Location:");
    EXPECT_EQ(Text(dialog, IDC_EXPENSE_AMOUNT), "$86.40");
    SetDlgItemTextA(dialog, IDC_EXPENSE_EXTRA2, "J. Ortiz, M. Chen");
    Shot(dialog, "expense_business_meals");
    // Twelve digits are too long for the amount. OK must then leave the dialog open, so that the
    // user can correct the entry.
    SetDlgItemTextA(dialog, IDC_EXPENSE_AMOUNT, "$123456789012");
    PressDialogButton(dialog, IDOK);
    // A window that still exists after OK means that the entry was refused. The count must be 1:
    // the second OK, with the shorter amount, closes the dialog.
    if (IsWindow(dialog)) ++refusals;
    SetDlgItemTextA(dialog, IDC_EXPENSE_AMOUNT, "$-86.40");
    PressDialogButton(dialog, IDOK);
  });
  // The record is both input and result: the dialog starts from it and writes the accepted fields
  // back into it.
  ASSERT_TRUE(EditExpense(frame_, &meal, true));
  EXPECT_EQ(refusals, 1);
  // The currency sign is taken off but the minus stays, so negative amounts are allowed.
  EXPECT_STREQ(meal.amount, "-86.40");
  EXPECT_STREQ(meal.extra2, "J. Ortiz, M. Chen");
  // The third extra field was not edited, so it must come back unchanged.
  EXPECT_STREQ(meal.extra3, "Legal Sea Foods");
}

TEST_F(ExpensesWindowTest, OrdersSchemesPagesAndTheBasket) {
  AddFortnight();
  HWND window = OpenExpenses();
  // The selection is changed directly in the store, so the view is asked to refresh before the
  // picture is taken.
  Store().SetCurrentExpenseIndex(2);
  RefreshExpensesView();
  PumpMessagesUntilIdle();
  Shot(frame_, "expenses_by_date_blue");

  HWND sort = GetDlgItem(window, IDC_EXPENSE_SORT_LIST);
  HWND scheme = GetDlgItem(window, IDC_EXPENSE_SCHEME_LIST);
  SendMessageA(sort, CB_SETCURSEL, kExpenseByTotal, 0);
  // The combo box was set without a notification, so this message is what applies the new order.
  // The scheme below works the same way.
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_EXPENSE_SORT_LIST, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(sort));
  EXPECT_EQ(GetExpenseSortOrder(), kExpenseByTotal);
  EXPECT_EQ(Store().GetCurrentExpenseIndex(), -1) << "a new order clears the selection";
  SendMessageA(scheme, CB_SETCURSEL, 2, 0);
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_EXPENSE_SCHEME_LIST, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(scheme));
  // Index 12 is the last of the 13 cards, in the new order by total. At three cards a row it
  // stands alone in row 4.
  Store().SetCurrentExpenseIndex(12);
  RefreshExpensesView();
  PumpMessagesUntilIdle();
  Shot(frame_, "expenses_by_total_green_page2");
  HWND cards = GetDlgItem(window, IDC_EXPENSE_CARDS);
  EXPECT_EQ(GetScrollPos(cards, SB_VERT), 4) << "the 13th card alone";

  // A drop on the basket deletes without a question and selects the predecessor.
  std::int32_t before = Store().GetExpenseRecords()[11].id;
  // The command id is repeated in lParam to mark the drop. No dialog driver exists here, so a
  // question would leave the call waiting.
  EXPECT_EQ(SendMessageA(window, WM_COMMAND, IDM_EXPENSE_DELETE, IDM_EXPENSE_DELETE), 1);
  EXPECT_EQ(Store().GetExpenseCount(), 12);
  EXPECT_EQ(+Store().GetExpenseRecords()[Store().GetCurrentExpenseIndex()].id, before);

  // Close, move and size from the system menu leave the window where it is.
  SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  SendMessageA(window, WM_SYSCOMMAND, SC_MOVE, 0);
  PumpMessagesUntilIdle();  // a close they posted would have been carried out
  EXPECT_TRUE(IsWindow(window));
}

// A global, because the report hook takes a plain function pointer, which cannot carry a captured
// variable.
std::vector<std::string> g_hits;
void CollectHit(const char* line) {
  g_hits.push_back(line);
}

TEST_F(ExpensesWindowTest, SearchLinesLeadBackToTheirExpense) {
  AddFortnight();
  OpenExpenses();
  g_hits.clear();
  {
    // The hook is in place only inside these braces, so lines reported later do not reach g_hits.
    ScopedHooks<ReportLineHooks> hits{ReportLineHooks{CollectHit}};
    // Matches "Legal Sea Foods" in the third extra field, so the search ignores case and looks
    // beyond the type name.
    SearchExpenses("LEGAL SEA");
  }
  // Has to hold before g_hits[0] is used below.
  ASSERT_EQ(g_hits.size(), 1u);
  // Clears the selection, so the expense found below can only have been chosen by GoToExpenseAt.
  Store().SetCurrentExpenseIndex(-1);
  // Each search line carries the expense's position from a fixed column on. stoi skips leading
  // blanks and stops after the digits, but throws when there is no number.
  GoToExpenseAt(std::stoi(g_hits[0].substr(kExpenseSearchPositionColumn)));
  ExpenseRecord found{};
  ASSERT_EQ(Store().GetCurrentExpense(&found), 1);
  EXPECT_STREQ(found.typeName, "Business Meals");
}

TEST_F(ExpensesWindowTest, PickListAndOptionsDialogs) {
  // Both counts start at -1, so a dialog that never opened cannot pass as an empty list.
  int entries = -1, types = -1;
  {
    // The braces end this driver before the next one is created, so the two dialogs are not
    // answered by the same callback.
    ModalDialogDriver driver([&](HWND dialog) {
      SendDlgItemMessageA(dialog, IDC_PICK_FIELD, CB_SETCURSEL, kPickPaymentType, 0);
      // The entries shown depend on the field chosen, so the list is counted after this
      // notification.
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_PICK_FIELD, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_PICK_FIELD)));
      entries = static_cast<int>(SendDlgItemMessageA(dialog, IDC_PICK_ENTRIES, LB_GETCOUNT, 0, 0));
      Shot(dialog, "expense_pick_list");
      PressDialogButton(dialog, IDCANCEL);
    });
    EditPickLists(frame_);
  }
  // The number of entries offered for the payment type in a new database folder.
  EXPECT_EQ(entries, 6);
  ModalDialogDriver options([&](HWND dialog) {
    types = static_cast<int>(SendDlgItemMessageA(dialog, IDC_OPTIONS_TYPES, LB_GETCOUNT, 0, 0));
    Shot(dialog, "expenses_options");
    // Cancelled after counting, so the test changes no options.
    PressDialogButton(dialog, IDCANCEL);
  });
  ShowExpensesOptionsDialog(frame_);
  EXPECT_EQ(types, 16) << "fifteen types and the separator";
}

}  // namespace
