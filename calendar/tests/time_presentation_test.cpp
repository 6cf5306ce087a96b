// The busy steps of the time presentation.
#include "calendar/time_presentation.h"

#include <gtest/gtest.h>

namespace {

AppointmentItem Running(int startHour24, int startMinute, int endHour24, int endMinute) {
  AppointmentItem item = MakeEmptyItem(0);
  item.start = PresentationHour(startHour24, startMinute);
  item.end = PresentationHour(endHour24, endMinute);
  return item;
}

// Steps are five minutes apart and both ends are listed, so 12:00 to 12:55 gives 55 / 5 + 1 = 12.
TEST(TimePresentationTest, NoonToNoonListsTwelveSteps) {
  auto steps = PresentationSteps(PresentationHour(12, 0), PresentationHour(12, 55), {});
  ASSERT_EQ(steps.size(), 12u);
  EXPECT_EQ(steps.front().hour24, 12);
  EXPECT_EQ(steps.back().minute, 55);
  for (const auto& step : steps) EXPECT_FALSE(step.busy);
}

TEST(TimePresentationTest, ToBeforeFromListsNothing) {
  EXPECT_TRUE(PresentationSteps(PresentationHour(10, 0), PresentationHour(9, 55), {}).empty());
  EXPECT_EQ(PresentationSteps(PresentationHour(9, 0), PresentationHour(9, 55), {}).size(), 12u);
}

TEST(TimePresentationTest, AnAppointmentMarksItsStartAndEndSteps) {
  auto steps =
      PresentationSteps(PresentationHour(8, 0), PresentationHour(10, 55), {Running(9, 0, 9, 30)});
  for (const auto& step : steps) {
    const int minute = step.hour24 * 60 + step.minute;
    // The end step is busy too: 9:00 to 9:30 marks seven steps, not six.
    EXPECT_EQ(step.busy, minute >= 9 * 60 && minute <= 9 * 60 + 30)
        << step.hour24 << ":" << step.minute;
  }
}

// With a start hour given, the end hour is shown in full, so 6 in the afternoon runs to 18:55.
// With -1 the span is 7:00 to 16:55, although the same reckoning would take the 5 passed here to
// 17:55.
TEST(TimePresentationTest, AnUnsetStartHourShowsSevenToFiveToFive) {
  ClockTime from{}, to{};
  PresentationHours(-1, 1, 5, 2, &from, &to);
  EXPECT_EQ(from, PresentationHour(7, 0));
  EXPECT_EQ(to, PresentationHour(16, 55));
  PresentationHours(8, 1, 6, 2, &from, &to);
  EXPECT_EQ(from, PresentationHour(8, 0));
  EXPECT_EQ(to, PresentationHour(18, 55));
}

}  // namespace
