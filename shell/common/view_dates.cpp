/*
 * Holds the shown dates as plain globals that start at zero, so SetViewDatesTo has to run before
 * they mean a day.
 */
#include "shell/common/view_dates.h"

#include "store/engine/section_codes.h"

DateRecord HomeDate{};
DateRecord CalendarDate{};
DateRecord TodoDate{};
int PlannerYear = 0;
AnniversaryQuarter AnniversaryPeriod{};

int FirstMonthOfQuarter(int month) {
  // Integer division drops the place within the quarter: May gives 4 / 3 * 3 + 1 = 4, December 11
  // / 3 * 3 + 1 = 10.
  return (month - 1) / 3 * 3 + 1;
}

void SetViewDatesTo(int year, int month, int day) {
  // DateRecord takes the day first, the reverse of this function's parameters.
  const DateRecord today{day, month, year};
  HomeDate = today;
  CalendarDate = today;
  TodoDate = today;
  PlannerYear = year;
  AnniversaryPeriod = {year, FirstMonthOfQuarter(month), day};
}

int SetModuleDate(int section, int day, int month, int year) {
  switch (section) {
    case kSectionCalendar:
      CalendarDate = {day, month, year};
      return 1;
    case kSectionTodo:
      TodoDate = {day, month, year};
      return 1;
    case kSectionHome:
      HomeDate = {day, month, year};
      return 1;
    case kSectionPlanner:
      PlannerYear = year;
      return 1;
    default:
      return -1;
  }
}
