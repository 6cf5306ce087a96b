// The time-clash dialog over a database of its own: what it offers, proposes and answers.
#include "calendar/dialogs/ui/conflict_dialog.h"

#include <cstring>

#include "calendar/dialogs/tests/list_time.h"
#include "calendar/dialogs/tests/ui/dialog_test_support.h"
#include "calendar/dialogs/time_clash.h"
#include "calendar/dialogs/time_lists.h"
#include "calendar/dialogs/ui/item_dialog_ids.h"
#include "store/engine/option_file.h"
#include "store/engine/time_slots.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_hooks.h"

namespace {

// The tests bring two appointments to the same start and check how the clash is settled, either
// through the store, whose installed hook opens the dialog, or by calling the dialog directly. A
// driver set up beforehand reads and answers the dialog while the storing call waits. The answer
// decides whether the caller's times are changed or left alone. The hook and the no-cancel flag
// are shared by the process, so they are put back after use.
class ConflictDialogTest : public ItemDialogTest {
 protected:
  void SetUp() override {
    ItemDialogTest::SetUp();
    InstallHooks(TimeClashHooks{AskTimeClashDialog});
  }
  void TearDown() override {
    // Empty hooks take the dialog out again, so a clash in a later test does not open a window
    // that nobody answers.
    InstallHooks(TimeClashHooks{});
    ItemDialogTest::TearDown();
  }
  // Adds an appointment of 15 April 2003; the store's answer.
  int Add(int hour24, int minute, int length, const char* text, AppointmentItem* out = nullptr) {
    CalendarDayList& list = CalendarRecordSet();
    list.SetDate(2003, 4, 15);
    AppointmentItem item = MakeEmptyItem(0);
    item.start = ListTime(hour24, minute);
    item.end = ListTime(hour24, minute + length);
    std::strcpy(item.text, text);
    int result = list.AddItem(&item, text, static_cast<std::int32_t>(std::strlen(text)) + 1);
    // Copied after AddItem, so the caller gets the times the clash dialog may have moved, and the
    // record position.
    if (out) *out = item;
    return result;
  }
  std::string Chosen(HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_CLASH_START_LIST);
    char text[16] = {};
    SendMessageA(list, CB_GETLBTEXT, SendMessageA(list, CB_GETCURSEL, 0, 0),
                 reinterpret_cast<LPARAM>(text));
    return text;
  }
  // Rewrites the header of the option file in the test's folder. Call it after the appointments
  // are stored and before the dialog opens, as the dialog's list of starts depends on these hours.
  void SetWorkingDay(CalendarOptions options) {
    OptionFile file;
    file.Open(folder_.File("toremin2.op"), kCalendarOptionFile);
    ASSERT_EQ(file.WriteHeader(&options), 1);
  }
};

