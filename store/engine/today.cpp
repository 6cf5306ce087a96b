/*
 * Supplies the current time and date, with one fixed date held in memory that GetToday prefers to
 * the clock. GetClockTime and GetClockDate ignore that fixed date.
 */
#include "store/engine/today.h"

#include "platform/system.h"
#include "store/engine/dates.h"
#include "store/engine/time_slots.h"

namespace {

// A day of -1 alone means "not set"; month and year are not tested.
struct FixedDate {
  int day = -1;
  int month = -1;
  int year = -1;
};
FixedDate g_fixedToday;

}  // namespace

// The clock is read once, so all four parts belong to one moment. Hour 0 stays 0 with flag 1, 12
// becomes 0 with flag 2, and 15 becomes 3 with flag 2.
int GetClockTime(int* hour, int* minute, int* second, int* flag) {
  LocalDateTime now = GetLocalDateTime();
  *flag = now.hour < 12 ? kAm : kPm;
  *hour = now.hour < 12 ? now.hour : now.hour - 12;
  *minute = now.minute;
  *second = now.second;
  return 1;
}

int GetClockDate(int* year, int* month, int* day) {
  LocalDateTime now = GetLocalDateTime();
  *year = now.year;
  *month = now.month;
  *day = now.day;
  return GetDayIndex(now.year, now.month, now.day) < 0 ? -1 : 1;
}

int GetToday(int* year, int* month, int* day) {
  if (g_fixedToday.day != -1) {
    *year = g_fixedToday.year;
    *month = g_fixedToday.month;
    *day = g_fixedToday.day;
    return 1;
  }
  return GetClockDate(year, month, day);
}

// Takes day first, whereas GetToday answers year first. The date is stored unchecked.
void SetFixedToday(int day, int month, int year) {
  g_fixedToday = {day, month, year};
}

int GetFixedToday(int* day, int* month, int* year) {
  *day = g_fixedToday.day;
  *month = g_fixedToday.month;
  *year = g_fixedToday.year;
  return g_fixedToday.day != -1 ? 1 : -1;
}
