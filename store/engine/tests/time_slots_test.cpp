/*
 * The tests check how a time on a twelve-hour clock, with a flag for the half of the day, maps to
 * a numbered five-minute slot. They then step forwards and backwards through the slots, with care
 * at noon and midnight, where one slot can be written in two ways.
 */
#include "store/engine/time_slots.h"

#include <gtest/gtest.h>

namespace {

struct SlotCase {
  int hour, minute, flag, slot;
};

TEST(TimeSlots, SlotOfATime) {
  // The slot is hour * 12 + minute / 5, plus 144 for the second half: 9:07 gives 108 + 1 = 109,
  // and 6:30 with flag 2 gives 78 + 144 = 222. Hour 12 is accepted next to 0, so 12:00 with flag 1
  // and 0:00 with flag 2 are both 144. Flag 0 counts as the second half. An hour or minute out of
  // range gives -1.
  const SlotCase cases[] = {
      {0, 0, 1, 0},    {12, 0, 1, 144}, {0, 0, 2, 144},  {11, 55, 2, 287}, {12, 0, 2, 288},
      {9, 7, 1, 109},  {9, 5, 1, 109},  {6, 30, 2, 222}, {13, 0, 1, -1},   {0, 60, 1, -1},
      {-1, 55, 1, -1}, {3, -5, 1, -1},  {1, 0, 0, 156},
  };
  for (const SlotCase& c : cases)
    EXPECT_EQ(GetTimeSlot(c.hour, c.minute, c.flag), c.slot)
        << c.hour << ":" << c.minute << " flag " << c.flag;
}

struct SlotStepCase {
  bool forward;
  int hour, minute, flag;
  int slot;
  int newHour, newMinute, newFlag;
};

TEST(TimeSlots, SteppingAcrossNoonAndMidnight) {
  // The hour after noon can be 12 with flag 1 or 0 with flag 2, and both 12:55 and 0:55 step to
  // 1:00 with flag 2. Stepping back from there gives 12:55 with flag 1. Before the first slot the
  // step still writes its result, hour -1 and minute 55, and answers -1.
  const SlotStepCase cases[] = {
      {true, 9, 0, 1, 109, 9, 5, 1},    {true, 11, 55, 1, 144, 12, 0, 1},
      {true, 12, 55, 1, 156, 1, 0, 2},  {true, 11, 55, 2, 288, 12, 0, 2},
      {true, 0, 55, 2, 156, 1, 0, 2},   {false, 9, 5, 1, 108, 9, 0, 1},
      {false, 1, 0, 2, 155, 12, 55, 1}, {false, 12, 0, 1, 143, 11, 55, 1},
      {false, 0, 0, 1, -1, -1, 55, 1},  {false, 12, 0, 2, 287, 11, 55, 2},
      {false, 5, 0, 2, 203, 4, 55, 2},  {false, 0, 0, 2, 143, 11, 55, 1},
  };
  for (const SlotStepCase& c : cases) {
    std::int8_t hour = static_cast<std::int8_t>(c.hour);
    std::int8_t minute = static_cast<std::int8_t>(c.minute);
    std::int8_t flag = static_cast<std::int8_t>(c.flag);
    int slot =
        c.forward ? NextTimeSlot(&hour, &minute, &flag) : PrevTimeSlot(&hour, &minute, &flag);
    std::string what = std::string(c.forward ? "next from " : "prev from ") +
                       std::to_string(c.hour) + ":" + std::to_string(c.minute) + " flag " +
                       std::to_string(c.flag);
    EXPECT_EQ(slot, c.slot) << what;
    EXPECT_EQ(hour, c.newHour) << what;
    EXPECT_EQ(minute, c.newMinute) << what;
    EXPECT_EQ(flag, c.newFlag) << what;
  }
}

TEST(TimeSlots, StepsWalkTheWholeDayOneSlotAtATime) {
  // Each step starts from the time the last one left, so a wrong slot stops the test at once.
  std::int8_t hour = 0, minute = 0, flag = 1;
  for (int expected = 1; expected <= kSlotsPerDay; ++expected)
    ASSERT_EQ(NextTimeSlot(&hour, &minute, &flag), expected);
  for (int expected = kSlotsPerDay - 1; expected >= 0; --expected)
    ASSERT_EQ(PrevTimeSlot(&hour, &minute, &flag), expected);
  EXPECT_EQ(hour, 0);
  EXPECT_EQ(flag, 1);
}

}  // namespace
