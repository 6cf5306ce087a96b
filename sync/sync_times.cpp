/*
 * Converts between 32-bit seconds values, calendar dates and a clock form whose hours run 0 to 11
 * with an AM/PM flag. Reading replaces an unusable date or time with today or the current clock
 * time, while making a value reports failure as -1. Clock times are compared and shifted as
 * minutes since midnight, which is how FitDeviceTimes repairs an end.
 */
#include "sync/sync_times.h"

#include <algorithm>
#include <ctime>

#include "store/engine/time_slots.h"
#include "store/engine/today.h"

namespace {

DateRecord Today() {
  int year = 0, month = 0, day = 0;
  GetToday(&year, &month, &day);
  return DateRecord{day, month, year};
}

ClockTime ClockNow() {
  int hour = 0, minute = 0, second = 0, flag = kAm;
  GetClockTime(&hour, &minute, &second, &flag);
  return ClockTime{static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute),
                   static_cast<std::int8_t>(flag)};
}

}  // namespace

int TimeToDateTime(std::int32_t seconds, DateRecord* date, ClockTime* time) {
  std::time_t value = seconds;
  const std::tm* local = std::localtime(&value);
  if (!local) {
    *date = Today();
    *time = ClockNow();
    return 0;
  }
  // Copied because localtime returns shared static storage that a later call, here or in a helper,
  // may overwrite.
  std::tm parts = *local;
  int result = 0;
  *date = DateRecord{parts.tm_mday, parts.tm_mon + 1, parts.tm_year + 1900};
  if (date->day == 31 && date->month == 12 && date->year > 2030) {
    *date = Today();
    result = -1;
  } else if (GetDayIndex(date->year, date->month, date->day) < 0) {
    *date = Today();
  }
  // Noon is hour 0 with kPm: 12:30 becomes {0, 30, kPm} and 14:30 becomes {2, 30, kPm}.
  int hour = parts.tm_hour;
  *time = ClockTime{static_cast<std::int8_t>(hour < 12 ? hour : hour - 12),
                    static_cast<std::int8_t>(parts.tm_min),
                    static_cast<std::int8_t>(hour < 12 ? kAm : kPm)};
  // Minutes 56..59 lie in the last slot of their hour.
  if (GetTimeSlot(time->hour, std::min<int>(time->minute, 55), time->flag) < 0) *time = ClockNow();
  return result;
}

std::int32_t DateTimeToTime(int year, int month, int day, int hour, int minute, int flag) {
  std::tm parts{};
  parts.tm_sec = 0;
  parts.tm_min = minute;
  parts.tm_hour = hour + (flag == kPm ? 12 : 0);
  parts.tm_mday = day;
  parts.tm_mon = month - 1;
  parts.tm_year = year - 1900;
  // A negative value lets mktime decide whether daylight saving applies on that date.
  parts.tm_isdst = -1;
  std::time_t made = std::mktime(&parts);
  // Times before 1970 and times past the signed 32-bit range end as -1 too.
  if (made == static_cast<std::time_t>(-1) || made > 0x7FFFFFFF || made < 0) return -1;
  return static_cast<std::int32_t>(made);
}

std::int32_t DateToTime(int year, int month, int day) {
  return DateTimeToTime(year, month, day, 10, 0, kAm);
}

int ClockMinutes(const ClockTime& time) {
  return (time.hour + (time.flag == kPm ? 12 : 0)) * 60 + time.minute;
}

ClockTime ClockFromMinutes(int minutes) {
  minutes = std::clamp(minutes, 0, 24 * 60);
  int hour = minutes / 60;
  auto minute = static_cast<std::int8_t>(minutes % 60);
  if (hour == 24) return ClockTime{12, 0, kPm};
  return ClockTime{static_cast<std::int8_t>(hour < 12 ? hour : hour - 12), minute,
                   static_cast<std::int8_t>(hour < 12 ? kAm : kPm)};
}

void FitDeviceTimes(const ClockTime& start, ClockTime* end) {
  // A 15:00 start and a 14:00 end compare as 900 and 840, so the end becomes 905, which is 3:05
  // PM. An end equal to the start stays.
  if (ClockMinutes(*end) < ClockMinutes(start)) *end = ClockFromMinutes(ClockMinutes(start) + 5);
}
