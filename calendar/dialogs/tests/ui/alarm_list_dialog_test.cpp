// The alarm look on a fixed clock (15 April 2003, 9:31): the "Alarm!" list, snooze and what is
// switched off afterwards.
#include "calendar/dialogs/ui/alarm_list_dialog.h"

#include <cstring>
#include <memory>
#include <string>

#include "calendar/dialogs/tests/list_time.h"
#include "calendar/dialogs/tests/ui/dialog_test_support.h"
#include "calendar/dialogs/time_lists.h"
#include "calendar/dialogs/ui/appointment_dialog_ids.h"
#include "platform/system.h"
#include "store/engine/database_paths.h"
#include "store/sections/alarm_catchup.h"
#include "store/sections/appointment_day_list.h"

namespace {

// Each test stores appointments on 15 April 2003, runs CheckAlarms under a clock that stands still
// at 9:31 and then reads the items back from the store. CheckAlarms returns only when its modal
// list has closed, so the driver that answers the list is set up before the call and works on the
// dialog from inside its callback. The clock override and the memory of the last check are shared
// by the whole process, so SetUp sets them and TearDown puts them back.
LocalDateTime HalfPastNine() {
  return LocalDateTime{2003, 4, 15, 9, 31, 0, 2};
}

class AlarmListTest : public ItemDialogTest {
 protected:
  void SetUp() override {
    ItemDialogTest::SetUp();
    SetProgramFolder(folder_.path());
    SetDatabaseName("Example");
    // The override that was active before is kept for TearDown; without it the tests run later in
    // the same process would also see 9:31.
    previousClock_ = SetClockOverride(HalfPastNine);
    ResetLastAlarmCheck();
  }
  void TearDown() override {
    SetClockOverride(previousClock_);
    ResetLastAlarmCheck();
    SetDatabaseName("");
    SetProgramFolder("");
    ItemDialogTest::TearDown();
  }
  // With a lead of 30 minutes an item at 10:00 is due from 9:30 and one at 11:00 from 10:30, so
  // the clock of 9:31 lies between them. The length given to AddItem counts the closing zero. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void Add(int hour24, int minute, std::uint8_t alarmKind, const char* text) {
    CalendarRecordSet().SetDate(2003, 4, 15);
    AppointmentItem item = MakeEmptyItem(0);
    item.start = ListTime(hour24, minute);
    item.end = ListTime(hour24, minute + 30);
    item.alarmKind = alarmKind;
    item.alarmLead = 30;
    std::strcpy(item.text, text);
    ASSERT_EQ(
        CalendarRecordSet().AddItem(&item, text, static_cast<std::int32_t>(std::strlen(text)) + 1),
        1);
  }
  // The index is the place in the day's list, which the tests expect in order of time: 9:45 at 0,
  // 10:00 at 1.
  AppointmentItem Stored(int index) {
    AppointmentItem item{};
    CalendarRecordSet().SetDate(2003, 4, 15);
    CalendarRecordSet().GetItemAt(&item, index);
    return item;
  }
  ClockOverride previousClock_ = nullptr;
};

