/*
 * Checks which snooze delays are offered before an appointment starts and which alarm lead a
 * chosen delay gives.
 */
#include "calendar/alarm_snooze.h"

#include <gtest/gtest.h>

#include "store/engine/time_slots.h"

namespace {

constexpr DateRecord kToday{15, 4, 2003};

int Slot(int hour24, int minute) {
  // Noon becomes hour 0 PM and midnight hour 0 AM.
  return GetTimeSlot(hour24 % 12, minute, hour24 < 12 ? kAm : kPm);
}

TEST(AlarmSnooze, OffersWhatIsLeftBeforeTheStartAndKeepsTheChosenDelay) {
  int now = RoundedNowSlot(9, 31);
  EXPECT_EQ(now, Slot(9, 30));
  std::vector<int> choices = SnoozeChoices(kToday, Slot(10, 0), kToday, now);
  EXPECT_EQ(choices, (std::vector<int>{5, 10, 15, 20, 25}));
  // Choice 1 is 10 minutes. Of the 30 minutes left, 10 and a further 5 are taken off, which leaves
  // 15; below, 10 - 5 - 5 gives 0.
  EXPECT_EQ(SnoozeLead(Slot(10, 0), now, 1), 15) << "10 minutes from 9:30 rings at 9:45";

  EXPECT_EQ(SnoozeChoices(kToday, Slot(10, 0), kToday, RoundedNowSlot(9, 50)),
            (std::vector<int>{5}));
  EXPECT_EQ(SnoozeChoices(kToday, Slot(14, 0), kToday, Slot(9, 0)).back(), 55);
  EXPECT_TRUE(SnoozeChoices(kToday, Slot(9, 30), kToday, RoundedNowSlot(9, 35)).empty());
  EXPECT_TRUE(SnoozeChoices({14, 4, 2003}, Slot(23, 0), kToday, Slot(9, 0)).empty());
  EXPECT_EQ(SnoozeLead(Slot(10, 0), Slot(9, 50), 0), 0);
  EXPECT_EQ(RoundedNowSlot(12, 9), Slot(12, 0));
}

}  // namespace
