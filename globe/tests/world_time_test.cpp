/*
 * Checks the calendar arithmetic and the local times of cities, including the rules that start and
 * end daylight time. Small builders make dates, change rules and cities, and Text turns results
 * into strings so that a failure shows a readable date. Most tests pass their moments in directly;
 * the last one goes through the clock override and the shared city tables, and puts both back when
 * it is done.
 */
#include "globe/world_time.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "globe/city_tables.h"
#include "platform/system.h"

namespace {

SystemDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  SystemDateTime t = {};
  t.year = static_cast<std::uint16_t>(year);
  t.month = static_cast<std::uint16_t>(month);
  t.day = static_cast<std::uint16_t>(day);
  t.hour = static_cast<std::uint16_t>(hour);
  t.minute = static_cast<std::uint16_t>(minute);
  t.second = static_cast<std::uint16_t>(second);
  return t;
}

// Builds a yearly rule in the form that Windows time zones use: the year is 0, dayOfWeek holds the
// weekday from Sunday as 0, and day holds which occurrence in the month is meant. Change(3, 0, 5,
// 2) is the last Sunday of March at 2:00.
SystemDateTime Change(int month, int weekday, int occurrence, int hour, int minute = 0) {
  SystemDateTime t = At(0, month, occurrence, hour, minute);
  t.dayOfWeek = static_cast<std::uint16_t>(weekday);
  return t;
}

// A normalised city of the given bias and rule.
CityRecord City(int bias, int kind, SystemDateTime begins = {}, SystemDateTime ends = {}) {
  // The bias is in minutes and is added to UTC, so places east of Greenwich are positive: Paris
  // has 60, New York -300.
  CityRecord city = {};
  city.timeZone.bias = bias;
  city.ruleKind = kind;
  city.timeZone.daylightDate = begins;
  city.timeZone.standardDate = ends;
  city.timeZone.standardBias = kNormalStandardBias;
  city.timeZone.daylightBias = kNormalDaylightBias;
  return city;
}

