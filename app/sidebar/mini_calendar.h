// The side bar's month calendar: which cell holds which day of the shown month, which day lies
// under a point, and which days are drawn black because they hold appointments.
#pragma once

#include "shell/frame/month_grid.h"

constexpr int kMiniCalendarRows = 6;
constexpr int kMiniCalendarColumns = 7;

struct MiniCalendarLayout {
  int cellWidth = 0;
  int cellHeight = 0;
  int dayCount = 0;
  GridRect cells[32];  // cells[day] for day 1..dayCount
};

// The cells inside a client area width x height: (width + 3) / 7 wide and height / 6 high, day 1
// in the column of its weekday (Sunday first), later rows from the first column. An empty
// layout (no days) for a month outside the indexed years.
MiniCalendarLayout LayOutMiniCalendar(int width, int height, int year, int month);
// The day whose cell holds the point (left and top edges inside, right and bottom outside); 0
// when the point is on no day.
int MiniCalendarDayAt(const MiniCalendarLayout& layout, int x, int y);

// black[day] for day 1..31: true for a day of the month that has appointments in the open item
// file (its calendar chain is not empty). Every day is grey when appointmentsShown is false (the
// calendar shows its appointment days only on the Calendar page).
void MarkAppointmentDays(int year, int month, bool appointmentsShown, bool black[32]);
