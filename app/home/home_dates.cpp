/*
 * Builds the Home page's date line and moves dates by single days with the store's calendar
 * functions.
 */
#include "app/home/home_dates.h"

#include "shell/common/regional_format.h"
#include "store/engine/date_texts.h"

bool IsSameDate(const DateRecord& a, const DateRecord& b) {
  return a.day == b.day && a.month == b.month && a.year == b.year;
}

std::string FormatHomeDateLine(const DateRecord& shown, const DateRecord& today,
                               const std::string& todayWord) {
  char monthName[kDateNameSize] = "";
  GetMonthName(shown.month, monthName);
  char dayMonth[64];
  FormatDayMonth(dayMonth, sizeof dayMonth, shown.day, monthName);
  if (IsSameDate(shown, today)) return "::: " + todayWord + " / " + dayMonth;
  return std::string("::: ") + dayMonth;
}

bool StepHomeDate(DateRecord* date, int days) {
  int year = date->year, month = date->month, day = date->day;
  // Only the sign of days counts: 3 moves one day like 1, and 0 moves back like -1.
  int result = days > 0 ? NextDay(&year, &month, &day) : PrevDay(&year, &month, &day);
  if (result < 0) return false;
  *date = {day, month, year};
  return true;
}

bool DayButtonMoves(const DateRecord& shown, const DateRecord& today, int days) {
  // Steps a copy of today. With today March 5 and March 6 shown, days 1 gives false.
  DateRecord target = today;
  return StepHomeDate(&target, days) && !IsSameDate(target, shown);
}
