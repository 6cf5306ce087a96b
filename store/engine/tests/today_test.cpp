/*
 * The tests check the clock's time and date and the choice of today, using a clock that returns
 * whatever g_now holds. A fixed today takes precedence over the clock until it is lifted with
 * three -1 values. The fixture restores both after each test, since they are shared by the
 * process.
 */
#include "store/engine/today.h"

#include <gtest/gtest.h>

#include "platform/system.h"

namespace {

LocalDateTime g_now;
LocalDateTime FakeClock() {
  return g_now;
}

class TodayTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = SetClockOverride(FakeClock); }
  void TearDown() override {
    SetClockOverride(previous_);
    SetFixedToday(-1, -1, -1);
  }
  void SetClock(int year, int month, int day, int hour, int minute) {
    // The 17 seconds are expected again by the test of the clock time.
    g_now = LocalDateTime{year, month, day, hour, minute, 17, 0};
  }

 private:
  ClockOverride previous_ = nullptr;
};

TEST_F(TodayTest, ClockTimeInClockForm) {
  // Hours run from 0 to 11 in each half, so 12 becomes 0 with flag 2 and 23 becomes 11 with flag
  // 2.
  struct {
    int clockHour, hour, flag;
  } cases[] = {{0, 0, 1}, {11, 11, 1}, {12, 0, 2}, {13, 1, 2}, {23, 11, 2}};
  for (const auto& c : cases) {
    SetClock(2003, 4, 15, c.clockHour, 30);
    int hour, minute, second, flag;
    EXPECT_EQ(GetClockTime(&hour, &minute, &second, &flag), 1);
    EXPECT_EQ(hour, c.hour) << c.clockHour;
    EXPECT_EQ(flag, c.flag) << c.clockHour;
    EXPECT_EQ(minute, 30);
    EXPECT_EQ(second, 17);
  }
}

TEST_F(TodayTest, ClockDateOutsideTheIndexedYears) {
  int year, month, day;
  SetClock(1993, 12, 31, 9, 0);
  EXPECT_EQ(GetClockDate(&year, &month, &day), -1);
  EXPECT_EQ(year, 1993) << "the date is stored all the same";
  EXPECT_EQ(GetToday(&year, &month, &day), -1);
  SetClock(2010, 7, 4, 9, 0);
  EXPECT_EQ(GetToday(&year, &month, &day), 1);
  // Packs the date into one number, so that a single comparison covers all three parts.
  EXPECT_EQ(year * 10000 + month * 100 + day, 20100704);
}

TEST_F(TodayTest, FixedTodayWinsOverTheClock) {
  int day, month, year;
  // The fixed today is passed as day, month, year, while GetToday and GetClockDate take year,
  // month, day.
  EXPECT_EQ(GetFixedToday(&day, &month, &year), -1);
  EXPECT_EQ(day, -1);

  SetFixedToday(15, 4, 2003);
  // The year 1990 makes GetClockDate answer -1, so a 1 from GetToday can only come from the fixed
  // date.
  SetClock(1990, 1, 1, 9, 0);
  EXPECT_EQ(GetToday(&year, &month, &day), 1) << "the clock's date does not matter";
  EXPECT_EQ(year * 10000 + month * 100 + day, 20030415);
  EXPECT_EQ(GetFixedToday(&day, &month, &year), 1);
  EXPECT_EQ(year * 10000 + month * 100 + day, 20030415);
  EXPECT_EQ(GetClockDate(&year, &month, &day), -1) << "the clock itself is not fixed";

  SetFixedToday(-1, -1, -1);
  SetClock(2020, 2, 29, 9, 0);
  EXPECT_EQ(GetToday(&year, &month, &day), 1);
  EXPECT_EQ(year * 10000 + month * 100 + day, 20200229);
}

}  // namespace
