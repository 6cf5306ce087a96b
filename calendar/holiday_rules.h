// The readable holiday table and the dates it yields. The table lists, per country, the public
// holidays as rules, one a line:
//
//   country 2 | United States
//   date 07-04 | Independence Day                   a fixed day of the year
//   date 04-30 sun-1 years 1994-2013 | Queen's Day  moved a day back when it falls on a Sunday
//   easter -2 | Good Friday                         days from Easter Sunday (Gregorian)
//   weekday 3 Mon 01 | Martin Luther King Day        the 1st..4th or "last" weekday of a month
//   onafter Sat 06-20 | Midsummer Day               the first such weekday on or after a day
//   onbefore Mon 05-24 | Victoria Day                the last such weekday on or before a day
//   once 2011-04-29 | Royal Wedding                 one day only
//
// "years A-B" limits a rule to those years. "#" starts a comment; blank lines are skipped.
#pragma once

#include <string>
#include <vector>

#include "store/sections/holiday_files.h"

// The Gregorian Easter Sunday of a year.
void GetEasterSunday(int year, int* month, int* day);

enum class HolidayRuleKind { kDate, kEaster, kWeekday, kOnOrAfter, kOnOrBefore, kOnce };

struct HolidayRule {
  int country = 0;
  HolidayRuleKind kind = HolidayRuleKind::kDate;
  int month = 0;
  int day = 0;        // kDate, kOnOrAfter, kOnOrBefore, kOnce
  int offset = 0;     // kEaster: days from Easter Sunday; kDate: the shift off a Sunday
  int weekday = 0;    // 1 Monday .. 7 Sunday
  int nth = 0;        // kWeekday: 1..5, -1 the last
  int firstYear = 0;  // the years the rule holds (0: every year)
  int lastYear = 9999;
  std::string name;
};

struct HolidayTable {
  std::vector<HolidayCountry> countries;
  std::vector<HolidayRule> rules;
};

// Reads the table; false with a message naming the line when a line cannot be read, a rule
// comes before its country, a country number repeats or is below 2, or a name does not fit.
bool ParseHolidayTable(const std::string& text, HolidayTable* table, std::string* error);

// The holiday of a rule in a year; false when the rule does not hold that year or its day
// would fall in another year.
bool HolidayDateOf(const HolidayRule& rule, int year, int* month, int* day);

// Every holiday of the table from firstYear to lastYear, by date and then in table order.
std::vector<HolidayRecord> ExpandHolidayTable(const HolidayTable& table, int firstYear,
                                              int lastYear);

// The bytes of "holidays.dat": header, country records (all unmarked), holiday records.
std::vector<char> BuildHolidayFile(const HolidayTable& table, int firstYear, int lastYear);
