// The face of the date picker: where the title, the weekday row and the month's day cells lie,
// which day a point falls on, and the one-month steps inside the indexed years.
#pragma once

struct GridRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

constexpr int kGridColumns = 7;
constexpr int kGridRows = 6;

struct MonthGridLayout {
  GridRect area;      // the calendar area
  GridRect title;     // month name and year
  GridRect weekdays;  // the "Su" .. "Sa" row
  GridRect grid;      // the day cells: a multiple of 7 wide and of 6 high
  int columnWidth = 0;
  int rowHeight = 0;
};

// The face inside the client rectangle: 10 pixels margin left, right and bottom, the area
// starting 10 pixels below the step buttons; titleLineHeight is that of the bold 14 font,
// dayLineHeight that of the normal 11 font.
MonthGridLayout LayOutMonthGrid(const GridRect& client, int buttonsBottom, int titleLineHeight,
                                int dayLineHeight);

// The cell of a day of the month (day 1 in the column of its weekday, Sunday first); an empty
// rectangle for a day the month does not have.
GridRect DayCellRect(const MonthGridLayout& layout, int year, int month, int day);
// The day under a point strictly inside the grid (cell edges count as the cell's; the first
// matching day wins); 0 when the point is on no day.
int DayAtPoint(const MonthGridLayout& layout, int year, int month, int x, int y);

// The picked day cut to the month's last day.
int ClampDayToMonth(int year, int month, int day);
// One month back or forward; false (nothing changed) at January 1994 and earlier, or December
// 2035 and later.
bool StepMonthBack(int* year, int* month);
bool StepMonthForward(int* year, int* month);
