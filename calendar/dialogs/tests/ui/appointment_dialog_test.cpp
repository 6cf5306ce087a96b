// The appointment dialog over a database of its own on 15 April 2003: what it opens with, the
// call prefix, the alarm, and what OK stores.
#include "calendar/dialogs/ui/appointment_dialog.h"

#include <cstring>
#include <string>

#include "calendar/appointment_list_view.h"
#include "calendar/dialogs/recurrence_edit.h"
#include "calendar/dialogs/tests/list_time.h"
#include "calendar/dialogs/tests/ui/dialog_test_support.h"
#include "calendar/dialogs/time_lists.h"
#include "calendar/dialogs/ui/alarm_sounds_dialog.h"
#include "calendar/dialogs/ui/appointment_dialog_ids.h"
#include "calendar/dialogs/ui/item_dialog_ids.h"
#include "platform/profile.h"
#include "shell/common/command_ids.h"
#include "shell/common/view_dates.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/time_slots.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"

namespace {

// The tests open the real dialogs modally, work their controls from a ModalDialogDriver callback
// and compare what the calendar store holds afterwards. A driver has to be set up before the call
// that opens its dialog, and a dialog opened from another one gets a nested driver in a block of
// its own. Values seen inside a callback are kept in locals and checked after the dialog has
// closed. The tests share the process-wide day list, view date and settings file, which SetUp
// points at the test's folder and at 15 April 2003.
class AppointmentDialogTest : public ItemDialogTest {
 protected:
  void SetUp() override {
    ItemDialogTest::SetUp();
    // The alarm sounds are written to this file, so it is placed in the test's own folder before a
    // dialog can open.
    SetUserSettingsFile(folder_.File("user.mli"));
    SetViewDatesTo(2003, 4, 15);
  }
  // Types the description (a multi-line edit tells no change of a set text: the test does).
  void Type(HWND dialog, const char* text) {
    SetDlgItemTextA(dialog, IDC_APPT_TEXT, text);
    Notify(dialog, IDC_APPT_TEXT, EN_CHANGE);
  }
  // The appointments of 15 April 2003.
  int Count(int day = 15) {
    // Moves the shared day list to the given day of April and leaves it there, so code that uses
    // CalendarRecordSet afterwards works on that day.
    CalendarRecordSet().SetDate(2003, 4, day);
    return CalendarRecordSet().Count();
  }
  // The item is zeroed first and the result of GetItemAt is not looked at; the tests check Count
  // before they rely on it.
  AppointmentItem First(int day = 15) {
    AppointmentItem item{};
    CalendarRecordSet().SetDate(2003, 4, day);
    CalendarRecordSet().GetItemAt(&item, 0);
    return item;
  }
};

TEST_F(AppointmentDialogTest, ANewOneStartsTheWorkingDayAndStoresOnTheCalendarsDate) {
  std::string start, end;
  // Both start with the opposite of the expected value, so a callback that never ran fails the
  // test.
  bool okEmpty = true, okTyped = false;
  ModalDialogDriver driver([&](HWND dialog) {
    start = Selected(dialog, IDC_APPT_START);
    end = Selected(dialog, IDC_APPT_END);
    okEmpty = Enabled(dialog, IDOK);
    Type(dialog, "Lunch with Tom");
    okTyped = Enabled(dialog, IDOK);
    // The end still stands at 8:15 here. A start of 10:00 lies behind it, so the end becomes
    // 10:05, one step of the list later; the former 15 minutes are not kept.
    Choose(dialog, IDC_APPT_START, "10:00 am");
    Shot(dialog, "appointment_new");
    PressDialogButton(dialog, IDOK);
  });
  ShowAppointmentDialog(nullptr);
  EXPECT_EQ(start, "08:00 am");
  EXPECT_EQ(end, "08:15 am");
  EXPECT_FALSE(okEmpty);
  EXPECT_TRUE(okTyped);
  ASSERT_EQ(Count(), 1);
  AppointmentItem item = First();
  EXPECT_STREQ(item.text, "Lunch with Tom");
  EXPECT_EQ(item.start, ListTime(10, 0));
  EXPECT_EQ(item.end, ListTime(10, 5)) << "a start after the end moves the end along";
  EXPECT_EQ(item.alarmKind, kNoAlarm);
  EXPECT_EQ(item.alarmLead, kDefaultAlarmLead);
  // The unary plus turns the field into a plain value, as the macro would otherwise bind a
  // reference to the field itself.
  EXPECT_EQ(LastSavedAppointmentId(), +item.uniqueId);
}

TEST_F(AppointmentDialogTest, NoonGivenAsAmOpensAsPmAndTheCallBoxFollowsThePrefix) {
  std::string start;
  bool callAfterTyping = false;
  std::string afterUntick;
  ModalDialogDriver driver([&](HWND dialog) {
    start = Selected(dialog, IDC_APPT_START);
    // Typing the prefix has to tick the box, and unticking the box has to take the prefix out of
    // the text again, leaving "Tom about the proofs".
    Type(dialog, "[ Call ] - Tom about the proofs");
    callAfterTyping = IsDlgButtonChecked(dialog, IDC_APPT_CALL) == BST_CHECKED;
    // CheckDlgButton changes only the look of the box. The click is sent separately so that the
    // dialog's handler runs.
    CheckDlgButton(dialog, IDC_APPT_CALL, BST_UNCHECKED);
    Notify(dialog, IDC_APPT_CALL, BN_CLICKED);
    afterUntick = ItemText(dialog, IDC_APPT_TEXT);
    PressDialogButton(dialog, IDOK);
  });
  // Noon arrives here as 12:00 with the am flag, while the store's form is hour 0 with the pm
  // flag. The end is already in that form, 0:30 pm.
  std::int8_t hour = 12, minute = 0, flag = kAm, endHour = 0, endMinute = 30, endFlag = kPm;
  EXPECT_EQ(ShowAppointmentDialog(nullptr, nullptr, nullptr, -1, &hour, &minute, &flag, &endHour,
                                  &endMinute, &endFlag),
            1);
  EXPECT_EQ(start, "12:00 pm");
  EXPECT_TRUE(callAfterTyping);
  EXPECT_EQ(afterUntick, "Tom about the proofs");
  AppointmentItem item = First();
  EXPECT_EQ(item.start, (ClockTime{0, 0, kPm}));
  EXPECT_EQ(item.end, (ClockTime{0, 30, kPm}));
}

TEST_F(AppointmentDialogTest, AnEditKeepsItsIdAndItsTimesOutsideTheWorkingDay) {
  AppointmentItem stored = MakeEmptyItem(0);
  // 8 pm to 9 pm lies outside the default working day of 8 am to 6 pm, so a list of working hours
  // alone could not show these times.
  stored.start = ListTime(20, 0);
  stored.end = ListTime(21, 0);
  std::strcpy(stored.text, "Concert");
  CalendarRecordSet().SetDate(2003, 4, 15);
  // The 8 is the seven letters of "Concert" and the closing zero. AddItem also fills in the id and
  // the record position, which the edit below depends on.
  ASSERT_EQ(CalendarRecordSet().AddItem(&stored, "Concert", 8), 1);
  AppointmentRecord record;
  // The date goes in as day, month, year, the reverse of SetDate's order.
  PackAppointmentOnDate(stored, 15, 4, 2003, &record);
  InitSyncStamp(&record.stamp);
  std::string lead, start, end;
  ModalDialogDriver driver([&](HWND dialog) {
    start = Selected(dialog, IDC_APPT_START);
    end = Selected(dialog, IDC_APPT_END);
    {
      // The alarm box runs inside the appointment dialog's own callback. The inner driver is set
      // up before the button is clicked and is gone before the outer dialog goes on.
      ModalDialogDriver alarm([&](HWND box) {
        CheckDlgButton(box, IDC_ALARM_SET, BST_CHECKED);
        Notify(box, IDC_ALARM_SET, BN_CLICKED);
        // The index is the place in the list, not the stored value: entry 2 is expected to be
        // stored as kind 4.
        SendDlgItemMessageA(box, IDC_ALARM_TYPE, CB_SETCURSEL, 2, 0);
        Notify(box, IDC_ALARM_TYPE, CBN_SELCHANGE);
        // Entry 10 reads "10 min.". Unlike the type above, this selection is not followed by a
        // notification.
        SendDlgItemMessageA(box, IDC_ALARM_LEAD, CB_SETCURSEL, 10, 0);
        lead = ItemText(box, IDC_ALARM_LEAD);
        Shot(box, "appointment_alarm");
        PressDialogButton(box, IDOK);
      });
      Notify(dialog, IDC_APPT_ALARM, BN_CLICKED);
    }
    Type(dialog, "Concert, row 12");
    Shot(dialog, "appointment_edit");
    PressDialogButton(dialog, IDOK);
  });
  // The record and its position tell the dialog which stored appointment is edited. The null time
  // pointers leave the record's own times in force.
  EXPECT_EQ(ShowAppointmentDialog(nullptr, &record, "Concert", stored.recordPosition, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr),
            1);
  EXPECT_EQ(lead, "10 min.");
  EXPECT_EQ(start, "08:00 pm") << "shown as stored, outside the working day";
  EXPECT_EQ(end, "09:00 pm");
  ASSERT_EQ(Count(), 1);
  AppointmentItem item = First();
  // Together with the count of 1 this shows that the edit replaced the record and did not add a
  // second one.
  EXPECT_EQ(+item.uniqueId, +stored.uniqueId);
  EXPECT_STREQ(item.text, "Concert, row 12");
  EXPECT_EQ(item.start, ListTime(20, 0));
  EXPECT_EQ(item.end, ListTime(21, 0));
  EXPECT_EQ(item.alarmKind, 4) << "Alarm2";
  EXPECT_EQ(item.alarmLead, 10);
}

TEST_F(AppointmentDialogTest, ARuleWithoutADayIsToldAndNothingIsStored) {
  bool told = false, stillOpen = false;
  ModalDialogDriver driver([&](HWND dialog) {
    Type(dialog, "Never");
    {
      ModalDialogDriver rule([](HWND box) {
        // The rule is made valid in form but empty in effect: 15 April 2003 is a Tuesday, three
        // days on is Friday the 18th, and the first Sunday is the 20th.
        CheckDlgButton(box, IDC_RECUR_SET, BST_CHECKED);
        Notify(box, IDC_RECUR_SET, BN_CLICKED);
        Notify(box, IDC_RECUR_FOR, BN_CLICKED);
        SetDlgItemTextA(box, IDC_RECUR_FOR_COUNT, "3");  // to the 18th, no Sunday
        CheckDlgButton(box, IDC_RECUR_SUNDAY, BST_CHECKED);
        PressDialogButton(box, IDOK);
      });
      Notify(dialog, IDC_APPT_RECURRING, BN_CLICKED);
    }
    // The disabled date button is the sign that the rule was accepted. The flag is later joined
    // with the check that the window still exists, so both must hold.
    stillOpen = !Enabled(dialog, IDC_APPT_DATE);  // the date button shows "Recurring"
    // OK brings a message box, which the helper answers. The appointment dialog stays open behind
    // it and has to be cancelled separately, which gives the result 0.
    told = ClickExpectingMessage(dialog, IDOK);
    stillOpen = stillOpen && IsWindow(dialog);
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(ShowAppointmentDialog(nullptr, nullptr, nullptr, -1, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr),
            0);
  EXPECT_TRUE(told);
  EXPECT_TRUE(stillOpen);
  for (int day = 15; day <= 18; ++day) EXPECT_EQ(Count(day), 0);
}

TEST_F(AppointmentDialogTest, TheSoundsDialogWritesTheDefaultsEvenWhenCancelled) {
  std::string first;
  ModalDialogDriver driver([&](HWND dialog) {
    first = ItemText(dialog, IDC_SOUND_FIELD_FIRST);
    Shot(dialog, "alarm_sounds");
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(ShowAlarmSoundsDialog(nullptr), 0);
  EXPECT_NE(first.find("sound1.wav"), std::string::npos) << first;
  // Read from the file itself after the cancelled dialog. The fallback is empty, so a missing
  // entry fails the search below.
  std::string written = ReadProfileText(folder_.File("user.mli"), "AlarmSound", "7", "");
  EXPECT_NE(written.find("sound5.wav"), std::string::npos) << written;
}

TEST_F(AppointmentDialogTest, AnAnniversaryGivesANewAppointmentOnItsDayOnlyWhenConfirmed) {
  std::string text, date;
  ModalDialogDriver cancel([&](HWND dialog) { PressDialogButton(dialog, IDCANCEL); });
  // The day comes before the month, so this is 20 May. No year is passed; the appointment is later
  // found in 2003, the year of the view date.
  EXPECT_EQ(NewAppointmentForAnniversary("Claire's birthday", 20, 5), 0);
  EXPECT_EQ(CalendarDate.day, 15) << "a cancelled dialog leaves the calendar's date";
  EXPECT_EQ(CalendarDate.month, 4);

  ModalDialogDriver driver([&](HWND dialog) {
    text = ItemText(dialog, IDC_APPT_TEXT);
    date = ItemText(dialog, IDC_APPT_DATE);
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(NewAppointmentForAnniversary("Claire's birthday", 20, 5), 1);
  EXPECT_EQ(text, "[ Anniversary ] - Claire's birthday");
  EXPECT_NE(date.find("20"), std::string::npos) << date;
  ASSERT_EQ(Count(20), 0) << "still April";
  // Count looks only at days of April, so the day in May is set directly.
  CalendarRecordSet().SetDate(2003, 5, 20);
  ASSERT_EQ(CalendarRecordSet().Count(), 1);
  AppointmentItem item{};
  CalendarRecordSet().GetItemAt(&item, 0);
  EXPECT_STREQ(item.text, "[ Anniversary ] - Claire's birthday");
  EXPECT_EQ(+item.uniqueId, LastSavedAppointmentId());
}

// A dragged box has changed a series on screen: the question then has no way back, once.
TEST_F(AppointmentDialogTest, TheChangeQuestionOffersNoCancelWhileADragChangedASeries) {
  // Both values are the reverse of what is expected, so they pass only if the callback really ran.
  bool cancelEnabled = true, stayedOpen = false;
  ModalDialogDriver driver([&](HWND dialog) {
    cancelEnabled = Enabled(dialog, IDCANCEL);
    // The command goes straight to the dialog because a disabled button would not send it. The
    // dialog itself has to refuse it.
    SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    stayedOpen = IsWindow(dialog) && IsWindowVisible(dialog);
    // Ticks the third choice and clears the others in the range of ids; the answer is then the id
    // of the ticked button.
    CheckRadioButton(dialog, IDC_CHANGE_THIS_ONE, IDC_CHANGE_PAST, IDC_CHANGE_FUTURE);
    Shot(dialog, "recurrence_change_no_cancel");
    PressDialogButton(dialog, IDOK);
  });
  // The flag is set before the question and used up by it: the second question below is asked
  // without setting it again and has its Cancel back.
  SetRecurrenceChangeNoCancel(1);
  EXPECT_EQ(AskRecurrenceChange(nullptr), IDC_CHANGE_FUTURE);
  EXPECT_FALSE(cancelEnabled);
  EXPECT_TRUE(stayedOpen);

  bool cancelAgain = false;
  ModalDialogDriver next([&](HWND dialog) {
    cancelAgain = Enabled(dialog, IDCANCEL);
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(AskRecurrenceChange(nullptr), 0) << "the flag lasts one question";
  EXPECT_TRUE(cancelAgain);
}

}  // namespace
