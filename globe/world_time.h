// The world clock's time: Gregorian day numbers (1 January of year 1 is day 366), weekdays,
// seconds, exact calendar arithmetic, a city's local time under its bias and daylight-saving
// rule, and the seconds since the globe's epoch from which the globe places the sun.
#pragma once

#include <cstdint>

#include "globe/city_records.h"

// 22 June 1998, 06:00:00 in the seconds of GetTimeSeconds.
constexpr double kGlobeEpochSeconds = 63065714400.0;

std::int64_t GetDayNumber(const SystemDateTime& date);
// 0 Sunday .. 6 Saturday.
int GetDayOfWeek(const SystemDateTime& date);
// Day number x 86400 + the time of day; milliseconds are ignored.
double GetTimeSeconds(const SystemDateTime& time);
// The date and time moved by a signed whole number of seconds; zero returns the input.
SystemDateTime AddSecondsToTime(const SystemDateTime& time, std::int64_t seconds);

// The local date and time of the city at the given UTC moment. A day-in-month rule is
// resolved over every day of its month, so a last Sunday on the 31st is the 31st.
SystemDateTime CityLocalTimeAt(const CityRecord& city, const SystemDateTime& utc);
// Whether daylight saving time is in force at the standard local time of the city.
bool IsDaylightTime(const CityRecord& city, const SystemDateTime& standardTime);

// The system clock in UTC (pinned by the platform's clock override).
SystemDateTime GetUtcSystemTime();
// The local time now of city index of the city table; UTC for an index outside it.
SystemDateTime GetCityLocalTime(int city);
// Seconds since the globe's epoch of UTC now (city -1) or of the city's local time now.
double GetGlobeSeconds(int city);
