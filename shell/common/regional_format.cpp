/*
 * Keeps one date order, one clock style and the two day-period words, and turns day, month, year,
 * hour and minute values into text by them. Numeric dates share one function that swaps day and
 * month; times branch to a 12-hour or a 24-hour printer. The settings are plain globals without a
 * lock, so a thread that changes them must not overlap one that formats.
 */
#include "shell/common/regional_format.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/profile.h"

namespace {

constexpr int kAmFlag = 1;
constexpr int kPmFlag = 2;
// Nine characters and the terminating zero.
constexpr std::size_t kDayPeriodWordSize = 10;
constexpr std::size_t kTimeTextSide = 80;

RegionalFormat g_format;
char g_amWord[kDayPeriodWordSize] = "am";
char g_pmWord[kDayPeriodWordSize] = "pm";

bool MonthFirst() {
  return g_format.dateOrder == kMonthFirst;
}
bool TwelveHour() {
  return g_format.clock == kTwelveHourClock;
}

// Cuts a longer word to what fits; a null text leaves an empty word, so a long 12-hour time then
// ends in a blank.
void CopyWord(char* word, const char* text) {
  std::snprintf(word, kDayPeriodWordSize, "%s", text ? text : "");
}

// Three integers in the date order: (month, day, year) or (day, month, year).
void PrintOrdered(char* buffer, std::size_t size, const char* pattern, int day, int month,
                  int year) {
  if (size == 0) return;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  // Only the arguments change places, not the pattern: with "%d/%d", day 5 and month 3 give "3/5"
  // or "5/3". Arguments the pattern does not use are ignored by snprintf, so two-number callers
  // pass 0 as the year.
  if (MonthFirst())
    std::snprintf(buffer, size, pattern, month, day, year);
  else
    std::snprintf(buffer, size, pattern, day, month, year);
#pragma GCC diagnostic pop
}

void FormatTwelveHour(char* buffer, std::size_t size, int hour, int minute, int flag,
                      bool shortSuffix) {
  if (size == 0) return;
  // Noon arrives as hour 0 with the PM flag and must read 12; hour 0 with any other flag stays
  // "00".
  if (hour == 0 && flag == kPmFlag) hour = 12;
  if (shortSuffix)
    std::snprintf(buffer, size, "%02d:%02d%c", hour, minute, flag == kAmFlag ? 'a' : 'p');
  else
    std::snprintf(buffer, size, "%02d:%02d %s", hour, minute,
                  flag == kAmFlag ? g_amWord : g_pmWord);
}

void FormatTwentyFourHour(char* buffer, std::size_t size, int hour, int minute, int flag) {
  if (size == 0) return;
  // Hour 9 with flag 2 gives 21. PM hours must be 0 to 11 here, since 12 would print as 24.
  std::snprintf(buffer, size, "%02d:%02d", flag == kPmFlag ? hour + 12 : hour, minute);
}

}  // namespace

void ReadRegionalFormat() {
  SetRegionalFormat(LookUpRegionalFormat());
}

RegionalFormat LookUpRegionalFormat() {
  RegionalFormat format;
  std::string shortDate = ReadSystemIniString("intl", "sShortDate", "");
  // Only the first letter counts: "M/d/yyyy" is month first, any other start day first. An empty
  // value keeps the default.
  if (!shortDate.empty())
    format.dateOrder = (shortDate[0] == 'M' || shortDate[0] == 'm') ? kMonthFirst : kDayFirst;
  std::string time = ReadSystemIniString("intl", "iTime", "");
  if (!time.empty()) format.clock = time[0] == '0' ? kTwelveHourClock : kTwentyFourHourClock;
  return format;
}

void SetRegionalFormat(const RegionalFormat& format) {
  g_format = format;
}

const RegionalFormat& GetRegionalFormat() {
  return g_format;
}
int GetDateOrder() {
  return g_format.dateOrder;
}
// Both styles are nonzero, so compare the result with kTwelveHourClock instead of testing it for
// truth.
int IsTwelveHourClock() {
  return g_format.clock;
}

void SetDayPeriodWords(const char* am, const char* pm) {
  CopyWord(g_amWord, am);
  CopyWord(g_pmWord, pm);
}

