/*
 * Checks the date line, the stepping of days and the rule for the Tomorrow and Yesterday buttons.
 * Dates are written day, month, year, and today is passed in as a fixed value, so the results do
 * not depend on the clock.
 */
#include <gtest/gtest.h>

#include "app/home/home_dates.h"
#include "shell/common/regional_format.h"

namespace {

TEST(HomeDatesTest, DateLineNamesTodayOnlyOnToday) {
  DateRecord today = {5, 3, 2004};
  DateRecord shown = today;
  std::string line = FormatHomeDateLine(shown, today, "Today");
  // The expected text follows GetDateOrder, so the test holds whether the day or the month comes
  // first.
  std::string dayMonth = GetDateOrder() == kMonthFirst ? "March 5" : "5 March";
  EXPECT_EQ(line, "::: Today / " + dayMonth);
  ASSERT_TRUE(StepHomeDate(&shown, 1));
  EXPECT_EQ(FormatHomeDateLine(shown, today, "Today"),
            GetDateOrder() == kMonthFirst ? "::: March 6" : "::: 6 March");
}

TEST(HomeDatesTest, StepsStopAtTheEndsOfTheRange) {
  const struct {
    DateRecord from;
    int days;
    bool moves;
    DateRecord to;
  } cases[] = {
      {{28, 2, 2004}, 1, true, {29, 2, 2004}}, {{31, 12, 2003}, 1, true, {1, 1, 2004}},
      {{1, 3, 2003}, -1, true, {28, 2, 2003}}, {{31, 12, 2035}, 1, false, {31, 12, 2035}},
      {{1, 1, 1994}, -1, false, {1, 1, 1994}},
  };
  for (const auto& c : cases) {
    DateRecord date = c.from;
    EXPECT_EQ(StepHomeDate(&date, c.days), c.moves) << c.from.day << "." << c.from.month;
    EXPECT_TRUE(IsSameDate(date, c.to)) << c.from.day << "." << c.from.month;
  }
}

TEST(HomeDatesTest, TomorrowAndYesterdayOnlyWhenThatDayExistsAndIsNotShown) {
  DateRecord today = {5, 3, 2004};
  EXPECT_TRUE(DayButtonMoves(today, today, 1));
  EXPECT_FALSE(DayButtonMoves({6, 3, 2004}, today, 1));  // already tomorrow
  EXPECT_TRUE(DayButtonMoves({6, 3, 2004}, today, -1));
  EXPECT_FALSE(DayButtonMoves({4, 3, 2004}, today, -1));
  // The day shown is not the day after today, so the refusal comes from the end of the range
  // alone.
  EXPECT_FALSE(DayButtonMoves({1, 1, 2035}, {31, 12, 2035}, 1));  // no tomorrow
}

}  // namespace
