// Day-first dates and a 24-hour clock, as the shell writes them, for the listing tests.
#pragma once

#include <cstdio>

#include "store/sections/regional_texts.h"

inline void TestPaddedDate(char* buffer, std::size_t size, int day, int month, int year) {
  std::snprintf(buffer, size, "%02d/%02d/%d\t", day, month, year);
}
// The hour is on a 12-hour clock and a flag of 2 adds 12, so hour 3, minute 5 and flag 2 give
// 15:05; with another flag the hour prints as passed.
inline void TestTime24(char* buffer, std::size_t size, int hour, int minute, int flag) {
  std::snprintf(buffer, size, "%02d:%02d", hour + (flag == 2 ? 12 : 0), minute);
}
inline void TestShortDate(char* buffer, std::size_t size, int day, int month, int year) {
  std::snprintf(buffer, size, "%d/%d/%d", day, month, year);
}
// The tab is part of the text, as in TestPaddedDate: 1 April gives 01/04 and a tab.
inline void TestPaddedDayMonth(char* buffer, std::size_t size, int day, int month) {
  std::snprintf(buffer, size, "%02d/%02d\t", day, month);
}
inline const RegionalTexts kTestTexts{TestPaddedDate, TestTime24, TestShortDate,
                                      TestPaddedDayMonth};
