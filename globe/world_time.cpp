/*
 * Does its calendar work on day numbers and seconds, so that moving a time across midnight, a
 * month or a year is plain arithmetic. A city's time runs from UTC through the zone's bias to
 * standard time, which decides whether daylight saving is in force, and then through the seasonal
 * bias. Nothing is cached: the functions for the present time read the clock on each call.
 */
#include "globe/world_time.h"

#include "globe/city_tables.h"
#include "platform/civil_date.h"
#include "platform/system.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// GetDayNumber counts from 1 January of year 0 as day 1 (31 December of year -1 as 0).
constexpr std::int64_t kDayNumberOfCivilZero = 719528;

// The date of a day number (the inverse of GetDayNumber).
void DateOfDayNumber(std::int64_t dayNumber, SystemDateTime* date) {
  // Sets the date fields alone; the time of day and the weekday are left to the caller.
  const CivilDate civil = CivilFromDays(dayNumber - kDayNumberOfCivilZero);
  date->year = static_cast<std::uint16_t>(civil.year);
  date->month = static_cast<std::uint16_t>(civil.month);
  date->day = static_cast<std::uint16_t>(civil.day);
}

SystemDateTime FromClock(const LocalDateTime& clock) {
  SystemDateTime time = {};
  time.year = static_cast<std::uint16_t>(clock.year);
  time.month = static_cast<std::uint16_t>(clock.month);
  time.day = static_cast<std::uint16_t>(clock.day);
  time.hour = static_cast<std::uint16_t>(clock.hour);
  time.minute = static_cast<std::uint16_t>(clock.minute);
  time.second = static_cast<std::uint16_t>(clock.second);
  time.dayOfWeek = static_cast<std::uint16_t>(clock.weekday);
  return time;
}

// A day-in-month change date in the given year: the k-th day of its weekday in its month,
// or the last one when the month has fewer than k. False for a month outside 1..12.
bool ResolveDayInMonth(SystemDateTime* date, int year) {
  int days = DaysInMonth(year, date->month);
  if (days == 0) return false;
  // Set before the search, because the weekday of each probe depends on the year.
  date->year = static_cast<std::uint16_t>(year);
  int wanted = date->day;
  int found = 0, chosen = 0;
  for (int day = 1; day <= days; ++day) {
    SystemDateTime probe = *date;
    probe.day = static_cast<std::uint16_t>(day);
    if (GetDayOfWeek(probe) != date->dayOfWeek) continue;
    chosen = day;
    // For day 5 and Sunday, April 2024 has only the 7th, 14th, 21st and 28th, so the loop runs out
    // and the 28th stays chosen.
    if (++found == wanted) break;
  }
  if (chosen == 0) return false;  // a weekday outside 0..6
  date->day = static_cast<std::uint16_t>(chosen);
  return true;
}

}  // namespace

std::int64_t GetDayNumber(const SystemDateTime& date) {
  return DaysFromCivil(date.year, date.month, date.day) + kDayNumberOfCivilZero;
}

int GetDayOfWeek(const SystemDateTime& date) {
  // 22 June 1998 is day 729927, and 729926 leaves 1 when divided by 7: a Monday.
  return static_cast<int>((GetDayNumber(date) - 1) % 7);
}

// Whole seconds of this size are exact in a double, so IsDaylightTime can compare them for
// equality.
double GetTimeSeconds(const SystemDateTime& time) {
  return static_cast<double>(GetDayNumber(time)) * 86400.0 + time.hour * 3600.0 +
         time.minute * 60.0 + time.second;
}

SystemDateTime AddSecondsToTime(const SystemDateTime& time, std::int64_t seconds) {
  if (seconds == 0) return time;
  std::int64_t total = GetDayNumber(time) * kSecondsPerDay + time.hour * 3600 + time.minute * 60 +
                       time.second + seconds;
  // Rounds down for negative totals too, which keeps ofDay within 0 to 86399: a total of -1 gives
  // day -1 and second 86399.
  std::int64_t day =
      total >= 0 ? total / kSecondsPerDay : (total - kSecondsPerDay + 1) / kSecondsPerDay;
  std::int64_t ofDay = total - day * kSecondsPerDay;
  SystemDateTime moved = time;
  DateOfDayNumber(day, &moved);
  moved.hour = static_cast<std::uint16_t>(ofDay / 3600);
  moved.minute = static_cast<std::uint16_t>(ofDay / 60 % 60);
  moved.second = static_cast<std::uint16_t>(ofDay % 60);
  moved.dayOfWeek = static_cast<std::uint16_t>((day - 1) % 7);
  return moved;
}

bool IsDaylightTime(const CityRecord& city, const SystemDateTime& standardTime) {
  if (city.ruleKind == kNoDaylightSaving) return false;
  SystemDateTime begins = city.timeZone.daylightDate;
  SystemDateTime ends = city.timeZone.standardDate;
  // Day-in-month dates are worked out for the year of the time asked about; dates of other rules
  // are compared as stored, year included.
  if (city.ruleKind == kDayInMonthRule && (!ResolveDayInMonth(&begins, standardTime.year) ||
                                           !ResolveDayInMonth(&ends, standardTime.year)))
    return false;
  double t = GetTimeSeconds(standardTime);
  double b = GetTimeSeconds(begins);
  double e = GetTimeSeconds(ends);
  if (b == e) return true;
  // Daylight saving lies within one year here, and the two change moments themselves count as
  // standard time.
  if (b < e) return t > b && t < e;
  // With the end before the beginning, the period runs over the new year: times up to the end or
  // from the beginning on, both moments included.
  return !(t > e) || !(t < b);
}

SystemDateTime CityLocalTimeAt(const CityRecord& city, const SystemDateTime& utc) {
  SystemDateTime standard = AddSecondsToTime(utc, std::int64_t{city.timeZone.bias} * 60);
  if (city.ruleKind == kNoDaylightSaving) return standard;
  std::int32_t bias =
      IsDaylightTime(city, standard) ? city.timeZone.daylightBias : city.timeZone.standardBias;
  // The seasonal bias is subtracted where the zone's bias was added: a bias of 60 and a daylight
  // bias of -60 take 12:00 UTC to 13:00 and then to 14:00.
  return AddSecondsToTime(standard, -std::int64_t{bias} * 60);
}

SystemDateTime GetUtcSystemTime() {
  return FromClock(GetUtcDateTime());
}

SystemDateTime GetCityLocalTime(int city) {
  SystemDateTime utc = GetUtcSystemTime();
  const CityRecord* record = GetCity(city);
  return record ? CityLocalTimeAt(*record, utc) : utc;
}

double GetGlobeSeconds(int city) {
  SystemDateTime time = city == -1 ? GetUtcSystemTime() : GetCityLocalTime(city);
  return GetTimeSeconds(time) - kGlobeEpochSeconds;
}
