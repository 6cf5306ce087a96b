/*
 * Checks the calendar arithmetic behind the day index, which gives each date from 1994 to 2035 a
 * fixed number. The tables cover the mapping itself, the leap year and weekday rules, and the
 * functions that step a date in place. Refusals show as -1, or as 0 from the yes-or-no checks, and
 * a refused step must leave the date as it was.
 */
#include "store/engine/dates.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct IndexCase {
  int year, month, day, index;
};

TEST(DayIndex, MapsDatesAndRefusesTheRest) {
  // Every year takes 366 numbers, leap or not. So 31 December 1994 is 364, 365 stays unused and
  // 1995 starts at 366. For 29 February 2004 the sum is 10 * 366 + 31 + 28 = 3719.
  const IndexCase cases[] = {
      {1994, 1, 1, 0},    {1994, 12, 31, 364},  {1995, 1, 1, 366},     {2004, 2, 29, 3719},
      {2004, 3, 1, 3720}, {2004, 12, 31, 4025}, {2035, 12, 31, 15370}, {1993, 12, 31, -1},
      {2036, 1, 1, -1},   {2003, 2, 29, -1},    {2000, 2, 30, -1},     {1994, 4, 31, -1},
      {1994, 0, 1, -1},   {1994, 13, 1, -1},    {1994, 1, 0, -1},      {1994, 1, 32, -1},
  };
  for (const IndexCase& c : cases)
    EXPECT_EQ(GetDayIndex(c.year, c.month, c.day), c.index)
        << c.day << "." << c.month << "." << c.year;
}

// Strict growth from one date to the next proves that no index occurs twice, and gaps after common
// years are allowed. The upper bound keeps an index from spilling into the next year's numbers.
TEST(DayIndex, EveryValidDateHasItsOwnIndexInsideItsYear) {
  int previous = -1;
  for (int year = kFirstIndexedYear; year <= kLastIndexedYear; ++year)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= GetDaysInMonth(year, month); ++day) {
        int index = GetDayIndex(year, month, day);
        ASSERT_GT(index, previous);
        ASSERT_LT(index, (year - kFirstIndexedYear + 1) * kDaysPerIndexedYear);
        previous = index;
      }
  EXPECT_LT(previous, kDayIndexCount);
}

TEST(CalendarRules, LeapYearsMonthLengthsAndValidity) {
  EXPECT_EQ(IsCommonYear(1994), 1);
  EXPECT_EQ(IsCommonYear(1996), 0);
  // A century year is common unless 400 divides it, so 1900 is common and 2000 is not.
  EXPECT_EQ(IsCommonYear(1900), 1);
  EXPECT_EQ(IsCommonYear(2000), 0);
  EXPECT_EQ(GetDaysInMonth(2004, 2), 29);
  EXPECT_EQ(GetDaysInMonth(2003, 2), 28);
  EXPECT_EQ(GetDaysInMonth(2003, 4), 30);
  EXPECT_EQ(GetDaysInMonth(2003, 13), -1);
  // IsValidDate takes day, month, year, the reverse of the order used by the functions above.
  EXPECT_EQ(IsValidDate(29, 2, 2004), 1);
  EXPECT_EQ(IsValidDate(29, 2, 2003), 0);
  EXPECT_EQ(IsValidDate(0, 5, 2003), 0);
}

TEST(CalendarRules, WeekdayAndItsName) {
  char name[10];
  // The filler would expose a missing terminator, as the name must end inside the ten bytes.
  std::memset(name, 'x', sizeof name);
  EXPECT_EQ(GetWeekday(1994, 1, 1, name), 6);
  EXPECT_STREQ(name, "Saturday");
  // The name is optional; a null pointer asks for the number alone, counted from Sunday as 0.
  EXPECT_EQ(GetWeekday(2003, 4, 15, nullptr), 2);
  EXPECT_EQ(GetWeekday(2035, 12, 31, name), 1);
  EXPECT_STREQ(name, "Monday");
  EXPECT_EQ(GetWeekday(2000, 2, 29, name), 2);
  EXPECT_STREQ(name, "Tuesday");
  std::strcpy(name, "keep");
  EXPECT_EQ(GetWeekday(2003, 13, 1, name), -1);
  EXPECT_STREQ(name, "keep") << "no name for an invalid date";
}

