/*
 * Tests which alarms fall due at a given moment, how far back the first check reaches and which
 * stored appointments lose their alarm afterwards. A test stores appointments, sets the false
 * clock, calls Check to fill table_ and count_, and hands both to ClearAlarms. The moment of the
 * last check outlives a single call, so a test resets it where it needs a first check again, the
 * one that takes its starting point from the profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/profile.h"
#include "platform/system.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/alarm_catchup.h"
#include "store/sections/calendar_item_services.h"
#include "store/sections/tests/appointment_fixture.h"

namespace {

LocalDateTime g_now;
LocalDateTime FakeClock() {
  return g_now;
}

class AlarmCatchupTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    SetFixedToday(-1, -1, -1);
    previousClock_ = SetClockOverride(FakeClock);
    // The last check is kept outside the fixture, so it is forgotten before and after each test;
    // otherwise a test's first check would count as a later one and pass over the profile.
    ResetLastAlarmCheck();
    users_ = folder_.File("orgusers.ini");
  }
  void TearDown() override {
    SetClockOverride(previousClock_);
    ResetLastAlarmCheck();
    CalendarTest::TearDown();
  }
  static void SetNow(int day, int month, int year, int hour, int minute) {
    // The struct takes the year first, while SetNow takes the day first, as the profile's dates
    // do.
    g_now = LocalDateTime{year, month, day, hour, minute, 0, 0};
  }
  // Stores an appointment with an alarm on a day of April 2003.
  AppointmentItem WithAlarm(int day, int hour, int minute, int lead, const char* text) {
    list_.SetDate(2003, 4, day);
    AppointmentItem item = Timed(hour, minute, hour + 1, 0, text);
    item.alarmKind = 4;
    // The lead is held in one byte, so a test can ask for at most 255 minutes.
    item.alarmLead = static_cast<std::uint8_t>(lead);
    InitSyncStamp(&item.stamp);
    return Added(item);
  }
  // One check: the texts of the alarms listed.
  std::vector<std::string> Check(int capacity = kDueAlarmCapacity) {
    // The table has its full size whatever the capacity, so capacity must not exceed
    // kDueAlarmCapacity. count_ goes in as the room and comes back as the number listed; kind_
    // starts at -1 so that the answer of an earlier check cannot pass for a new one.
    table_.assign(kDueAlarmCapacity, DueAlarm{-1, 0});
    count_ = capacity;
    kind_ = -1;
    CollectDueAlarms(table_.data(), &count_, users_, "Work", &kind_);
    std::vector<std::string> texts;
    for (int i = 0; i < count_; ++i) {
      std::vector<char> text;
      EXPECT_TRUE(ReadAppointmentTextAt(table_[i].position, &text));
      texts.push_back(text.data());
    }
    return texts;
  }
  AppointmentRecord RecordOf(const AppointmentItem& item) {
    AppointmentRecord record{};
    // Reads the stored record, since ClearAlarms gets the table and not the test's item; the
    // item's position must still be current.
    EXPECT_EQ(ReadAppointmentAt(item.recordPosition, &record), 1);
    return record;
  }

  std::string users_;
  std::vector<DueAlarm> table_;
  int count_ = 0;
  int kind_ = -1;
  ClockOverride previousClock_ = nullptr;
};

TEST_F(AlarmCatchupTest, TodaysAlarmsFallDueAtStartLessLead) {
  struct Case {
    int hour, minute, lead;  // the start on the 24-hour clock
    int dueHour, dueMinute;
    const char* what;
  } cases[] = {
      {9, 0, 15, 8, 45, "a morning appointment"},
      {12, 10, 30, 11, 40, "12:10 PM is stored as hour 0 PM"},
      {0, 10, 30, 0, 0, "a due moment before midnight counts as 0:00"},
      {13, 0, 90, 11, 30, "across noon"},
  };
  int day = 1;
  for (const Case& c : cases) {
    ++day;
    WithAlarm(day, c.hour, c.minute, c.lead, c.what);
    ResetLastAlarmCheck();
    // One minute early nothing may be listed: 8:45 gives 8:44. For a due time of 0:00 the hour
    // becomes -1 and the early check is left out.
    int beforeHour = c.dueMinute == 0 ? c.dueHour - 1 : c.dueHour;
    int beforeMinute = c.dueMinute == 0 ? 59 : c.dueMinute - 1;
    if (beforeHour >= 0) {
      SetNow(day, 4, 2003, beforeHour, beforeMinute);
      EXPECT_TRUE(Check().empty()) << c.what;
    }
    SetNow(day, 4, 2003, c.dueHour, c.dueMinute);
    EXPECT_EQ(Check(), std::vector<std::string>{c.what});
    EXPECT_EQ(kind_, 4);
    ClearAlarms(table_.data(), count_);
  }
}

TEST_F(AlarmCatchupTest, TheFirstCheckCatchesUpTheDaysSinceTheCheckPoint) {
  WriteProfileText(users_, "Work", "LastDate", "12-4-2003");
  WriteProfileText(users_, "Work", "LastTime", "22:0");
  WithAlarm(11, 9, 0, 30, "before the check point");
  // Due at 22:30, half an hour after the check point; the alarm of the 11th was due before it.
  WithAlarm(12, 23, 0, 30, "late on the 12th");
  WithAlarm(13, 9, 0, 30, "the 13th");
  AppointmentItem fourteenth = WithAlarm(14, 18, 0, 30, "the 14th");
  AppointmentItem later = WithAlarm(15, 9, 0, 30, "later today");
  list_.SetDate(2003, 4, 14);
  Added(Timed(10, 0, 11, 0, "no alarm"));

  SetNow(15, 4, 2003, 8, 0);
  EXPECT_EQ(Check(), (std::vector<std::string>{"late on the 12th", "the 13th", "the 14th"}));
  EXPECT_EQ(kind_, -1) << "no alarm of today";
  table_[1].state = kAlarmKeptOn;  // snoozed in the alarm window
  ASSERT_EQ(ClearAlarms(table_.data(), count_), 1);
  EXPECT_EQ(RecordOf(fourteenth).alarmKind, kNoAlarm);
  // Clearing takes away the kind and leaves the lead in the record.
  EXPECT_EQ(RecordOf(fourteenth).alarmLead, 30);
  EXPECT_EQ(RecordOf(later).alarmKind, 4);

  SetNow(15, 4, 2003, 8, 29);
  EXPECT_TRUE(Check().empty()) << "later checks scan today only";
  SetNow(15, 4, 2003, 14, 5);
  EXPECT_EQ(Check(), std::vector<std::string>{"later today"});
  WriteLastAlarmCheck(users_, "Work");
  EXPECT_EQ(ReadProfileText(users_, "Work", "LastDate", ""), "15-4-2003");
  EXPECT_EQ(ReadProfileText(users_, "Work", "LastTime", ""), "14:5");
}

TEST_F(AlarmCatchupTest, ACheckPointAfterTodayOrUnreadableStartsAtToday) {
  WithAlarm(14, 9, 0, 30, "yesterday");
  WithAlarm(15, 9, 0, 30, "today");
  SetNow(15, 4, 2003, 10, 0);
  WriteProfileText(users_, "Work", "LastDate", "20-4-2003");  // the clock was set back
  WriteProfileText(users_, "Work", "LastTime", "9:0");
  // Today's alarm was due at 8:30, before the stored 9:00, and is still listed: the stored time is
  // dropped together with the date, and the check starts at the beginning of today.
  EXPECT_EQ(Check(), std::vector<std::string>{"today"});

  const char* damaged[] = {"31-2-2003", "15-4", "x-4-2003", "15-4-2036"};
  for (const char* date : damaged) {
    ResetLastAlarmCheck();
    WriteProfileText(users_, "Work", "LastDate", date);
    WriteProfileText(users_, "Work", "LastTime", "25:0");
    // The alarm is never cleared here, so each reset lets it be listed again. The check itself
    // then replaces the damaged check point with the present moment, 10:00 on the 15th.
    EXPECT_EQ(Check(), std::vector<std::string>{"today"}) << date;
    EXPECT_EQ(ReadProfileText(users_, "Work", "LastDate", ""), "15-4-2003") << date;
    EXPECT_EQ(ReadProfileText(users_, "Work", "LastTime", ""), "10:0") << date;
  }
}

TEST_F(AlarmCatchupTest, MoreAlarmsThanTheTableHoldsComeAtTheNextCheck) {
  // 260 alarms on each of two days, written straight into the chains.
  for (int day = 13; day <= 14; ++day) {
    for (int slot = 0; slot < 260; ++slot) {
      AppointmentRecord record{};
      // Each record of a day has its own slot, so kChainRefuseEqual refuses none of them.
      PackAppointmentOnDate(MakeEmptyItem(slot), day, 4, 2003, &record);
      record.uniqueId = AllocateUniqueId();
      record.alarmKind = 3;
      ASSERT_EQ(list_.InsertIntoDaySlot(GetDayIndex(2003, 4, day), DayField::Calendar, &record, "",
                                        1, kChainRefuseEqual),
                1);
    }
  }
  WriteProfileText(users_, "Work", "LastDate", "13-4-2003");
  WriteProfileText(users_, "Work", "LastTime", "0:0");
  SetNow(15, 4, 2003, 8, 0);
  EXPECT_EQ(Check().size(), 499u);
  ClearAlarms(table_.data(), count_);
  SetNow(15, 4, 2003, 8, 1);
  // The remaining 21 of the 520 alarms lie on past days, so after a full table the next check must
  // go on with the catch-up instead of scanning today alone.
  EXPECT_EQ(Check().size(), 21u);
  ClearAlarms(table_.data(), count_);
  EXPECT_TRUE(Check().empty());
}

TEST_F(AlarmCatchupTest, ClearingFindsTheAppointmentItListed) {
  WithAlarm(15, 9, 0, 30, "moved");
  AppointmentItem gone = WithAlarm(15, 10, 0, 30, "deleted");
  SetNow(15, 4, 2003, 11, 0);
  ASSERT_EQ(Check(), (std::vector<std::string>{"moved", "deleted"}));

  // The second is deleted and its place and id taken by a new appointment; the first is
  // rewritten elsewhere in the file.
  ASSERT_EQ(list_.RemoveItem(gone), 1);
  AppointmentItem newcomer = WithAlarm(15, 10, 0, 30, "deleted");
  // The newcomer has the same position, id, start and text as the deleted appointment, so none of
  // these can tell ClearAlarms that it is another one. The unary plus passes a copy of the field's
  // value, as the macro takes its arguments by reference.
  ASSERT_EQ(+newcomer.recordPosition, +gone.recordPosition);
  ASSERT_EQ(+newcomer.uniqueId, +gone.uniqueId);
  list_.SetDate(2003, 4, 15);
  AppointmentItem moved;
  list_.GetItemAt(&moved, 0);
  AppointmentItem movedNew = moved;
  std::string longer(200, 'm');
  // The length counts the terminator, 200 + 1. The longer text moves the record, so the position
  // in the table no longer leads to it and ClearAlarms has to find it another way.
  ASSERT_EQ(list_.ReplaceItem(moved, &movedNew, longer.c_str(), 201, 2003, 4, 15), 1);
  ASSERT_NE(+movedNew.recordPosition, +moved.recordPosition);

  ClearAlarms(table_.data(), count_);
  EXPECT_EQ(RecordOf(movedNew).alarmKind, kNoAlarm);
  EXPECT_EQ(RecordOf(newcomer).alarmKind, 4) << "not the appointment that was listed";
}

TEST(AlarmTextsTest, ClockTimesAndCheckPointTexts) {
  // The third number is the half of the day, 1 for morning and 2 for afternoon, and noon is hour 0
  // of the second half: 12:10 PM comes after 11:55 AM although its hour is smaller.
  EXPECT_EQ(CompareClockTimes(0, 10, 2, 11, 55, 1), 1);
  EXPECT_EQ(CompareClockTimes(11, 55, 1, 0, 10, 2), -1);
  EXPECT_EQ(CompareClockTimes(3, 5, 2, 3, 5, 2), 0);
  EXPECT_EQ(CompareClockTimes(3, 4, 2, 3, 5, 2), -1);
  int day, month, year, hour, minute, flag;
  EXPECT_EQ(ParseAlarmDate("25-12-2005", 10, &day, &month, &year), 1);
  EXPECT_EQ(day * 10000 + month * 100 + year % 100, 251205);
  EXPECT_EQ(ParseAlarmDate("29-2-2003", 9, &day, &month, &year), 0);
  EXPECT_EQ(ParseAlarmTime("14:5", 4, &hour, &minute, &flag), 1);
  // 14:05 comes back as hour 2, minute 5 and flag 2, folded here into 2 * 100 + 5.
  EXPECT_EQ(hour * 100 + minute, 205);
  EXPECT_EQ(flag, 2);
  EXPECT_EQ(ParseAlarmTime("0:0", 3, &hour, &minute, &flag), 1);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(ParseAlarmTime("24:0", 4, &hour, &minute, &flag), 0);
}

}  // namespace
