/*
 * Checks the appointment dialog's calculations on plain values, without a window or a store. Most
 * tests run a start and end pair through one function and compare both, since moving one time may
 * move the other; the rest cover the call prefix and the choice of save path.
 */
#include "calendar/dialogs/appointment_form.h"

#include <gtest/gtest.h>

#include "calendar/dialogs/tests/list_time.h"
#include "calendar/dialogs/time_lists.h"
#include "store/engine/time_slots.h"

namespace {

TEST(AppointmentForm, NewTimesStartTheWorkingDayAndRoundTheDurationUp) {
  struct Case {
    int duration;
    // 7 minutes round up to 10, while 0 stays 0 and leaves the end on the start.
    ClockTime end;
  } cases[] = {
      {15, ListTime(8, 15)}, {7, ListTime(8, 10)}, {0, ListTime(8, 0)}, {60, ListTime(9, 0)}};
  for (const Case& c : cases) {
    ClockTime start, end;
    DefaultNewTimes(kEightToSix, c.duration, &start, &end);
    EXPECT_EQ(start, ListTime(8, 0));
    EXPECT_EQ(end, c.end) << c.duration;
  }
  EXPECT_EQ(NoonInPmForm(ClockTime{12, 0, kAm}), (ClockTime{0, 0, kPm}));
  EXPECT_EQ(NoonInPmForm(ClockTime{11, 30, kAm}), (ClockTime{11, 30, kAm}));
}

TEST(AppointmentForm, OpeningKeepsTimesOutsideTheWorkingDay) {
  ClockTime start = ListTime(20, 0), end = ListTime(21, 0);
  FixOpeningTimes(&start, &end);
  EXPECT_EQ(start, ListTime(20, 0));
  EXPECT_EQ(end, ListTime(21, 0));
  // Equal times count as an end that is not after the start, so the end moves 5 minutes on.
  ClockTime same = ListTime(9, 0), sameEnd = ListTime(9, 0);
  FixOpeningTimes(&same, &sameEnd);
  EXPECT_EQ(sameEnd, ListTime(9, 5));
}

TEST(AppointmentForm, AChosenTimeMovesTheOtherOnlyWhenTheyCross) {
  struct Case {
    // Tells which list the time was chosen in, and so which function the case runs.
    bool start;
    ClockTime chosen, oldStart, oldEnd, newStart, newEnd;
  } cases[] = {
      {true, ListTime(9, 0), ListTime(8, 0), ListTime(10, 0), ListTime(9, 0), ListTime(10, 0)},
      {true, ListTime(11, 0), ListTime(8, 0), ListTime(10, 0), ListTime(11, 0), ListTime(11, 5)},
      {true, ListTime(18, 0), ListTime(8, 0), ListTime(10, 0), ListTime(17, 55),
       ListTime(18, 0)},  // the working-day end
      {false, ListTime(9, 0), ListTime(8, 0), ListTime(10, 0), ListTime(8, 0), ListTime(9, 0)},
      {false, ListTime(8, 0), ListTime(9, 0), ListTime(10, 0), ListTime(8, 0), ListTime(8, 5)},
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
  EXPECT_TRUE(EndBeforeStart(ListTime(10, 0), ListTime(9, 0)));
  // Both are noon in its two forms, the same slot, so neither lies before the other.
  EXPECT_FALSE(EndBeforeStart(ClockTime{12, 0, kAm}, ClockTime{0, 0, kPm}));
}

TEST(AppointmentForm, TheCallBoxFollowsThePrefixExactly) {
  const std::string prefix = "[ Call ] - ";
  EXPECT_TRUE(StartsWithCallPrefix("[ Call ] - Tom", prefix));
  // One missing space is enough for the text not to count as a call.
  EXPECT_FALSE(StartsWithCallPrefix("[ Call ]- Tom", prefix));
  EXPECT_EQ(ApplyCallPrefix("Tom", true, prefix), "[ Call ] - Tom");
  EXPECT_EQ(ApplyCallPrefix("[ Call ] - Tom", true, prefix), "[ Call ] - Tom");
  // Only one prefix is taken off, so a doubled one leaves the second in place.
  EXPECT_EQ(ApplyCallPrefix("[ Call ] - [ Call ] - Tom", false, prefix), "[ Call ] - Tom");
  EXPECT_EQ(ApplyCallPrefix("Tom", false, prefix), "Tom");
}

TEST(AppointmentForm, SixWaysToStore) {
  using P = AppointmentSavePath;
  // The arguments are edit, old recurs, new recurs; for a new appointment the last one alone
  // decides.
  EXPECT_EQ(ChooseSavePath(false, false, false), P::kNewSingle);
  EXPECT_EQ(ChooseSavePath(false, false, true), P::kNewSeries);
  EXPECT_EQ(ChooseSavePath(true, false, false), P::kEditSingle);
  EXPECT_EQ(ChooseSavePath(true, false, true), P::kSingleToSeries);
  EXPECT_EQ(ChooseSavePath(true, true, false), P::kSeriesToSingle);
  EXPECT_EQ(ChooseSavePath(true, true, true), P::kEditSeries);
}

}  // namespace
