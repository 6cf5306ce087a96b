// The names and pictures that dates are formatted with: weekday and month names, the AM/PM
// designators and the user's short date, long date and time pictures. The report program sets
// the user's own at start-up (report/shell/ui/user_date_locale.h); until then, and in the core
// tests, the fixed English table holds.
#pragma once

#include <array>
#include <string>

struct DateLocale {
  std::array<std::string, 7> dayNames;  // Sunday first
  std::array<std::string, 7> abbreviatedDayNames;
  std::array<std::string, 12> monthNames;  // January first
  std::array<std::string, 12> abbreviatedMonthNames;
  std::string am;
  std::string pm;
  std::string shortDatePicture;
  std::string longDatePicture;
  std::string timePicture;
};

const DateLocale& EnglishDateLocale();
const DateLocale& GetDateLocale();
// Copies the names and pictures; every later formatting uses them.
void SetDateLocale(const DateLocale& locale);