TEST_F(AlarmListTest, NoDueAlarmShowsNothingAndWritesNothing) {
  Add(11, 0, 0, "Later");
  std::string before = ReadWholeFile(folder_.File("organiz.fl"));
  // No dialog is expected. The driver is there so that an unwanted one is closed and reported by
  // handled() and does not block the run.
  ModalDialogDriver driver([](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  CheckAlarms();
  EXPECT_FALSE(driver.handled());
  EXPECT_EQ(ReadWholeFile(folder_.File("organiz.fl")), before);
}

TEST_F(AlarmListTest, ASnoozedAlarmStaysOnAndTheOtherIsSwitchedOff) {
  // Both are due at 9:31: 9:45 less 30 minutes is 9:15, and 10:00 less 30 is 9:30.
  Add(9, 45, 0, "Call the printer");
  Add(10, 0, 4, "Budget review");
  int lines = 0;
  std::vector<std::string> choices;
  std::string lead;
  ModalDialogDriver driver([&](HWND dialog) {
    lines = static_cast<int>(SendDlgItemMessageA(dialog, IDC_ALARMS_LIST, LB_GETCOUNT, 0, 0));
    // LB_SETCURSEL sends no notification to the parent, so the selection change has to be told
    // separately.
    SendDlgItemMessageA(dialog, IDC_ALARMS_LIST, LB_SETCURSEL, 1, 0);
    Notify(dialog, IDC_ALARMS_LIST, LBN_SELCHANGE);
    {
      // The snooze box opens inside the Notify below, which returns only after the box has closed.
      // Its driver must therefore exist before that click, and the block ends it right after.
      ModalDialogDriver snooze([&](HWND box) {
        HWND list = GetDlgItem(box, IDC_SNOOZE_CHOICES);
        for (int i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
          char text[16] = {};
          SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
          choices.push_back(text);
        }
        SendMessageA(list, LB_SETCURSEL, 1, 0);
        Shot(box, "snooze_alarm");
        PressDialogButton(box, IDOK);
      });
      Notify(dialog, IDC_ALARMS_SNOOZE, BN_CLICKED);
    }
    lead = ItemText(dialog, IDC_ALARMS_LEAD);
    Shot(dialog, "alarm_show");
    PressDialogButton(dialog, IDCANCEL);
  });
  CheckAlarms();
  EXPECT_TRUE(driver.handled());
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(choices,
            (std::vector<std::string>{"5 min.", "10 min.", "15 min.", "20 min.", "25 min."}));
  // The choice was "10 min.", but what changes is the lead before 10:00. Ten minutes after 9:31 is
  // 9:41, 19 minutes ahead; the expected lead is 15.
  EXPECT_EQ(lead, "15 min.");
  AppointmentItem first = Stored(0), second = Stored(1);
  EXPECT_EQ(first.alarmKind, kNoAlarm) << "shown and not snoozed: switched off";
  EXPECT_EQ(second.alarmKind, 4);
  EXPECT_EQ(second.alarmLead, 15) << "rings again at 9:45";
}

// Reschedule opens the appointment: cancelled, its alarm is switched off (it would ring again at
// the next look); moved to 11:00 and confirmed, the alarm stays on for the new time.
TEST_F(AlarmListTest, ARescheduleKeepsTheAlarmOnlyWhenTheAppointmentWasStoredAgain) {
  // Each pass removes its appointment at the end, so Stored(0) is the item of the current pass.
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
    ResetLastAlarmCheck();
    Add(10, 0, 4, confirm ? "Budget review" : "Call the printer");
    // Declared outside the list's callback so that it outlives it: the appointment dialog may
    // still have to be answered after the callback has returned.
    std::unique_ptr<ModalDialogDriver> editor;
    std::string opened;
    ModalDialogDriver driver([&](HWND dialog) {
      editor = std::make_unique<ModalDialogDriver>([&](HWND appointment) {
        opened = ItemText(appointment, IDC_APPT_TEXT);
        if (!confirm) {
          PressDialogButton(appointment, IDCANCEL);
          return;
        }
        HWND start = GetDlgItem(appointment, IDC_APPT_START);
        SendMessageA(start, CB_SETCURSEL,
                     SendMessageA(start, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>("11:00 am")),
                     0);
        Notify(appointment, IDC_APPT_START, CBN_SELCHANGE);
        PressDialogButton(appointment, IDOK);
      });
      SendDlgItemMessageA(dialog, IDC_ALARMS_LIST, LB_SETCURSEL, 0, 0);
      Notify(dialog, IDC_ALARMS_LIST, LBN_SELCHANGE);
      Notify(dialog, IDC_ALARMS_RESCHEDULE, BN_CLICKED);
    });
    CheckAlarms();
    // Messages still waiting are handled before the test asks whether the appointment dialog was
    // answered.
    PumpMessagesUntilIdle();
    ASSERT_TRUE(editor && editor->handled());
    AppointmentItem item = Stored(0);
    EXPECT_EQ(opened, item.text);
    if (confirm) {
      // At 11:00 with a lead of 30 the alarm is due at 10:30, after the clock's 9:31.
      EXPECT_EQ(item.start, ListTime(11, 0));
      EXPECT_EQ(item.alarmKind, 4) << "its alarm now lies ahead";
    } else {
      EXPECT_EQ(item.start, ListTime(10, 0));
      EXPECT_EQ(item.alarmKind, kNoAlarm);
    }
    CalendarRecordSet().SetDate(2003, 4, 15);
    ASSERT_EQ(CalendarRecordSet().RemoveItem(item), 1);
  }
}

}  // namespace