TEST(CalendarRules, DateRecordsCompareByDayIndex) {
  // DateRecord lists the day first. Both ends of the range count as inside.
  DateRecord from{1, 3, 2004}, to{31, 3, 2004};
  EXPECT_EQ(GetDateDayIndex(DateRecord{29, 2, 2004}), 3719);
  EXPECT_EQ(IsDateBetween(from, to, DateRecord{1, 3, 2004}), 1);
  EXPECT_EQ(IsDateBetween(from, to, DateRecord{31, 3, 2004}), 1);
  EXPECT_EQ(IsDateBetween(from, to, DateRecord{29, 2, 2004}), 0);
  EXPECT_EQ(IsDateBetween(from, to, DateRecord{1, 4, 2004}), 0);
}

using DateStepper = int (*)(int*, int*, int*);

// On success NextDay and PrevDay return the new day index, the other steps 1.
struct DateStepCase {
  const char* name;
  DateStepper step;
  int year, month, day;
  int result;
  int newYear, newMonth, newDay;
};

TEST(DateStepping, MovesOrLeavesTheDate) {
  // Week steps stop at the ends of the range: 28 December 2035 plus seven days becomes 31
  // December. Plain month and year steps refuse a day the target month lacks, while the clamped
  // ones fall back to its last day, so 31 January 2004 leads to 29 February.
  const DateStepCase cases[] = {
      {"next day, month end", NextDay, 2004, 2, 29, 3720, 2004, 3, 1},
      {"next day, year end", NextDay, 1994, 12, 31, 366, 1995, 1, 1},
      {"next day, last day", NextDay, 2035, 12, 31, -1, 2035, 12, 31},
      {"prev day, year start", PrevDay, 1995, 1, 1, 364, 1994, 12, 31},
      {"prev day, March 1", PrevDay, 2003, 3, 1, GetDayIndex(2003, 2, 28), 2003, 2, 28},
      {"prev day, first day", PrevDay, 1994, 1, 1, -1, 1994, 1, 1},
      {"next week", NextWeek, 2003, 12, 29, 1, 2004, 1, 5},
      {"next week, at the end", NextWeek, 2035, 12, 28, 1, 2035, 12, 31},
      {"prev week, at the start", PrevWeek, 1994, 1, 3, 1, 1994, 1, 1},
      {"next month from 31 Jan", NextMonth, 2004, 1, 31, -1, 2004, 1, 31},
      {"next month", NextMonth, 2004, 1, 29, 1, 2004, 2, 29},
      {"next month, December", NextMonth, 2003, 12, 15, 1, 2004, 1, 15},
      {"next month, last month", NextMonth, 2035, 12, 1, -1, 2035, 12, 1},
      {"prev month, first month", PrevMonth, 1994, 1, 10, -1, 1994, 1, 10},
      {"prev month, January", PrevMonth, 2004, 1, 10, 1, 2003, 12, 10},
      {"prev month from 31 Mar", PrevMonth, 2004, 3, 31, -1, 2004, 3, 31},
      {"clamped, leap year", NextMonthClamped, 2004, 1, 31, 1, 2004, 2, 29},
      {"clamped, common year", NextMonthClamped, 2003, 1, 31, 1, 2003, 2, 28},
      {"clamped back", PrevMonthClamped, 2003, 3, 31, 1, 2003, 2, 28},
      {"clamped, past the end", NextMonthClamped, 2035, 12, 31, -1, 2035, 12, 31},
      {"clamped, before the start", PrevMonthClamped, 1994, 1, 31, -1, 1994, 1, 31},
      {"next year", NextYear, 2003, 2, 28, 1, 2004, 2, 28},
      {"next year from 29 Feb", NextYear, 2004, 2, 29, -1, 2004, 2, 29},
      {"next year, last year", NextYear, 2035, 6, 1, -1, 2035, 6, 1},
  };
  for (const DateStepCase& c : cases) {
    // The steps write through the pointers, so they work on copies of the table's date.
    int year = c.year, month = c.month, day = c.day;
    EXPECT_EQ(c.step(&year, &month, &day), c.result) << c.name;
    EXPECT_EQ(year, c.newYear) << c.name;
    EXPECT_EQ(month, c.newMonth) << c.name;
    EXPECT_EQ(day, c.newDay) << c.name;
  }
}

}  // namespace