void FormatShortDate(char* buffer, std::size_t size, int day, int month, int year) {
  PrintOrdered(buffer, size, "%d/%d/%d", day, month, year);
}

void FormatDottedDate(char* buffer, std::size_t size, int day, int month, int year) {
  PrintOrdered(buffer, size, "%d.%d.%d", day, month, year);
}

void FormatDayMonthNumbers(char* buffer, std::size_t size, int day, int month) {
  PrintOrdered(buffer, size, "%d/%d", day, month, 0);
}

void FormatPaddedDate(char* buffer, std::size_t size, int day, int month, int year) {
  PrintOrdered(buffer, size, "%02d/%02d/%d\t", day, month, year);
}

void FormatPaddedDayMonth(char* buffer, std::size_t size, int day, int month) {
  PrintOrdered(buffer, size, "%02d/%02d\t", day, month, 0);
}

void FormatDayMonth(char* buffer, std::size_t size, int day, const char* monthName) {
  if (size == 0) return;
  if (MonthFirst())
    std::snprintf(buffer, size, "%s %d", monthName, day);
  else
    std::snprintf(buffer, size, "%d %s", day, monthName);
}

void FormatWeekdayDate(char* buffer, std::size_t size, int day, const char* monthName, int year,
                       const char* weekdayName) {
  if (size == 0) return;
  if (MonthFirst())
    std::snprintf(buffer, size, "%s, %s %d, %d", weekdayName, monthName, day, year);
  else
    std::snprintf(buffer, size, "%d %s %d %s", day, monthName, year, weekdayName);
}

void FormatDateRange(char* buffer, std::size_t size, int day, const char* monthName, int year,
                     int day2, const char* monthName2, int year2) {
  if (size == 0) return;
  if (MonthFirst())
    std::snprintf(buffer, size, "%s %d, %d - %s %d, %d", monthName, day, year, monthName2, day2,
                  year2);
  else
    std::snprintf(buffer, size, "%d %s, %d - %d %s, %d", day, monthName, year, day2, monthName2,
                  year2);
}

// The pattern goes to snprintf as it is, so it may hold at most three conversions, each taking an
// int.
void FormatDateByPattern(char* buffer, std::size_t size, const char* pattern, int day, int month,
                         int year) {
  PrintOrdered(buffer, size, pattern, day, month, year);
}

void FormatTime(char* buffer, std::size_t size, int hour, int minute, int flag) {
  if (TwelveHour())
    FormatTwelveHour(buffer, size, hour, minute, flag, false);
  else
    FormatTwentyFourHour(buffer, size, hour, minute, flag);
}

void FormatTimeText(const char* text, char* buffer, std::size_t size) {
  std::string whole = text ? text : "";
  std::size_t colon = whole.find(':');
  // Without a colon find gives npos, so the text, cut to 80 characters, is the hour and the minute
  // is 0.
  std::string hourText = whole.substr(0, std::min(colon, kTimeTextSide));
  std::string minuteText =
      colon == std::string::npos ? std::string() : whole.substr(colon + 1, kTimeTextSide);
  int hour = std::atoi(hourText.c_str());
  int minute = std::atoi(minuteText.c_str());
  int flag = 1;
  // "14:30" becomes hour 2 with PM and "12:15" hour 0 with PM, the form both printers expect.
  if (hour > 11) {
    hour -= 12;
    flag = kPmFlag;
  }
  FormatTime(buffer, size, hour, minute, flag);
}

void FormatShortTime(char* buffer, std::size_t size, int hour, int minute, int flag) {
  if (TwelveHour())
    FormatTwelveHour(buffer, size, hour, minute, flag, true);
  else
    FormatTwentyFourHour(buffer, size, hour, minute, flag);
}

void FormatClockTime(char* buffer, std::size_t size, int hour, int minute, int flag) {
  // Hour 12 is set only for the 12-hour clock; the 24-hour printer must still get 0 to write
  // "00:05".
  if (TwelveHour() && hour == 0 && flag == kAmFlag) hour = 12;
  FormatTime(buffer, size, hour, minute, flag);
}
