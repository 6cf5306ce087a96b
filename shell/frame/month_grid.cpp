/*
 * Works out the geometry of a month page and moves a date within the indexed years.
 * LayOutMonthGrid turns the client size into a MonthGridLayout that the caller keeps, and
 * DayCellRect derives a day's cell from it. DayAtPoint tests those same cells, so a point and a
 * cell cannot disagree. Nothing is stored here; a new client size needs a new layout.
 */
#include "shell/frame/month_grid.h"

#include "store/engine/dates.h"

MonthGridLayout LayOutMonthGrid(const GridRect& client, int buttonsBottom, int titleLineHeight,
                                int dayLineHeight) {
  MonthGridLayout layout;
  layout.area = {client.left + 10, buttonsBottom + 10, client.right - 10, client.bottom - 10};
  layout.title = {layout.area.left, layout.area.top, layout.area.right,
                  layout.area.top + titleLineHeight + 7};
  // With the area starting at 40, a title line of 20 and a day line of 15, the grid starts at 40 +
  // 20 + 4 + 30 = 94 and the weekday row spans 74 to 94.
  GridRect grid = {layout.area.left, layout.area.top + titleLineHeight + 4 + 2 * dayLineHeight,
                   layout.area.right, layout.area.bottom};
  // The remainder is cut off so that all columns are equally wide: 500 pixels become 497, seven
  // columns of 71.
  if (grid.width() > 0) grid.right -= grid.width() % kGridColumns;
  if (grid.height() > 0) grid.bottom -= grid.height() % kGridRows;
  layout.grid = grid;
  layout.columnWidth = grid.width() > 0 ? grid.width() / kGridColumns : 0;
  layout.rowHeight = grid.height() > 0 ? grid.height() / kGridRows : 0;
  layout.weekdays = {grid.left, grid.top - dayLineHeight - 5, grid.right, grid.top};
  return layout;
}

GridRect DayCellRect(const MonthGridLayout& layout, int year, int month, int day) {
  int days = GetDaysInMonth(year, month);
  int firstColumn = GetWeekday(year, month, 1, nullptr);
  if (day < 1 || day > days || firstColumn < 0) return {};
  // In a month whose first day is in column 3, day 15 has slot 17, which is column 3 of row 2. The
  // worst case, 31 days from column 6, ends at slot 36 in row 5, so six rows are enough.
  int slot = firstColumn + day - 1;
  int column = slot % kGridColumns;
  int row = slot / kGridColumns;
  if (row >= kGridRows) return {};
  int left = layout.grid.left + column * layout.columnWidth;
  int top = layout.grid.top + row * layout.rowHeight;
  return {left, top, left + layout.columnWidth, top + layout.rowHeight};
}

int DayAtPoint(const MonthGridLayout& layout, int year, int month, int x, int y) {
  const GridRect& grid = layout.grid;
  if (x <= grid.left || x >= grid.right || y <= grid.top || y >= grid.bottom) return 0;
  int days = GetDaysInMonth(year, month);
  for (int day = 1; day <= days; ++day) {
    GridRect cell = DayCellRect(layout, year, month, day);
    if (x >= cell.left && x <= cell.right && y >= cell.top && y <= cell.bottom) return day;
  }
  return 0;
}

int ClampDayToMonth(int year, int month, int day) {
  int days = GetDaysInMonth(year, month);
  // A month length of 0 sets no upper limit; the day is then only raised to 1.
  if (days > 0 && day > days) return days;
  return day < 1 ? 1 : day;
}

bool StepMonthBack(int* year, int* month) {
  // The limit is tested before either value changes, so a refused step leaves both as they were.
  if (*year < kFirstIndexedYear || (*year == kFirstIndexedYear && *month <= 1)) return false;
  if (--*month < 1) {
    *month = 12;
    --*year;
  }
  return true;
}

bool StepMonthForward(int* year, int* month) {
  if (*year > kLastIndexedYear || (*year == kLastIndexedYear && *month >= 12)) return false;
  if (++*month > 12) {
    *month = 1;
    ++*year;
  }
  return true;
}
