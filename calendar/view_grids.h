// Where the month view's and the week view's day cells lie in the calendar window's client
// area (at least 300 x 205), which days they show, and how their keys move the selected day.
#pragma once

#include "calendar/day_view_layout.h"
#include "store/engine/dates.h"

// The client area the views lay out: at least 300 x 205.
ViewRect EnlargeToViewMinimum(const ViewRect& client);

// The weeks (rows) a month touches: ceil((weekday of the 1st + days) / 7).
int MonthRowCount(int year, int month);

struct MonthGrid {
  ViewRect grid;  // the lines' rectangle: columns and rows fill it exactly
  int rows;
  int columnWidth;
  int rowHeight;
  int firstWeekday;  // of the 1st, 0 = Sunday
  int headerHeight;  // the weekday header row just above the grid
};
// headerLineHeight: the line height of the header's font; the header row is 5 pixels taller.
MonthGrid LayoutMonthGrid(const ViewRect& client, int headerLineHeight, int year, int month);
// The cell of day (1-based).
ViewRect MonthCellRect(const MonthGrid& grid, int day);

struct WeekGrid {
  ViewRect grid;
  int columnWidth;
  int rowHeight;
};
WeekGrid LayoutWeekGrid(const ViewRect& client);
// Day i of the week (0 = Monday) in four columns and two rows; the eighth place stays empty.
ViewRect WeekCellRect(const WeekGrid& grid, int i);
// The outline drawn around day i.
ViewRect WeekCellOutline(const WeekGrid& grid, int i);
// The place of day i's header line, h high.
ViewRect WeekDayHeaderRect(const WeekGrid& grid, int i, int h);

// The Monday on or before the date (or 1 January 1994 when the range starts first).
DateRecord WeekStartOf(const DateRecord& date);
// The last day of the week that starts there; false when the week runs past 2035 (no title).
bool WeekLastDay(const DateRecord& start, DateRecord* last);

// The arrow keys of the views.
enum class ViewKey { kLeft, kRight, kUp, kDown };
// The month view: the day the key moves to in a month of that length (clamped to 1..days).
int MonthKeyTarget(int day, int days, ViewKey key);
// The week view: the cell index the key moves to, staying inside the cells shown.
int WeekKeyTarget(int cell, int cellCount, ViewKey key);
