/*
 * Checks the conversion between dates and day counts in both directions, first against fixed dates
 * with known weekdays, then by walking day by day and comparing each date with the one before it.
 */
#include "platform/civil_date.h"

#include <gtest/gtest.h>

namespace {

struct Known {
  std::int64_t year;
  int month, day;
  std::int64_t days;
  int weekday;
};

// Day zero, the mail client's day zero, leap days of a 400th and a 100th year, the ends of the
// report program's years, and a date before year 0.
constexpr Known kKnown[] = {
    {1970, 1, 1, 0, 4},           {1899, 12, 30, -25569, 6}, {2000, 2, 29, 11016, 2},
    {1900, 3, 1, -25508, 4},      {2035, 12, 31, 24105, 1},  {0, 1, 1, -719528, 6},
    {65535, 12, 31, 23217003, 2}, {-1, 12, 31, -719529, 5},
};

TEST(CivilDateTest, KnownDatesCountBothWays) {
  for (const Known& k : kKnown) {
    SCOPED_TRACE(testing::Message() << k.year << "-" << k.month << "-" << k.day);
    EXPECT_EQ(DaysFromCivil(k.year, k.month, k.day), k.days);
    const CivilDate back = CivilFromDays(k.days);
    EXPECT_EQ(back.year, k.year);
    EXPECT_EQ(back.month, k.month);
    EXPECT_EQ(back.day, k.day);
    EXPECT_EQ(CivilWeekday(k.days), k.weekday);
  }
}

TEST(CivilDateTest, EveryDayOfFourCenturiesFollowsTheOneBefore) {
  // Seeds previous with 1899-12-31, so the first date checked, 1900-01-01, has one to follow.
  std::int64_t days = DaysFromCivil(1899, 12, 31);
  CivilDate previous = CivilFromDays(days);
  for (++days; days <= DaysFromCivil(2300, 3, 1); ++days) {
    const CivilDate date = CivilFromDays(days);
    // ASSERT ends the walk at the first wrong day, since later ones would likely repeat the
    // failure.
    ASSERT_EQ(DaysFromCivil(date.year, date.month, date.day), days);
    const bool nextDay =
        date.year == previous.year && date.month == previous.month && date.day == previous.day + 1;
    // From 1899-12-31 to 1900-01-01 the month falls back from 12 to 1, so January is accepted by
    // the year going up instead.
    const bool nextMonth = date.day == 1 && (date.month == previous.month + 1 ||
                                             (date.month == 1 && date.year == previous.year + 1));
    ASSERT_TRUE(nextDay || nextMonth) << date.year << "-" << date.month << "-" << date.day;
    previous = date;
  }
}

}  // namespace
