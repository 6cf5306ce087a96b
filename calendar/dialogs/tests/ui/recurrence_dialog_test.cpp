// The recurrence dialog on record copies: from the appointment dialog and on its own.
#include "calendar/dialogs/ui/recurrence_dialog.h"

#include <cstring>
#include <utility>

#include "calendar/dialogs/tests/ui/dialog_test_support.h"
#include "calendar/dialogs/ui/item_dialog_ids.h"
#include "store/sections/recurrence_dates.h"

namespace {

// Each test hands a record copy to ShowRecurrenceDialog and reads the record back afterwards. That
// call returns only once the dialog has closed, so the driver with its steps has to exist before
// it.
class RecurrenceDialogTest : public ItemDialogTest {
 protected:
  // The 31st matters: month steps from 31 January can name a day that does not exist, which the
  // "For" test relies on.
  AppointmentRecord Single() {
    AppointmentRecord record{};
    record.rule = kNoRecurrence;
    record.day = 31, record.month = 1, record.year = 2003;
    return record;
  }
  // Unit indexes as the tests use them: 0 days, 1 weeks, 2 months. CB_SETCURSEL sends no
  // notification, so CBN_SELCHANGE is sent by hand. The count goes in last, when the unit is
  // already set.
  void ChooseFor(HWND dialog, const char* count, int unit) {
    Notify(dialog, IDC_RECUR_FOR, BN_CLICKED);
    SendDlgItemMessageA(dialog, IDC_RECUR_FOR_UNIT, CB_SETCURSEL, unit, 0);
    Notify(dialog, IDC_RECUR_FOR_UNIT, CBN_SELCHANGE);
    SetDlgItemTextA(dialog, IDC_RECUR_FOR_COUNT, count);  // sends EN_CHANGE
  }
};

TEST_F(RecurrenceDialogTest, FromTheEditorANewRuleStartsOffAndUntickedGivesNoRecurrence) {
  AppointmentRecord record = Single();
  // Each flag starts at the opposite of its expected value, so a driver that never ran fails the
  // test.
  bool setChecked = true, kindsEnabled = true, okEnabled = false;
  ModalDialogDriver driver([&](HWND dialog) {
    setChecked = IsDlgButtonChecked(dialog, IDC_RECUR_SET) == BST_CHECKED;
    kindsEnabled = Enabled(dialog, IDC_RECUR_DAILY) || Enabled(dialog, IDC_RECUR_FROM);
    okEnabled = Enabled(dialog, IDOK);
    Shot(dialog, "recurring_from_editor_new");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowRecurrenceDialog(nullptr, true, &record, 31, 1, 2003, true), 1);
  EXPECT_FALSE(setChecked);
  EXPECT_FALSE(kindsEnabled);
  EXPECT_TRUE(okEnabled);
  EXPECT_EQ(record.rule.kind, kRecurNone);
}

TEST_F(RecurrenceDialogTest, OkChecksTheRangeAndTheDaysAndForKeepsAnImpossibleEnd) {
  AppointmentRecord record = Single();
  bool refusedRange = false, refusedDays = false, staysAfterFor = false;
  std::string endAfterMonths, endAfterWeeks, units, startText;
  ModalDialogDriver driver([&](HWND dialog) {
    startText = ItemText(dialog, IDC_RECUR_FROM_DATE);
    CheckDlgButton(dialog, IDC_RECUR_SET, BST_CHECKED);
    Notify(dialog, IDC_RECUR_SET, BN_CLICKED);
    // A refusal is a message plus a dialog that is still open, hence the IsWindow check. The range
    // still starts and ends on 31 January here.
    refusedRange = ClickExpectingMessage(dialog, IDOK) && IsWindow(dialog);
    ChooseFor(dialog, "3", 2);  // 3 Month(s) from 31 January: 31 February fails
    endAfterMonths = ItemText(dialog, IDC_RECUR_TO_DATE);
    char unit[32] = {};
    SendDlgItemMessageA(dialog, IDC_RECUR_FOR_UNIT, CB_GETLBTEXT, 2,
                        reinterpret_cast<LPARAM>(unit));
    units = unit;
    // The failed month step left the end on the start date, so OK refuses the same empty range
    // again.
    staysAfterFor = ClickExpectingMessage(dialog, IDOK);
    ChooseFor(dialog, "2", 1);  // 2 Week(s): 14 February
    endAfterWeeks = ItemText(dialog, IDC_RECUR_TO_DATE);
    Shot(dialog, "recurring_weekly_for");
    refusedDays = ClickExpectingMessage(dialog, IDOK);
    // The weekday boxes have consecutive ids from Monday, so + 3 is Thursday. They become bits 0
    // and 3 of the mask, 0b1001.
    CheckDlgButton(dialog, IDC_RECUR_MONDAY, BST_CHECKED);
    CheckDlgButton(dialog, IDC_RECUR_MONDAY + 3, BST_CHECKED);
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowRecurrenceDialog(nullptr, true, &record, 31, 1, 2003, true), 1);
  EXPECT_TRUE(refusedRange) << "start = end: 1077";
  EXPECT_TRUE(staysAfterFor) << "the end stayed on the start";
  EXPECT_EQ(endAfterMonths, startText);
  EXPECT_EQ(units, "Month(s)");
  EXPECT_NE(endAfterWeeks, endAfterMonths);
  EXPECT_TRUE(refusedDays) << "weekly without a weekday: 2423";
  EXPECT_EQ(record.rule.kind, kRecurWeekly);
  // The unary plus passes a temporary value to the macro instead of a reference to the record's
  // field.
  EXPECT_EQ(+record.rule.dayMask, 0b1001);
  EXPECT_EQ(record.rule.interval, 1);
  EXPECT_EQ(record.rule.weekends, 1);
  // Two weeks are 14 days: 31 January + 14 is 14 February.
  EXPECT_EQ(+record.rule.lastDay, 14);
  EXPECT_EQ(+record.rule.lastMonth, 2);
  EXPECT_EQ(+record.rule.firstDay, 31);
}

TEST_F(RecurrenceDialogTest, WeeksOfTheMonthSetTheirBitsAndAMonthNeedsADay) {
  AppointmentRecord record = Single();
  bool refusedNoDay = false;
  ModalDialogDriver driver([&](HWND dialog) {
    CheckDlgButton(dialog, IDC_RECUR_SET, BST_CHECKED);
    Notify(dialog, IDC_RECUR_SET, BN_CLICKED);
    // Six days from 31 January end on 6 February, a valid range, so the refusal below can only
    // concern the missing date.
    ChooseFor(dialog, "6", 0);
    Notify(dialog, IDC_RECUR_MONTHLY_DATES, BN_CLICKED);
    refusedNoDay = ClickExpectingMessage(dialog, IDOK);
    // A blank cell of the grid does not stay selected.
    SendDlgItemMessageA(dialog, IDC_RECUR_DAY_GRID, LB_SETSEL, TRUE, 19);
    // LB_SETSEL does not notify the dialog. This message lets its handler run and drop the
    // selection of the blank cell.
    Notify(dialog, IDC_RECUR_DAY_GRID, LBN_SELCHANGE);
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_RECUR_DAY_GRID, LB_GETSEL, 19, 0), 0);
    SendDlgItemMessageA(dialog, IDC_RECUR_DAY_GRID, LB_SETSEL, TRUE, 0);  // the 1st
    Shot(dialog, "recurring_monthly_dates");
    // The kind changes while the 1st is still selected in the grid. The mask checked below holds
    // the weekday bit alone, so that date must not leak into it.
    Notify(dialog, IDC_RECUR_MONTHLY_DAYS, BN_CLICKED);
    SendDlgItemMessageA(dialog, IDC_RECUR_WEEK2_LIST, LB_SETSEL, TRUE, 2);      // Wednesday
    SendDlgItemMessageA(dialog, IDC_RECUR_LAST_WEEK_LIST, LB_SETSEL, TRUE, 6);  // Sunday
    // A monthly interval stops at 12, and the correction shows once the field loses the focus.
    SetDlgItemTextA(dialog, IDC_RECUR_EVERY, "13");
    Notify(dialog, IDC_RECUR_EVERY, EN_KILLFOCUS);
    EXPECT_EQ(ItemText(dialog, IDC_RECUR_EVERY), "12");
    CheckDlgButton(dialog, IDC_RECUR_WEEKENDS, BST_UNCHECKED);
    Shot(dialog, "recurring_monthly_days");
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowRecurrenceDialog(nullptr, true, &record, 31, 1, 2003, true), 1);
  EXPECT_TRUE(refusedNoDay) << "monthly on dates without a date: 2424";
  EXPECT_EQ(record.rule.kind, kRecurMonthlyOnWeekdays);
  // Counted from zero, week 2 begins at bit 7 and Wednesday adds 2, which gives bit 9.
  EXPECT_EQ(+record.rule.dayMask, 1 << 9) << "bit (2 - 1) * 7 + 3";
  // The last week has a mask of its own, where Sunday is bit 6.
  EXPECT_EQ(+record.rule.lastWeekdayMask, 1 << 6);
  EXPECT_EQ(record.rule.interval, 12);
  // An unticked weekends box is stored as 255, not 0; the weekly test, which leaves the box alone,
  // gets 1.
  EXPECT_EQ(record.rule.weekends, 255);
  EXPECT_EQ(+record.rule.lastDay, 6);
  EXPECT_EQ(+record.rule.lastMonth, 2);
}

TEST_F(RecurrenceDialogTest, OnItsOwnAnUnchangedRuleAnswers0AndEveryIsHeldToOneByte) {
  AppointmentRecord record = Single();
  record.rule.kind = kRecurMonthlyOnDatesAndLastDay;
  record.rule.weekends = 1;
  record.rule.interval = 1;
  record.rule.firstDay = 1, record.rule.firstMonth = 1, record.rule.firstYear = 2003;
  record.rule.lastDay = 31, record.rule.lastMonth = 12, record.rule.lastYear = 2003;
  // Two date bits, so the grid must show two selections. The last day of the month comes from the
  // kind and appears in its own box.
  record.rule.dayMask = (1 << 0) | (1 << 14);
  record.rule.lastWeekdayMask = 0;
  const AppointmentRecord original = record;
  bool lastDay = false;
  int selected = 0;
  ModalDialogDriver same([&](HWND dialog) {
    lastDay = IsDlgButtonChecked(dialog, IDC_RECUR_LAST_DAY) == BST_CHECKED;
    selected =
        static_cast<int>(SendDlgItemMessageA(dialog, IDC_RECUR_DAY_GRID, LB_GETSELCOUNT, 0, 0));
    Shot(dialog, "recurring_own");
    PressDialogButton(dialog, IDOK);
  });
  // OK on an unchanged rule answers 0, and the comparison below covers every byte of the record,
  // not just the rule.
  EXPECT_EQ(ShowRecurrenceDialog(nullptr, false, &record, 1, 1, 2003, false), 0);
  EXPECT_TRUE(lastDay);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(std::memcmp(&record, &original, sizeof record), 0);

  std::string afterZero, afterLetters, after300, endAfterKind, startText;
  ModalDialogDriver daily([&](HWND dialog) {
    startText = ItemText(dialog, IDC_RECUR_FROM_DATE);
    Notify(dialog, IDC_RECUR_DAILY, BN_CLICKED);  // an existing rule's first change of kind
    endAfterKind = ItemText(dialog, IDC_RECUR_TO_DATE);
    // Only the first pair spells out its type; the other two convert to it. A daily interval is
    // held between 1 and 255, and text without a number counts as 1.
    for (auto [text, out] :
         {std::pair{"0", &afterZero}, {"abc", &afterLetters}, {"300", &after300}}) {
      SetDlgItemTextA(dialog, IDC_RECUR_EVERY, text);
      Notify(dialog, IDC_RECUR_EVERY, EN_KILLFOCUS);
      *out = ItemText(dialog, IDC_RECUR_EVERY);
    }
    // No focus change is sent here: emptying the field is enough to disable OK.
    SetDlgItemTextA(dialog, IDC_RECUR_EVERY, "");
    EXPECT_FALSE(Enabled(dialog, IDOK)) << "OK needs an interval";
    // This time the test sends no EN_KILLFOCUS, yet the stored interval must still be 255.
    SetDlgItemTextA(dialog, IDC_RECUR_EVERY, "300");
    ChooseFor(dialog, "20", 0);
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowRecurrenceDialog(nullptr, false, &record, 1, 1, 2003, false), 1);
  EXPECT_EQ(endAfterKind, startText) << "the range starts again";
  EXPECT_EQ(afterZero, "1");
  EXPECT_EQ(afterLetters, "1");
  EXPECT_EQ(after300, "255");
  EXPECT_EQ(record.rule.kind, kRecurDaily);
  EXPECT_EQ(record.rule.interval, 255);
  // The two date bits of the former monthly rule are gone once the kind is daily.
  EXPECT_EQ(+record.rule.dayMask, 0);
  // 1 January + 20 days.
  EXPECT_EQ(+record.rule.lastDay, 21);
}

}  // namespace
