// What a save from the day view's pane stores besides its text.
#include "calendar/pane_save.h"

#include <gtest/gtest.h>

#include "store/sections/tests/clock_times.h"

namespace {

// An end later than the start is kept as it is. An equal or earlier one is replaced by the start
// plus five minutes, and 11:55 shows that this carries over noon.
TEST(PaneSaveTest, AnEndNotAfterTheStartBecomesFiveMinutesLater) {
  EXPECT_EQ(PaneSaveEnd(At(9, 0), At(9, 30)), At(9, 30));
  EXPECT_EQ(PaneSaveEnd(At(9, 0), At(9, 0)), At(9, 5));
  EXPECT_EQ(PaneSaveEnd(At(14, 20), At(8, 0)), At(14, 25));
  EXPECT_EQ(PaneSaveEnd(At(11, 55), At(11, 55)), At(12, 0));
}

// 12:10 is minute 730, and 30 less is 700, or 11:40. A lead reaching back past midnight stops at
// 0:00 instead of ringing the day before.
TEST(PaneSaveTest, TheAlarmRingsTheLeadBeforeTheStartInMinutesOfTheDay) {
  EXPECT_EQ(AlarmRingTime(At(12, 10), 30), At(11, 40));
  EXPECT_EQ(AlarmRingTime(At(9, 45), 30), At(9, 15));
  EXPECT_EQ(AlarmRingTime(At(13, 0), 0), At(13, 0));
  EXPECT_EQ(AlarmRingTime(At(0, 10), 30), At(0, 0));
}

TEST(PaneSaveTest, AnAlarmHasPassedOnEarlierDaysAndEarlierTodayOnly) {
  const DateRecord today{15, 4, 2003};
  const ClockTime now = At(10, 0);
  EXPECT_TRUE(AlarmAlreadyPassed({14, 4, 2003}, At(23, 0), today, now));
  EXPECT_TRUE(AlarmAlreadyPassed(today, At(9, 55), today, now));
  // An alarm due at this very minute counts as passed.
  EXPECT_TRUE(AlarmAlreadyPassed(today, At(10, 0), today, now));
  EXPECT_FALSE(AlarmAlreadyPassed(today, At(10, 5), today, now));
  EXPECT_FALSE(AlarmAlreadyPassed({16, 4, 2003}, At(0, 0), today, now));
}

TEST(PaneSaveTest, TheAllDayFieldKeepsTheSelectedKindUnlessAHolidayWasConverted) {
  EXPECT_EQ(PaneAllDayKind(false, false, kAllDayEvent), kTimedAppointment);
  EXPECT_EQ(PaneAllDayKind(true, false, kTimedAppointment), kAllDayEvent);
  // A selected kind other than timed survives the save. A converted holiday drops it and becomes a
  // plain all-day event.
  EXPECT_EQ(PaneAllDayKind(true, false, 3), 3);
  EXPECT_EQ(PaneAllDayKind(true, true, 3), kAllDayEvent);
  EXPECT_EQ(PaneAllDayKind(false, true, 3), kTimedAppointment);
}

}  // namespace
