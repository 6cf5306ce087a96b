#include "calendar/dialogs/appointment_form.h"

#include <gtest/gtest.h>

#include "calendar/dialogs/time_lists.h"
#include "store/engine/time_slots.h"

namespace {

constexpr CalendarOptions kEightToSix{8, kAm, 6, kPm};

ClockTime At(int hour24, int minute) {
  return ClockTimeAt(hour24 * 60 + minute);
}

TEST(AppointmentForm, NewTimesStartTheWorkingDayAndRoundTheDurationUp) {
  struct Case {
    int duration;
    ClockTime end;
  } cases[] = {{15, At(8, 15)}, {7, At(8, 10)}, {0, At(8, 0)}, {60, At(9, 0)}};
  for (const Case& c : cases) {
    ClockTime start, end;
    DefaultNewTimes(kEightToSix, c.duration, &start, &end);
    EXPECT_EQ(start, At(8, 0));
    EXPECT_EQ(end, c.end) << c.duration;
  }
  EXPECT_EQ(NoonInPmForm(ClockTime{12, 0, kAm}), (ClockTime{0, 0, kPm}));
  EXPECT_EQ(NoonInPmForm(ClockTime{11, 30, kAm}), (ClockTime{11, 30, kAm}));
}

TEST(AppointmentForm, OpeningKeepsTimesOutsideTheWorkingDay) {
  ClockTime start = At(20, 0), end = At(21, 0);
  FixOpeningTimes(&start, &end);
  EXPECT_EQ(start, At(20, 0));
  EXPECT_EQ(end, At(21, 0));
  ClockTime same = At(9, 0), sameEnd = At(9, 0);
  FixOpeningTimes(&same, &sameEnd);
  EXPECT_EQ(sameEnd, At(9, 5));
}

TEST(AppointmentForm, AChosenTimeMovesTheOtherOnlyWhenTheyCross) {
  struct Case {
    bool start;
    ClockTime chosen, oldStart, oldEnd, newStart, newEnd;
  } cases[] = {
      {true, At(9, 0), At(8, 0), At(10, 0), At(9, 0), At(10, 0)},
      {true, At(11, 0), At(8, 0), At(10, 0), At(11, 0), At(11, 5)},
      {true, At(18, 0), At(8, 0), At(10, 0), At(17, 55), At(18, 0)},  // the working-day end
      {false, At(9, 0), At(8, 0), At(10, 0), At(8, 0), At(9, 0)},
      {false, At(8, 0), At(9, 0), At(10, 0), At(8, 0), At(8, 5)},
  };
  for (const Case& c : cases) {
    ClockTime start = c.oldStart, end = c.oldEnd;
    if (c.start) {
      ApplyChosenStart(kEightToSix, c.chosen, &start, &end);
    } else {
      ApplyChosenEnd(c.chosen, &start, &end);
    }
    EXPECT_EQ(start, c.newStart);
    EXPECT_EQ(end, c.newEnd);
  }
  EXPECT_TRUE(EndBeforeStart(At(10, 0), At(9, 0)));
  EXPECT_FALSE(EndBeforeStart(ClockTime{12, 0, kAm}, ClockTime{0, 0, kPm}));
}

TEST(AppointmentForm, TheCallBoxFollowsThePrefixExactly) {
  const std::string prefix = "[ Call ] - ";
  EXPECT_TRUE(StartsWithCallPrefix("[ Call ] - Tom", prefix));
  EXPECT_FALSE(StartsWithCallPrefix("[ Call ]- Tom", prefix));
  EXPECT_EQ(ApplyCallPrefix("Tom", true, prefix), "[ Call ] - Tom");
  EXPECT_EQ(ApplyCallPrefix("[ Call ] - Tom", true, prefix), "[ Call ] - Tom");
  EXPECT_EQ(ApplyCallPrefix("[ Call ] - [ Call ] - Tom", false, prefix), "[ Call ] - Tom");
  EXPECT_EQ(ApplyCallPrefix("Tom", false, prefix), "Tom");
}

TEST(AppointmentForm, SixWaysToStore) {
  using P = AppointmentSavePath;
  EXPECT_EQ(ChooseSavePath(false, false, false), P::kNewSingle);
  EXPECT_EQ(ChooseSavePath(false, false, true), P::kNewSeries);
  EXPECT_EQ(ChooseSavePath(true, false, false), P::kEditSingle);
  EXPECT_EQ(ChooseSavePath(true, false, true), P::kSingleToSeries);
  EXPECT_EQ(ChooseSavePath(true, true, false), P::kSeriesToSingle);
  EXPECT_EQ(ChooseSavePath(true, true, true), P::kEditSeries);
}

}  // namespace
