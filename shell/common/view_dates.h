// The dates the views show. OpenAllData sets them all to today; the views, the side bar and the
// preview pane read them, and SetModuleDate (or, for the planner year and the anniversary
// quarter, the views and the side bar themselves) changes them.
#pragma once

#include "store/engine/dates.h"

extern DateRecord HomeDate;
extern DateRecord CalendarDate;
extern DateRecord TodoDate;
extern int PlannerYear;

// The quarter the anniversary view shows, and its day.
struct AnniversaryQuarter {
  int year;
  int firstMonth;  // 1, 4, 7 or 10
  int day;
};
extern AnniversaryQuarter AnniversaryPeriod;

// The first month of the quarter of a month 1..12: 1, 4, 7 or 10.
int FirstMonthOfQuarter(int month);

// Home, Calendar and To Do show that day, the planner and the anniversary view its year, the
// anniversary view the quarter of the day.
void SetViewDatesTo(int year, int month, int day);

// Sets the date of one view: 150 Calendar, 151 To Do and 302 Home take day, month and year,
// 153 Planner only the year. 1, or -1 (nothing changed) for any other section.
int SetModuleDate(int section, int day, int month, int year);