std::string Text(const SystemDateTime& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

TEST(WorldTime, DayNumbersWeekdaysAndSeconds) {
  // Day 0 is thus 1 January of a year 0 that has 366 days.
  EXPECT_EQ(GetDayNumber(At(1, 1, 1)), 366);
  struct Case {
    SystemDateTime date;
    int weekday;
  };
  // The years 1900 and 2000 test the century rule: 2000 has a 29 February and 1900 does not.
  const Case weekdays[] = {{At(2005, 1, 9), 0}, {At(2000, 2, 29), 2}, {At(2000, 3, 1), 3},
                           {At(1900, 3, 1), 4}, {At(2024, 3, 31), 0}, {At(1998, 6, 22), 1}};
  for (const Case& c : weekdays) EXPECT_EQ(GetDayOfWeek(c.date), c.weekday) << Text(c.date);
  // Consecutive days differ by one over month, leap-day and century ends.
  const SystemDateTime pairs[][2] = {{At(2000, 2, 29), At(2000, 3, 1)},
                                     {At(1900, 2, 28), At(1900, 3, 1)},
                                     {At(2023, 12, 31), At(2024, 1, 1)},
                                     {At(2024, 2, 28), At(2024, 2, 29)}};
  for (const auto& pair : pairs)
    EXPECT_EQ(GetDayNumber(pair[1]) - GetDayNumber(pair[0]), 1) << Text(pair[0]);
  // The globe's epoch is 22 June 1998 at 6:00.
  EXPECT_EQ(GetTimeSeconds(At(1998, 6, 22, 6)), kGlobeEpochSeconds);
}

TEST(WorldTime, AddSecondsCarriesThroughTheCalendar) {
  struct Case {
    SystemDateTime from;
    std::int64_t seconds;
    const char* expected;
  };
  // Going back an hour from 0:30 on 1 March must find the right last day of February: the 29th in
  // 2000 and 2024, the 28th in 2023. Thirty days after 31 January 2024 is 1 March, as that
  // February has 29 days.
  const Case cases[] = {
      {At(2000, 3, 1, 0, 30), -3600, "2000-02-29 23:30:00"},
      {At(2024, 3, 1, 0, 30), -3600, "2024-02-29 23:30:00"},
      {At(2023, 3, 1, 0, 30), -3600, "2023-02-28 23:30:00"},
      {At(1900, 3, 1, 0, 0), -1, "1900-02-28 23:59:59"},
      {At(1999, 12, 31, 23, 59, 59), 1, "2000-01-01 00:00:00"},
      {At(2024, 1, 31, 12), 86400 * 30, "2024-03-01 12:00:00"},
      {At(2024, 6, 15, 10, 20, 30), 0, "2024-06-15 10:20:30"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(AddSecondsToTime(c.from, c.seconds)), c.expected);
}

TEST(WorldTime, CityLocalTimeFollowsBiasAndRule) {
  // In July the bias and daylight time add an hour each, so 12:00 UTC is 14:00; in January only
  // the bias counts and it is 13:00.
  const CityRecord paris = City(60, kDayInMonthRule, Change(3, 0, 5, 2), Change(10, 0, 5, 3));
  // Southern: daylight time begins in October and ends in March.
  const CityRecord sydney = City(600, kDayInMonthRule, Change(10, 0, 1, 2), Change(4, 0, 1, 2));
  const CityRecord newYork = City(-300, kNoDaylightSaving);
  // Both changes fall on the same moment, which is taken as daylight time all year: midnight UTC
  // becomes 1:00 even in January.
  const CityRecord always = City(0, kDayInMonthRule, Change(5, 1, 2, 4), Change(5, 1, 2, 4));
  struct Case {
    const char* what;
    const CityRecord& city;
    SystemDateTime utc;
    const char* local;
  };
  // On 31 March 2024 midnight UTC is 1:00 in Paris, before the change at 2:00. Three hours later
  // standard time would be 4:00, past the change, so the city shows 5:00.
  const Case cases[] = {
      {"July: daylight time", paris, At(2021, 7, 14, 12), "2021-07-14 14:00:00"},
      {"January: standard time", paris, At(2021, 1, 14, 12), "2021-01-14 13:00:00"},
      {"southern January", sydney, At(2021, 1, 10, 0), "2021-01-10 11:00:00"},
      {"southern December", sydney, At(2021, 12, 10, 0), "2021-12-10 11:00:00"},
      {"southern June", sydney, At(2021, 6, 10, 0), "2021-06-10 10:00:00"},
      {"negative bias over a leap day", newYork, At(2000, 3, 1, 0, 30), "2000-02-29 19:30:00"},
      {"and in 2024", newYork, At(2024, 3, 1, 0, 30), "2024-02-29 19:30:00"},
      {"equal change dates: always daylight", always, At(2021, 1, 1), "2021-01-01 01:00:00"},
      // March 2024's last Sunday is the 31st: the change comes then, not a week early.
      {"the week before the 31st", paris, At(2024, 3, 27, 12), "2024-03-27 13:00:00"},
      {"after the change on the 31st", paris, At(2024, 3, 31, 3), "2024-03-31 05:00:00"},
      {"before the change on the 31st", paris, At(2024, 3, 31, 0), "2024-03-31 01:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(CityLocalTimeAt(c.city, c.utc)), c.local) << c.what;
}

TEST(WorldTime, DayInMonthRulesCountFromTheMonthsStart) {
  struct Case {
    SystemDateTime change;
    SystemDateTime standard;  // a moment just after the resolved change
    bool daylight;
  };
  // October 2027's last Sunday is the 31st; the 2nd Sunday of March 2021 is the 14th.
  const CityRecord lastSunday = City(0, kDayInMonthRule, Change(3, 0, 1, 0), Change(10, 0, 5, 3));
  // October 2027 has five Sundays, and daylight time must last until 3:00 on the fifth.
  EXPECT_TRUE(IsDaylightTime(lastSunday, At(2027, 10, 31, 2, 59)));
  EXPECT_FALSE(IsDaylightTime(lastSunday, At(2027, 10, 31, 3, 1)));
  const CityRecord second = City(0, kDayInMonthRule, Change(3, 0, 2, 2), Change(11, 0, 1, 1));
  // Daylight time begins only after the change moment: 2:00 is still standard time, 2:01 is not.
  EXPECT_FALSE(IsDaylightTime(second, At(2021, 3, 14, 2))) << "the change moment itself";
  EXPECT_TRUE(IsDaylightTime(second, At(2021, 3, 14, 2, 1)));
  EXPECT_FALSE(IsDaylightTime(second, At(2021, 3, 13, 12)));
  // Occurrence 0 is taken as the last one. The Sundays of March 2024 are the 3rd, 10th, 17th, 24th
  // and 31st, so Saturday the 30th is still standard time.
  const CityRecord zeroMeansLast =
      City(0, kDayInMonthRule, Change(3, 0, 0, 2), Change(10, 0, 9, 2));
  EXPECT_FALSE(IsDaylightTime(zeroMeansLast, At(2024, 3, 30, 12)));
  EXPECT_TRUE(IsDaylightTime(zeroMeansLast, At(2024, 3, 31, 12)));
  // No month 13 exists, so the rule cannot be resolved and even July counts as standard time.
  const CityRecord badMonth = City(0, kDayInMonthRule, Change(13, 0, 1, 2), Change(10, 0, 5, 2));
  EXPECT_FALSE(IsDaylightTime(badMonth, At(2024, 7, 1))) << "a rule that names no month";
}

// The same moment as kGlobeEpochSeconds, so the globe's seconds start at 0 on this clock.
LocalDateTime Epoch() {
  return {1998, 6, 22, 6, 0, 0, 1};
}
LocalDateTime DayLater() {
  return {1998, 6, 23, 6, 0, 0, 2};
}

TEST(WorldTime, GlobeSecondsAndCityTimesReadThePinnedClock) {
  SetClockOverride(Epoch);
  // With -1 no city's offset is added and the result is the plain UTC time since the epoch.
  EXPECT_EQ(GetGlobeSeconds(-1), 0.0);
  // The tables are emptied first, so that the added city gets index 0.
  ClearCityTables();
  CityRecord tokyo = City(540, kNoDaylightSaving);
  AddCity(tokyo);
  // The city's offset of 540 minutes is added as seconds: 32400, or nine hours, which also turns
  // 6:00 into 15:00 below.
  EXPECT_EQ(GetGlobeSeconds(0), 540 * 60.0);
  EXPECT_EQ(Text(GetCityLocalTime(0)), "1998-06-22 15:00:00");
  EXPECT_EQ(Text(GetCityLocalTime(7)), "1998-06-22 06:00:00") << "no such city: UTC";
  SetClockOverride(DayLater);
  EXPECT_EQ(GetGlobeSeconds(-1), 86400.0);
  // The clock override and the tables are shared by all tests in the process, so neither may stay
  // set.
  SetClockOverride(nullptr);
  ClearCityTables();
}

}  // namespace