TEST_F(ConflictDialogTest, ProposesTheNextFreeStartAndKeepsTheDuration) {
  ASSERT_EQ(Add(9, 0, 30, "Budget review with the bank"), 1);
  // Each flag starts as the opposite of what is expected, so the checks fail if the dialog never
  // came.
  bool skip = true, cancel = false, ok = false, topmost = false;
  std::string date, shown, chosen, end;
  int entries = 0;
  ModalDialogDriver driver([&](HWND dialog) {
    // Waiting messages are handled first so that the controls are read in their settled state.
    PumpMessagesUntilIdle();
    skip = Enabled(dialog, IDC_CLASH_SKIP);
    cancel = Enabled(dialog, IDCANCEL);
    ok = Enabled(dialog, IDOK);
    topmost = (GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    date = ItemText(dialog, IDC_CLASH_DATE);
    shown = ItemText(dialog, IDC_CLASH_STORED_TEXT);
    chosen = Chosen(dialog);
    end = ItemText(dialog, IDC_CLASH_END);
    entries =
        static_cast<int>(SendDlgItemMessageA(dialog, IDC_CLASH_START_LIST, CB_GETCOUNT, 0, 0));
    Shot(dialog, "conflicting");
    PressDialogButton(dialog, IDOK);
  });
  AppointmentItem item;
  // The same start as the stored item, so AddItem stays inside the dialog until the driver presses
  // OK, and then stores the item at the new time.
  ASSERT_EQ(Add(9, 0, 30, "Call the printer", &item), 1);
  EXPECT_TRUE(driver.handled());
  EXPECT_FALSE(skip) << "no Skip for a single appointment";
  EXPECT_TRUE(cancel);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(topmost);
  EXPECT_FALSE(date.empty());
  EXPECT_EQ(shown, "Budget review with the bank");
  // Only equal starts count as a clash here: 9:05 is proposed although the stored appointment runs
  // until 9:30. The half hour is kept, which gives 9:35.
  EXPECT_EQ(chosen, "09:05");
  EXPECT_NE(end.find("09:35"), std::string::npos) << end;
  // 8:05 to 18:00 in steps of five minutes is 120 entries, and the taken 9:00 leaves 119.
  EXPECT_EQ(entries, 119) << "8:05 am to 6:00 pm less 9:00";
  EXPECT_EQ(item.start, ListTime(9, 5));
  EXPECT_EQ(item.end, ListTime(9, 35));
}

TEST_F(ConflictDialogTest, AnOccurrenceMaySkipButNotCancelAndNoCancelHidesCancel) {
  AppointmentItem stored;
  ASSERT_EQ(Add(23, 55, 0, "Late call", &stored), 1);
  // Each row gives the mode and the no-cancel flag, the button to press and the answer expected
  // from it.
  struct Case {
    int mode;
    bool noCancel;
    int press;
    int answer;
  } cases[] = {
      {kClashOccurrence, false, IDC_CLASH_SKIP, kClashSkip},
      {kClashSingle, true, IDOK, kClashTakeNewTime},
      {kClashSingle, false, IDCANCEL, kClashGiveUp},
  };
  for (const Case& c : cases) {
    // Set anew for each case and put back to 0 after the dialog, so that no case hands its flag to
    // the next.
    SetClashNoCancel(c.noCancel ? 1 : 0);
    bool skip = false, cancel = false;
    std::string chosen;
    ModalDialogDriver driver([&](HWND dialog) {
      PumpMessagesUntilIdle();
      skip = Enabled(dialog, IDC_CLASH_SKIP);
      cancel = Enabled(dialog, IDCANCEL);
      chosen = Chosen(dialog);
      // In the last case Cancel is offered, so this command already gives the answer and the press
      // below only repeats it.
      Notify(dialog, IDCANCEL, BN_CLICKED);  // ignored where Cancel is not offered
      PressDialogButton(dialog, c.press);
    });
    ClockTime start = ListTime(23, 55), end = ListTime(23, 55);
    // The times go in by address and serve as input and output. They change only when the answer
    // is kClashTakeNewTime.
    int answer =
        ShowConflictDialog(nullptr, c.mode, &start.hour, &start.minute, &start.flag, &end.hour,
                           &end.minute, &end.flag, 15, 4, 2003, stored.recordPosition);
    SetClashNoCancel(0);
    EXPECT_EQ(answer, c.answer) << c.mode << c.noCancel;
    EXPECT_EQ(skip, c.mode == kClashOccurrence);
    EXPECT_EQ(cancel, c.mode == kClashSingle && !c.noCancel);
    // After 11:55 pm the working-day start is proposed; the list does not offer it, so its
    // first entry is chosen.
    EXPECT_EQ(chosen, "08:05");
    if (answer == kClashTakeNewTime) {
      EXPECT_EQ(start, ListTime(8, 5));
      EXPECT_EQ(end, ListTime(8, 5)) << "the duration of 0 is kept";
    } else {
      EXPECT_EQ(start, ListTime(23, 55)) << "times unchanged";
    }
  }
}

TEST_F(ConflictDialogTest, AnEmptyListNeverGivesAStaleTime) {
  AppointmentItem stored;
  ASSERT_EQ(Add(9, 0, 30, "Budget review", &stored), 1);
  // A first run takes a time.
  ModalDialogDriver first([](HWND dialog) {
    PumpMessagesUntilIdle();
    PressDialogButton(dialog, IDOK);
  });
  ClockTime start = ListTime(9, 0), end = ListTime(9, 30);
  // This run leaves a taken time behind, which the run with an empty list must not give back.
  ASSERT_EQ(
      ShowConflictDialog(nullptr, kClashSingle, &start.hour, &start.minute, &start.flag, &end.hour,
                         &end.minute, &end.flag, 15, 4, 2003, stored.recordPosition),
      kClashTakeNewTime);

  // No working day: nothing to choose, OK disabled and pressing it does nothing.
  SetWorkingDay({6, 2, 8, 1});
  bool ok = true;
  ModalDialogDriver second([&](HWND dialog) {
    PumpMessagesUntilIdle();
    ok = Enabled(dialog, IDOK);
    // Sent straight to the dialog, past the disabled button, to show that the handler itself
    // refuses OK when nothing is selected.
    Notify(dialog, IDOK, BN_CLICKED);
    PressDialogButton(dialog, IDCANCEL);
  });
  // The first run has moved both times, so they are set again before the second.
  start = ListTime(9, 0), end = ListTime(9, 30);
  EXPECT_EQ(
      ShowConflictDialog(nullptr, kClashSingle, &start.hour, &start.minute, &start.flag, &end.hour,
                         &end.minute, &end.flag, 15, 4, 2003, stored.recordPosition),
      kClashGiveUp);
  EXPECT_FALSE(ok);
  EXPECT_EQ(start, ListTime(9, 0));
}

TEST_F(ConflictDialogTest, AnEditWithoutAFreeStartIsToldAndKeepsTheFilesAsTheyWere) {
  ASSERT_EQ(Add(9, 0, 30, "Budget review"), 1);
  AppointmentItem old;
  ASSERT_EQ(Add(10, 0, 30, "Weekly planning", &old), 1);
  // Changed only after both appointments are stored, so that the move below finds no start to
  // offer.
  SetWorkingDay({6, 2, 8, 1});
  const char* files[] = {"organiz.fl", "organiz.emp", "unique.fl"};
  std::string before[3];
  // The contents are taken just before the edit, so a single changed byte in one of the three
  // files shows.
  for (int i = 0; i < 3; ++i) before[i] = ReadWholeFile(folder_.File(files[i]));

  std::string told;
  // The window answered here is a message box, not the clash dialog, as there is no start to
  // choose from.
  ModalDialogDriver box([&](HWND message) {
    told = DescribeDialog(message);
    PressDialogButton(message, IDOK);
  });
  AppointmentItem moved = old;
  moved.start = ListTime(9, 0);
  moved.end = ListTime(9, 30);
  int result;
  {
    // The scope object lasts only for this block, so the checks after it run without the no-cancel
    // state.
    ClashNoCancelScope noCancel;
    // Moves the item from 10:00 to the taken 9:00. The 16 is the 15 letters of "Weekly planning"
    // and the closing zero, and the date goes in as year, month, day.
    result = CalendarRecordSet().ReplaceItem(old, &moved, "Weekly planning", 16, 2003, 4, 15);
  }
  EXPECT_EQ(result, -1);
  EXPECT_NE(told.find("cannot be stored"), std::string::npos) << told;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(ReadWholeFile(folder_.File(files[i])), before[i]) << files[i];
}

}  // namespace
