/*
 * Checks the rules of the recurrence dialog on plain values, without a database. Choices in the
 * dialog become bit masks in a RecurrenceRule and are read back, the interval is held within
 * limits, and the start and end dates are tested or computed. The last test covers the order of
 * the day-of-month grid.
 */
#include "calendar/dialogs/recurrence_edit.h"

#include <gtest/gtest.h>

namespace {

// One rule goes through several kinds in turn, so each call also has to replace the masks left by
// the one before.
TEST(RecurrenceMasks, FollowTheKindsAndRefuseAnEmptyChoice) {
  RecurrenceRule rule = NewRecurrenceRule(15, 4, 2003);
  RecurrenceChoice choice;
  EXPECT_EQ(BuildRecurrenceMasks(choice, &rule), kNoWeekdayChosen);
  choice.weekdays[0] = choice.weekdays[3] = true;  // Monday and Thursday
  EXPECT_EQ(BuildRecurrenceMasks(choice, &rule), kRecurrenceOk);
  // Monday is bit 0, so Monday and Thursday give bits 0 and 3.
  EXPECT_EQ(+rule.dayMask, 0b1001);

  rule.kind = kRecurMonthlyOnWeekdays;
  EXPECT_EQ(BuildRecurrenceMasks(RecurrenceChoice{}, &rule), kNoWeekdayChosen);
  RecurrenceChoice weeks;
  weeks.weeks[1][2] = true;  // the Wednesday of the 2nd week: bit (2 - 1) * 7 + 3
  weeks.lastWeek[4] = true;  // the last Friday
  EXPECT_EQ(BuildRecurrenceMasks(weeks, &rule), kRecurrenceOk);
  // Counted from zero, weeks[1][2] is bit 1 * 7 + 2 = 9. The last week has a mask of its own, with
  // one bit per weekday.
  EXPECT_EQ(+rule.dayMask, 1 << 9);
  EXPECT_EQ(+rule.lastWeekdayMask, 1 << 4);
  RecurrenceChoice back = ChoiceFromRule(rule);
  EXPECT_TRUE(back.weeks[1][2]);
  EXPECT_TRUE(back.lastWeek[4]);
  // The Wednesday belongs to the second week alone and must not come back as a plain weekly
  // Wednesday.
  EXPECT_FALSE(back.weekdays[2]);

  rule.kind = kRecurMonthlyOnDates;
  EXPECT_EQ(BuildRecurrenceMasks(RecurrenceChoice{}, &rule), kNoMonthDayChosen);
  rule.kind = kRecurMonthlyOnDatesAndLastDay;
  // An empty choice is accepted for this kind, because the last day of the month already gives the
  // rule a day.
  EXPECT_EQ(BuildRecurrenceMasks(RecurrenceChoice{}, &rule), kRecurrenceOk);
  EXPECT_EQ(+rule.dayMask, 0);
  RecurrenceChoice days;
  days.monthDays[0] = days.monthDays[30] = true;
  EXPECT_EQ(BuildRecurrenceMasks(days, &rule), kRecurrenceOk);
  EXPECT_EQ(static_cast<std::uint32_t>(+rule.dayMask), 1u | (1u << 30));

  // The month days still set in the choice mean nothing to a daily rule, so both masks end up
  // zero.
  rule.kind = kRecurDaily;
  EXPECT_EQ(BuildRecurrenceMasks(days, &rule), kRecurrenceOk);
  EXPECT_EQ(+rule.dayMask, 0);
  EXPECT_EQ(+rule.lastWeekdayMask, 0);
}

// Zero, empty text and text without a number give 1. The upper limits are 52 for weeks, 12 for
// months, 10 for years and otherwise 255, the largest value of one byte. The eleven-digit number
// is too big for 32 bits and must still end at the limit instead of wrapping round.
TEST(RecurrenceInterval, IsHeldToTheKindAndToOneByte) {
  struct Case {
    int kind;
    const char* text;
    int value;
  } cases[] = {
      {kRecurDaily, "0", 1},
      {kRecurDaily, "abc", 1},
      {kRecurDaily, "", 1},
      {kRecurDaily, "300", 255},
      {kRecurDaily, "366", 255},
      {kRecurDaily, "7", 7},
      {kRecurWeekly, "60", 52},
      {kRecurMonthlyOnDates, "13", 12},
      {kRecurMonthlyOnWeekdays, "99999999999", 12},
      {kRecurYearly, "11", 10},
      {kRecurNone, "300", 255},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadRecurrenceInterval(c.kind, c.text), c.value) << c.kind << " " << c.text;
}

// A new rule starts and ends on the same day, which does not count as a range until the end moves
// on by at least a day. An end date that does not exist is refused with the same code.
TEST(RecurrenceRange, StartMustComeBeforeTheEnd) {
  RecurrenceRule rule = NewRecurrenceRule(15, 4, 2003);
  EXPECT_EQ(rule.kind, kRecurWeekly);
  EXPECT_EQ(rule.weekends, 1);
  EXPECT_EQ(rule.interval, 1);
  EXPECT_EQ(CheckRecurrenceRange(rule), kStartNotBeforeEnd);
  rule.lastDay = 16;
  EXPECT_EQ(CheckRecurrenceRange(rule), kRecurrenceOk);
  rule.lastDay = 31;  // 31 April
  EXPECT_EQ(CheckRecurrenceRange(rule), kStartNotBeforeEnd);
}

// The end is the start plus count units: 25 December and 10 days give 4 January of the next year.
// Zero units give the start itself and count as moved.
TEST(RecurrenceRange, ForCountsUnitsFromTheStartOrLeavesTheEnd) {
  struct Case {
    int count, unit, day, month, year;
    bool moved;
    int endDay, endMonth, endYear;
  } cases[] = {
      {3, kUnitMonths, 31, 1, 2003, false, 5, 5, 2003},  // 31 February does not exist
      {3, kUnitMonths, 15, 1, 2003, true, 15, 4, 2003},
      {2, kUnitWeeks, 1, 4, 2003, true, 15, 4, 2003},
      {10, kUnitDays, 25, 12, 2003, true, 4, 1, 2004},
      {1, kUnitYears, 29, 2, 2004, false, 5, 5, 2003},
      {2, kUnitYears, 1, 6, 2034, false, 5, 5, 2003},  // past 2035
      {0, kUnitDays, 9, 9, 2009, true, 9, 9, 2009},
  };
  for (const Case& c : cases) {
    // A recognisable earlier end. When the target date does not exist or lies past 2035, the
    // function returns false and these values must come through unchanged.
    int day = 5, month = 5, year = 2003;
    EXPECT_EQ(AdvanceRecurrenceEnd(c.count, c.unit, c.day, c.month, c.year, &day, &month, &year),
              c.moved);
    EXPECT_EQ(day, c.endDay);
    EXPECT_EQ(month, c.endMonth);
    EXPECT_EQ(year, c.endYear);
  }
}

// Consecutive entries lie a week apart, five to a group. Entry i is day i / 5 + 1 + 7 * (i % 5),
// so entry 4 is 1 + 28 = 29. Entry 19 would be 4 + 28 = 32, past the longest month, and gives 0,
// which is shown as a blank.
TEST(DayGrid, ReadsAsAMonthInColumnOrder) {
  int expected[] = {1,  8, 15, 22, 29, 2,  9, 16, 23, 30, 3,  10, 17, 24, 31, 4,  11, 18,
                    25, 0, 5,  12, 19, 26, 0, 6,  13, 20, 27, 0,  7,  14, 21, 28, 0};
  for (int i = 0; i < kDayGridEntries; ++i) EXPECT_EQ(DayGridDay(i), expected[i]) << i;
  EXPECT_EQ(DayGridText(0), " 1");
  EXPECT_EQ(DayGridText(4), "29");
  EXPECT_EQ(DayGridText(19), " ");
}

}  // namespace
