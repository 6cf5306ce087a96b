// Calendar dates and the day index. Every dated item of a database is keyed by its day index:
// a dense number of the days from 1 January 1994 to 31 December 2035 in which every year
// takes 366 numbers, leap year or not, so that a year's first index is (year - 1994) * 366.
// Dates are passed as separate integers, year, month (1..12) and day (1..31).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/civil_date.h"

constexpr int kFirstIndexedYear = 1994;
constexpr int kLastIndexedYear = 2035;
constexpr int kDaysPerIndexedYear = 366;
constexpr int kDayIndexCount = (kLastIndexedYear - kFirstIndexedYear + 1) * kDaysPerIndexedYear;

// A date as stored in records: day, month, year.
#pragma pack(push, 1)
struct DateRecord {
  std::int32_t day;
  std::int32_t month;
  std::int32_t year;
};
#pragma pack(pop)
static_assert(sizeof(DateRecord) == 12);
static_assert(offsetof(DateRecord, day) == 0);
static_assert(offsetof(DateRecord, month) == 4);
static_assert(offsetof(DateRecord, year) == 8);

// Constant expressions, so that fixed dates' day indexes are worked out by the compiler.
// 1 when the year is not a leap year (Gregorian rule), else 0.
constexpr int IsCommonYear(int year) {
  return IsLeapYear(year) ? 0 : 1;
}
// Days of the month (29 for February of a leap year); -1 for a month outside 1..12.
constexpr int GetDaysInMonth(int year, int month) {
  const int days = DaysInMonth(year, month);
  return days == 0 ? -1 : days;
}
// 1 when the month is 1..12 and the day exists in it, else 0.
constexpr int IsValidDate(int day, int month, int year) {
  if (month < 1 || month > 12) return 0;
  return (day >= 1 && day <= GetDaysInMonth(year, month)) ? 1 : 0;
}
// 0 Sunday .. 6 Saturday; when name is given (10 bytes), the weekday's name is copied into it.
// An invalid date gives -1 and copies no name.
int GetWeekday(int year, int month, int day, char* name);

// The day index, or -1 for an invalid date or a year outside 1994..2035.
constexpr int GetDayIndex(int year, int month, int day) {
  if (year < kFirstIndexedYear || year > kLastIndexedYear) return -1;
  if (!IsValidDate(day, month, year)) return -1;
  int index = (year - kFirstIndexedYear) * kDaysPerIndexedYear;
  for (int m = 1; m < month; ++m) index += GetDaysInMonth(year, m);
  return index + day - 1;
}
int GetDateDayIndex(const DateRecord& date);
// 1 when date's day index lies between those of from and to, both included; else 0.
int IsDateBetween(const DateRecord& from, const DateRecord& to, const DateRecord& date);

// Date stepping. Each moves the date in place; on failure the date is left as it was and -1
// is the result.
// One day; the new day index.
int NextDay(int* year, int* month, int* day);
int PrevDay(int* year, int* month, int* day);
// Seven days; stops at the ends of the indexed range and still answers 1.
int NextWeek(int* year, int* month, int* day);
int PrevWeek(int* year, int* month, int* day);
// One month keeping the day; fails when the target month lacks that day. 1 on success.
int NextMonth(int* year, int* month, int* day);
int PrevMonth(int* year, int* month, int* day);
// One month, cutting the day down to the target month's length. 1 on success.
int NextMonthClamped(int* year, int* month, int* day);
int PrevMonthClamped(int* year, int* month, int* day);
// One year keeping month and day (29 February fails unless the next year is a leap year).
int NextYear(int* year, int* month, int* day);
