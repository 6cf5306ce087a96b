/*
 * Steps dates and compares them through their day index. A single step works out a candidate in
 * local variables and hands it to MoveTo, which writes it to the caller's date only when
 * GetDayIndex accepts it. Impossible days and years outside the indexed range are thus refused in
 * one place.
 */
#include "store/engine/dates.h"

#include "platform/civil_date.h"
#include "store/engine/date_texts.h"

namespace {

// Applies a candidate date only when it has a day index.
int MoveTo(int* year, int* month, int* day, int newYear, int newMonth, int newDay) {
  int index = GetDayIndex(newYear, newMonth, newDay);
  if (index < 0) return -1;
  *year = newYear;
  *month = newMonth;
  *day = newDay;
  return index;
}

// The month after (step 1) or before (step -1) the given one.
void StepMonth(int year, int month, int step, int* newYear, int* newMonth) {
  *newYear = year;
  *newMonth = month + step;
  if (*newMonth > 12) {
    *newMonth = 1;
    ++*newYear;
  } else if (*newMonth < 1) {
    *newMonth = 12;
    --*newYear;
  }
}

int MoveMonth(int* year, int* month, int* day, int step, bool clampDay) {
  int newYear, newMonth;
  StepMonth(*year, *month, step, &newYear, &newMonth);
  int newDay = *day;
  if (clampDay) {
    int length = GetDaysInMonth(newYear, newMonth);
    // From 31 March back to February 2003 the day becomes 28; without the cut MoveTo would refuse
    // 31 February.
    if (newDay > length) newDay = length;
  }
  return MoveTo(year, month, day, newYear, newMonth, newDay) < 0 ? -1 : 1;
}

}  // namespace

int GetWeekday(int year, int month, int day, char* name) {
  // IsValidDate sets no year limit, so weekdays are also found for years that have no day index.
  if (!IsValidDate(day, month, year)) return -1;
  const int weekday = CivilWeekday(DaysFromCivil(year, month, day));
  if (name) GetWeekdayName(weekday, name);
  return weekday;
}

int GetDateDayIndex(const DateRecord& date) {
  return GetDayIndex(date.year, date.month, date.day);
}

int IsDateBetween(const DateRecord& from, const DateRecord& to, const DateRecord& date) {
  int index = GetDateDayIndex(date);
  // A date without a day index counts as -1 and so lies before any from that has one.
  return (index >= GetDateDayIndex(from) && index <= GetDateDayIndex(to)) ? 1 : 0;
}

int NextDay(int* year, int* month, int* day) {
  int newYear = *year, newMonth = *month, newDay = *day + 1;
  if (newDay > GetDaysInMonth(newYear, newMonth)) {
    newDay = 1;
    StepMonth(*year, *month, 1, &newYear, &newMonth);
  }
  // The index does not always grow by one: 31 December 2003 is 3658 and 1 January 2004 is 3660, as
  // a common year leaves its last number unused.
  return MoveTo(year, month, day, newYear, newMonth, newDay);
}

int PrevDay(int* year, int* month, int* day) {
  int newYear = *year, newMonth = *month, newDay = *day - 1;
  if (newDay < 1) {
    StepMonth(*year, *month, -1, &newYear, &newMonth);
    newDay = GetDaysInMonth(newYear, newMonth);
  }
  return MoveTo(year, month, day, newYear, newMonth, newDay);
}

int NextWeek(int* year, int* month, int* day) {
  // A refused step leaves the date in place, so from 29 December 2035 the loop ends on the 31st.
  for (int i = 0; i < 7; ++i) NextDay(year, month, day);
  return 1;
}

int PrevWeek(int* year, int* month, int* day) {
  for (int i = 0; i < 7; ++i) PrevDay(year, month, day);
  return 1;
}

int NextMonth(int* year, int* month, int* day) {
  return MoveMonth(year, month, day, 1, false);
}
int PrevMonth(int* year, int* month, int* day) {
  return MoveMonth(year, month, day, -1, false);
}

int NextMonthClamped(int* year, int* month, int* day) {
  return MoveMonth(year, month, day, 1, true);
}

int PrevMonthClamped(int* year, int* month, int* day) {
  return MoveMonth(year, month, day, -1, true);
}

int NextYear(int* year, int* month, int* day) {
  return MoveTo(year, month, day, *year + 1, *month, *day) < 0 ? -1 : 1;
}
