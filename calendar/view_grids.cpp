/*
 * Turns a client rectangle into month or week grid measures, and those into day cells, using
 * integer arithmetic and the date helpers. A layout call comes first: it trims the grid until
 * columns and rows divide it evenly, and the cell functions then multiply the stored sizes without
 * remainders. The key functions work on day numbers or cell indexes alone and stop at the ends
 * instead of wrapping.
 */
#include "calendar/view_grids.h"

#include <algorithm>

namespace {

constexpr int kMinimumWidth = 300;
constexpr int kMinimumHeight = 205;

// Shrinks the rectangle's right edge and bottom until width and height divide evenly.
void FitToDivisors(ViewRect* r, int columns, int rows) {
  while (r->Width() > 0 && r->Width() % columns != 0) --r->right;
  while (r->Height() > 0 && r->Height() % rows != 0) --r->bottom;
}

}  // namespace

ViewRect EnlargeToViewMinimum(const ViewRect& client) {
  ViewRect r = client;
  r.right = std::max(r.right, r.left + kMinimumWidth);
  r.bottom = std::max(r.bottom, r.top + kMinimumHeight);
  return r;
}

// Adding 6 rounds the division up: a 31-day month starting on Saturday gives (6 + 31 + 6) / 7 = 6
// rows, a 28-day one starting on Sunday 34 / 7 = 4. A date the helpers reject gives 0.
int MonthRowCount(int year, int month) {
  int first = GetWeekday(year, month, 1, nullptr);
  int days = GetDaysInMonth(year, month);
  if (first < 0 || days < 0) return 0;
  return (first + days + 6) / 7;
}

MonthGrid LayoutMonthGrid(const ViewRect& client, int headerLineHeight, int year, int month) {
  MonthGrid g = {};
  g.headerHeight = headerLineHeight + 5;
  g.grid = {client.left + 10, client.top + g.headerHeight + 38, client.right - 10,
            client.bottom - 5};
  // At least one row, since the trimming and the row height both divide by this count.
  g.rows = std::max(MonthRowCount(year, month), 1);
  g.firstWeekday = std::max(GetWeekday(year, month, 1, nullptr), 0);
  FitToDivisors(&g.grid, 7, g.rows);
  g.columnWidth = std::max(g.grid.Width() / 7, 0);
  g.rowHeight = std::max(g.grid.Height() / g.rows, 0);
  return g;
}

ViewRect MonthCellRect(const MonthGrid& g, int day) {
  // With the 1st on a Wednesday (3), day 15 has place 17: column 3, row 2, both counted from 0.
  int place = g.firstWeekday + day - 1;
  int x = g.grid.left + (place % 7) * g.columnWidth;
  int y = g.grid.top + (place / 7) * g.rowHeight;
  return {x, y + 1, x + g.columnWidth - 1, y + g.rowHeight};
}

WeekGrid LayoutWeekGrid(const ViewRect& client) {
  WeekGrid g = {};
  g.grid = {client.left + 10, client.top + 45, client.right - 10, client.bottom - 15};
  FitToDivisors(&g.grid, 4, 2);
  g.columnWidth = std::max(g.grid.Width() / 4, 0);
  g.rowHeight = std::max(g.grid.Height() / 2, 0);
  return g;
}

namespace {

void WeekPlace(const WeekGrid& g, int i, int* x, int* y) {
  *x = g.grid.left + (i % 4) * g.columnWidth;
  *y = g.grid.top + (i / 4) * g.rowHeight;
}

}  // namespace

ViewRect WeekCellRect(const WeekGrid& g, int i) {
  int x, y;
  WeekPlace(g, i, &x, &y);
  // Cells 0 to 3 end one pixel early, keeping the line between the two rows free.
  int bottom = y + g.rowHeight - (i < 4 ? 1 : 0);
  return {x + 2, y, x + g.columnWidth + 1, bottom};
}

ViewRect WeekCellOutline(const WeekGrid& g, int i) {
  int x, y;
  WeekPlace(g, i, &x, &y);
  int bottom = y + g.rowHeight - (i < 4 ? 1 : 0);
  return {x + 2, y - 1, x + g.columnWidth + 2, bottom};
}

ViewRect WeekDayHeaderRect(const WeekGrid& g, int i, int h) {
  int x, y;
  WeekPlace(g, i, &x, &y);
  return {x + 4, y + 1, x + g.columnWidth, y + h};
}

DateRecord WeekStartOf(const DateRecord& date) {
  DateRecord d = date;
  while (GetWeekday(d.year, d.month, d.day, nullptr) != 1) {
    // Stops at the first day the calendar supports, so the result need not be a Monday.
    if (PrevDay(&d.year, &d.month, &d.day) < 0) break;
  }
  return d;
}

// Steps seven days on and one back, so the day after the week must exist too. On failure *last is
// left untouched.
bool WeekLastDay(const DateRecord& start, DateRecord* last) {
  DateRecord d = start;
  for (int i = 0; i < 7; ++i)
    if (NextDay(&d.year, &d.month, &d.day) < 0) return false;
  PrevDay(&d.year, &d.month, &d.day);
  *last = d;
  return true;
}

// Up and down clamp to the month's ends instead of keeping the weekday: up from day 5 gives 1,
// down from day 28 of 31 gives 31.
int MonthKeyTarget(int day, int days, ViewKey key) {
  switch (key) {
    case ViewKey::kLeft:
      return std::max(day - 1, 1);
    case ViewKey::kRight:
      return std::min(day + 1, days);
    case ViewKey::kUp:
      return std::max(day - 7, 1);
    case ViewKey::kDown:
      return std::min(day + 7, days);
  }
  return day;
}

int WeekKeyTarget(int cell, int cellCount, ViewKey key) {
  // With no cells the last index counts as 0, which keeps the result from going negative. With
  // seven cells, down from cell 4 gives min(8, 6) = 6.
  int last = std::max(cellCount - 1, 0);
  switch (key) {
    case ViewKey::kLeft:
      return std::max(cell - 1, 0);
    case ViewKey::kRight:
      return std::min(cell + 1, last);
    case ViewKey::kUp:
      return std::max(cell - 4, 0);
    case ViewKey::kDown:
      return std::min(cell + 4, last);
  }
  return cell;
}
