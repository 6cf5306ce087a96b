// The user's regional date and time format and the texts every date and time shown, printed
// or exported goes through. The format comes from WIN.INI [intl]: "sShortDate" beginning with
// "M" or "m" puts the month first, "iTime" beginning with "0" selects the 12-hour clock. It is
// read at frame creation and again when the system reports a change of "intl".
#pragma once

#include <cstddef>

enum DateOrder : int { kMonthFirst = 1, kDayFirst = 2 };
enum ClockStyle : int { kTwelveHourClock = 1, kTwentyFourHourClock = 2 };

struct RegionalFormat {
  int dateOrder = kDayFirst;
  int clock = kTwentyFourHourClock;
};

// Reads WIN.INI [intl]; missing values give the defaults (day first, 24-hour clock).
void ReadRegionalFormat();
// What ReadRegionalFormat reads, without keeping it (safe on a thread of its own).
RegionalFormat LookUpRegionalFormat();
void SetRegionalFormat(const RegionalFormat& format);
const RegionalFormat& GetRegionalFormat();
int GetDateOrder();
int IsTwelveHourClock();  // the clock style, 1 or 2

// The words after a 12-hour time (string-table texts "am" and "pm"; the shell sets them from
// its string table, at most 9 characters each).
void SetDayPeriodWords(const char* am, const char* pm);

// Every formatter writes a terminated text cut to size bytes. Times take hour, minute and the
// AM/PM flag of the time-slot functions (1 AM, 2 PM). "Padded" numbers have two digits at least.

// "%d/%d/%d" month/day/year (month first) or day/month/year.
void FormatShortDate(char* buffer, std::size_t size, int day, int month, int year);
// "%d.%d.%d" in the same orders.
void FormatDottedDate(char* buffer, std::size_t size, int day, int month, int year);
// "%d/%d": month/day or day/month.
void FormatDayMonthNumbers(char* buffer, std::size_t size, int day, int month);
// The first two numbers padded, the year as it is, then a tab.
void FormatPaddedDate(char* buffer, std::size_t size, int day, int month, int year);
// Day and month padded, separated by "/", then a tab.
void FormatPaddedDayMonth(char* buffer, std::size_t size, int day, int month);
// "March 5" or "5 March".
void FormatDayMonth(char* buffer, std::size_t size, int day, const char* monthName);
// "Friday, March 5, 2004" or "5 March 2004 Friday".
void FormatWeekdayDate(char* buffer, std::size_t size, int day, const char* monthName, int year,
                       const char* weekdayName);
// "March 5, 2004 - April 1, 2004" or "5 March, 2004 - 1 April, 2004".
void FormatDateRange(char* buffer, std::size_t size, int day, const char* monthName, int year,
                     int day2, const char* monthName2, int year2);
// Prints the caller's pattern of three integers with day, month, year (day first) or month,
// day, year (month first).
void FormatDateByPattern(char* buffer, std::size_t size, const char* pattern, int day, int month,
                         int year);

// 12-hour clock: "09:05 am" for flag 1 and "pm" for any other flag (an empty day-list slot has
// flag 0), hour 0 with PM written as 12; 24-hour clock: "21:05".
void FormatTime(char* buffer, std::size_t size, int hour, int minute, int flag);
// Parses a 24-hour "hour:minute" text and formats it with FormatTime.
void FormatTimeText(const char* text, char* buffer, std::size_t size);
// Like FormatTime with a one-letter suffix and no blank on the 12-hour clock: "09:05a".
void FormatShortTime(char* buffer, std::size_t size, int hour, int minute, int flag);
// Like FormatTime, except that midnight (hour 0, AM) is written "12:05 am" on the 12-hour clock.
void FormatClockTime(char* buffer, std::size_t size, int hour, int minute, int flag);
