/*
 * Checks how a recurrence rule is turned into a list of dates, and the bit masks and weekday
 * searches behind it. Rule and Bits build a rule, ExpandRecurrenceDates expands it, and Text joins
 * the dates in the order returned, so each comparison covers the order as well. The other tests
 * cover rules that yield nothing and the limits of the mask and weekday functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/sections/recurrence_dates.h"

namespace {

// Starts from kNoRecurrence, so the fields that are not set here keep their neutral values. The
// dates are not checked, which lets tests pass days that do not exist.
RecurrenceRule Rule(int kind, int weekends, int interval, DateRecord first, DateRecord last,
                    std::int32_t dayMask = 0, std::int16_t lastWeekdayMask = 0) {
  RecurrenceRule rule = kNoRecurrence;
  rule.kind = static_cast<std::uint8_t>(kind);
  rule.weekends = static_cast<std::uint8_t>(weekends);
  rule.interval = static_cast<std::uint8_t>(interval);
  rule.firstDay = static_cast<std::uint8_t>(first.day);
  rule.firstMonth = static_cast<std::uint8_t>(first.month);
  rule.firstYear = static_cast<std::int16_t>(first.year);
  rule.lastDay = static_cast<std::uint8_t>(last.day);
  rule.lastMonth = static_cast<std::uint8_t>(last.month);
  rule.lastYear = static_cast<std::int16_t>(last.year);
  rule.dayMask = dayMask;
  rule.lastWeekdayMask = lastWeekdayMask;
  return rule;
}

// The meaning of a bit depends on the kind of rule: a weekday from 1 for Monday to 7 for Sunday in
// weekly rules, a day of the month in rules on dates, and week and weekday together in rules on
// weekdays.
std::int32_t Bits(std::initializer_list<int> bits) {
  std::int32_t mask = 0;
  for (int n : bits) SetMonthDayBit(&mask, n);
  return mask;
}

std::string Text(const std::vector<DateRecord>& dates) {
  std::string text;
  for (const DateRecord& d : dates)
    text += (text.empty() ? "" : " ") + std::to_string(d.year) + "-" + std::to_string(d.month) +
            "-" + std::to_string(d.day);
  return text;
}

constexpr int kIncluded = 1;
constexpr int kExcluded = 255;

TEST(RecurrenceDatesTest, ExpandsEachKind) {
  std::int16_t lastFridayAndSaturday = 0;
  SetWeekdayBit(&lastFridayAndSaturday, 5);
  SetWeekdayBit(&lastFridayAndSaturday, 6);
  // 1 September 2003 is a Monday.
  struct Case {
    // In weekday rules bit n stands for weekday (n - 1) % 7 + 1 in week (n - 1) / 7 + 1. Bit 14
    // gives weekday 7 in week 2, the second Sunday, which is 14 September 2003.
    const char* what;
    // The interval counts from the period of the first day, even if that period yields no date.
    // From 20 January, every third month on the 10th, 10 January is too early, and the next months
    // are April, July and October. An interval of 0 works like 1 in the daily case.
    RecurrenceRule rule;
    // The dates need not ascend: in a month the last weekdays come before the numbered ones, so 26
    // September stands ahead of 1 September.
    const char* expected;
  } cases[] = {
      {"every 2 days without weekends", Rule(kRecurDaily, kExcluded, 2, {1, 9, 2003}, {7, 9, 2003}),
       "2003-9-1 2003-9-3 2003-9-5"},
      {"daily includes the last day", Rule(kRecurDaily, kIncluded, 0, {1, 9, 2003}, {3, 9, 2003}),
       "2003-9-1 2003-9-2 2003-9-3"},
      {"Monday and Thursday from a Wednesday",
       Rule(kRecurWeekly, kIncluded, 1, {3, 9, 2003}, {15, 9, 2003}, Bits({1, 4})),
       "2003-9-4 2003-9-8 2003-9-11 2003-9-15"},
      {"every second week on Sunday",
       Rule(kRecurWeekly, kIncluded, 2, {1, 9, 2003}, {30, 9, 2003}, Bits({7})),
       "2003-9-7 2003-9-21"},
      {"weekly Saturday dropped without weekends",
       Rule(kRecurWeekly, kExcluded, 1, {1, 9, 2003}, {30, 9, 2003}, Bits({5, 6})),
       "2003-9-5 2003-9-12 2003-9-19 2003-9-26"},
      {"day 31 skips the shorter months",
       Rule(kRecurMonthlyOnDates, kIncluded, 1, {1, 1, 2003}, {31, 8, 2003}, Bits({31})),
       "2003-1-31 2003-3-31 2003-5-31 2003-7-31 2003-8-31"},
      {"15th and last day, also 29 February",
       Rule(kRecurMonthlyOnDatesAndLastDay, kIncluded, 1, {1, 1, 2004}, {31, 3, 2004},
            Bits({15, 31})),
       "2004-1-15 2004-1-31 2004-2-15 2004-2-29 2004-3-15 2004-3-31"},
      {"every third month on the 10th from the 20th",
       Rule(kRecurMonthlyOnDates, kIncluded, 3, {20, 1, 2003}, {31, 12, 2003}, Bits({10})),
       "2003-4-10 2003-7-10 2003-10-10"},
      {"first Monday and last Friday, last Saturday ignored without weekends",
       Rule(kRecurMonthlyOnWeekdays, kExcluded, 1, {1, 9, 2003}, {31, 10, 2003}, Bits({1}),
            lastFridayAndSaturday),
       "2003-9-26 2003-9-1 2003-10-31 2003-10-6"},
      {"last Saturday with weekends, second Sunday (bit 14)",
       Rule(kRecurMonthlyOnWeekdays, kIncluded, 1, {1, 9, 2003}, {30, 9, 2003}, Bits({14}),
            lastFridayAndSaturday),
       "2003-9-26 2003-9-27 2003-9-14"},
      {"29 February in every leap year",
       Rule(kRecurYearly, kIncluded, 1, {29, 2, 2004}, {31, 12, 2013}),
       "2004-2-29 2008-2-29 2012-2-29"},
      {"yearly every 2 years", Rule(kRecurYearly, kIncluded, 2, {5, 6, 2030}, {5, 6, 2035}),
       "2030-6-5 2032-6-5 2034-6-5"},
      {"up to the last indexed day",
       Rule(kRecurDaily, kIncluded, 1, {30, 12, 2035}, {31, 12, 2035}), "2035-12-30 2035-12-31"},
  };
  // A date dropped as a weekend is not moved or replaced: every 2 days from the 1st reaches Sunday
  // the 7th, and the series ends with the 5th.
  for (const Case& c : cases) EXPECT_EQ(Text(ExpandRecurrenceDates(c.rule)), c.expected) << c.what;
}

TEST(RecurrenceDatesTest, NothingWhenTheSeriesHasNoSpan) {
  for (int kind = 1; kind <= 6; ++kind) {
    // 1 September 2003 is a Monday and bit 1 is set, so a weekly rule would have a match on that
    // day; the missing span alone empties the list.
    EXPECT_TRUE(ExpandRecurrenceDates(
                    Rule(kind, kIncluded, 1, {1, 9, 2003}, {1, 9, 2003}, Bits({1, 2, 3, 4, 5})))
                    .empty())
        << "first and last day the same, kind " << kind;
    EXPECT_TRUE(
        ExpandRecurrenceDates(Rule(kind, kIncluded, 1, {10, 9, 2003}, {1, 9, 2003}, Bits({1})))
            .empty());
    EXPECT_TRUE(
        ExpandRecurrenceDates(Rule(kind, kIncluded, 1, {31, 9, 2003}, {1, 12, 2003}, Bits({1})))
            .empty())
        << "a first day that does not exist";
  }
  EXPECT_TRUE(ExpandRecurrenceDates(kNoRecurrence).empty());
}

TEST(RecurrenceDatesTest, MaskBitsAndWeekdaysOfTheMonth) {
  std::int32_t mask = 0;
  // Days run from 1 to 31. Numbers outside that range must leave the mask alone instead of
  // touching some other bit.
  SetMonthDayBit(&mask, 0);
  SetMonthDayBit(&mask, 32);
  EXPECT_EQ(mask, 0);
  SetMonthDayBit(&mask, 31);
  EXPECT_NE(TestMonthDayBit(mask, 31), 0);
  EXPECT_EQ(TestMonthDayBit(mask, 32), 0);
  std::int16_t weekdays = 0;
  SetWeekdayBit(&weekdays, 8);
  EXPECT_NE(TestWeekdayBit(weekdays, 8), 0);
  EXPECT_EQ(TestWeekdayBit(weekdays, 9), 0);

  // The arguments are year, month, weekday and which one. January 2024 starts on a Monday, so its
  // Mondays are 1, 8 and 15.
  EXPECT_EQ(FindWeekdayInMonth(2024, 1, 1, 3), 15);
  EXPECT_EQ(FindWeekdayInMonth(2023, 11, 4, 4), 23);  // Thanksgiving 2023
  EXPECT_EQ(FindWeekdayInMonth(2024, 5, 1, -1), 27);  // last Monday of May 2024
  EXPECT_EQ(FindWeekdayInMonth(2024, 2, 4, 5), 29);   // a fifth Thursday in a leap February
  // The Thursdays of February 2023 are 2, 9, 16 and 23; a fifth would be the 30th, so the answer
  // is 0.
  EXPECT_EQ(FindWeekdayInMonth(2023, 2, 4, 5), 0);
  int year = 2003, month = 9, day = 0;
  EXPECT_EQ(FindNthWeekday(4, &year, &month, &day, 7), 1);
  EXPECT_EQ(day, 28);
  // Refused although 29 September 2003 is a fifth Monday: unlike FindWeekdayInMonth, this function
  // does not accept a fifth weekday.
  EXPECT_EQ(FindNthWeekday(5, &year, &month, &day, 1), 0);
  // One year past 2035, the last year for which dates are indexed.
  year = 2036;
  EXPECT_EQ(FindNthWeekday(1, &year, &month, &day, 1), 0);
}

}  // namespace
