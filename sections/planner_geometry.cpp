/*
 * Works out the year planner's pixel layout and maps points back to days, keys and bands.
 * GetPlannerGridRect comes first: it turns the client rectangle into a PlannerGrid, from which the
 * month rows, day cells and legends are derived. Bands, mark strips and link icons are then cut
 * out of a cell or band. Nothing is stored here, so a new window size needs a new grid.
 */
#include "sections/planner_geometry.h"

#include <algorithm>

#include "store/engine/dates.h"

namespace {

constexpr int kKeyRows = 3;
constexpr int kKeyColumns = 6;
constexpr int kKeyCount = 18;

int MonthTop(const PlannerGrid& grid, int month) {
  return grid.grid.top + kPlannerHeaderHeight + (month - 1) * grid.rowHeight;
}

}  // namespace

PlannerGrid GetPlannerGridRect(const PlannerRect& client, bool keyShown) {
  PlannerGrid g;
  g.client = client;
  g.keyShown = keyShown;
  int left = client.left + 20, right = client.right - 20 - kPlannerLabelWidth;
  int top = client.top + 40, bottom = client.bottom - (keyShown ? 36 : 16);
  // A window too small for a grid gets one of no cells rather than one of negative size.
  right = std::max(right, left);
  bottom = std::max(bottom, top);
  // Rounds down to whole cells. A client of 800 by 600 without the key leaves 700 by 544, so
  // columns of 18 and rows of 45 pixels make 666 by 540.
  g.width = (right - left) / kPlannerColumns * kPlannerColumns;
  g.height = (bottom - top) / 12 * 12;
  g.columnWidth = g.width / kPlannerColumns;
  g.rowHeight = g.height / 12;
  // The 16 is the weekday header and the other 20 the key legend, which is centred along with the
  // grid but taken off its bottom again below.
  const int outerHeight = g.height + (keyShown ? 36 : 16);
  // Uses the client's size without its origin, so the client must start at 0, 0, as window client
  // rectangles do.
  g.grid.left = client.Width() / 2 - (g.width + kPlannerLabelWidth) / 2;
  g.grid.top = client.Height() / 2 - outerHeight / 2;
  g.grid.right = g.grid.left + g.width + kPlannerLabelWidth;
  g.grid.bottom = g.grid.top + outerHeight - (keyShown ? 20 : 0);
  return g;
}

int PlannerFirstColumn(int year, int month) {
  int weekday = GetWeekday(year, month, 1, nullptr);  // 0 Sunday
  // Shifts Sunday from 0 to 6. January 2003 began on a Wednesday: (3 + 6) % 7 = 2. An invalid date
  // falls back to column 0.
  return weekday < 0 ? 0 : (weekday + 6) % 7;
}

PlannerRect PlannerDayCell(const PlannerGrid& grid, int year, int month, int day) {
  PlannerRect cell;
  cell.left = grid.grid.left + kPlannerLabelWidth +
              (PlannerFirstColumn(year, month) + day - 1) * grid.columnWidth;
  cell.right = cell.left + grid.columnWidth;
  cell.top = MonthTop(grid, month);
  cell.bottom = cell.top + grid.rowHeight;
  return cell;
}

PlannerRect PlannerMonthSpan(const PlannerGrid& grid, int year, int month) {
  PlannerRect span = PlannerDayCell(grid, year, month, 1);
  // The max turns a negative day count into an empty span.
  span.right = span.left + std::max(GetDaysInMonth(year, month), 0) * grid.columnWidth;
  return span;
}

PlannerRect PlannerBand(const PlannerRect& cell, int row) {
  // For an odd height the halves leave a gap: with 15 pixels the upper band is 0..6, the lower
  // 8..14 and the middle 4..10.
  const int half = cell.Height() / 2;
  PlannerRect band = cell;
  if (row == 1) {
    band.bottom = cell.top + half;
  } else if (row == 3) {
    band.top = cell.bottom - half;
  } else {
    band.top = cell.top + half - half / 2;
    band.bottom = band.top + half;
  }
  return band;
}

PlannerRect PlannerMarkStrip(const PlannerRect& cell, int strip) {
  // The division's remainder stays free at the bottom: 23 pixels give five strips of 4 and 3
  // spare.
  const int size = cell.Height() / 5;
  PlannerRect rect = cell;
  rect.top = cell.top + strip * size;
  rect.bottom = rect.top + size;
  return rect;
}

PlannerRect PlannerKeyLegendCell(const PlannerGrid& grid, int key) {
  PlannerRect area{grid.grid.left, grid.grid.bottom + 5, grid.grid.right, grid.client.bottom - 5};
  const int width = area.Width() / kKeyColumns, height = area.Height() / kKeyRows;
  // Key 5 gives column 1 and row 1, the second key of the second column.
  const int column = (key - 1) / kKeyRows, row = (key - 1) % kKeyRows;
  PlannerRect cell;
  cell.left = area.left + column * width;
  cell.right = cell.left + width;
  cell.top = area.top + row * height;
  cell.bottom = cell.top + height;
  return cell;
}

PlannerRect PlannerMarkLegendArea(const PlannerGrid& grid) {
  return {grid.grid.left, grid.client.top + 5, grid.grid.right, grid.grid.top - 5};
}

PlannerRect PlannerTitleArea(const PlannerGrid& grid) {
  return {grid.grid.left, grid.client.top, grid.grid.right, grid.grid.top - 2};
}

bool HitTestPlannerDay(const PlannerGrid& grid, int year, int x, int y, int* day, int* month,
                       PlannerRect* cell) {
  // A grid without cells would divide by zero below.
  if (grid.columnWidth <= 0 || grid.rowHeight <= 0) return false;
  const int top = grid.grid.top + kPlannerHeaderHeight;
  if (y < top || y >= top + 12 * grid.rowHeight) return false;
  const int m = (y - top) / grid.rowHeight + 1;
  const int left = grid.grid.left + kPlannerLabelWidth;
  // Needed before the division, which truncates towards zero and would take a point just left of
  // the cells for column 0.
  if (x < left) return false;
  // Undoes the month's offset in PlannerDayCell: in a month starting in column 2, column 2 is day
  // 1 and column 1 gives 0, which is rejected.
  const int d = (x - left) / grid.columnWidth - PlannerFirstColumn(year, m) + 1;
  if (d < 1 || d > GetDaysInMonth(year, m)) return false;
  if (day) *day = d;
  if (month) *month = m;
  if (cell) *cell = PlannerDayCell(grid, year, m, d);
  return true;
}

int HitTestPlannerKey(const PlannerGrid& grid, int x, int y) {
  if (!grid.keyShown) return 0;
  for (int key = 1; key <= kKeyCount; ++key) {
    if (PlannerKeyLegendCell(grid, key).Contains(x, y)) return key;
  }
  return 0;
}

int PlannerBandAtPoint(const PlannerRect& cell, int y, bool dragging) {
  const int half = cell.Height() / 2;
  const bool upper = y >= cell.top && y < cell.top + half;
  // Must match the middle band of PlannerBand. In a 16-pixel cell the middle is 4..11, so y = 5
  // gives 2 at a press and 1 during a drag.
  const int middleTop = cell.top + (half - half / 2);
  const bool middle = y >= middleTop && y < middleTop + half;
  if (dragging) return upper ? 1 : middle ? 2 : 3;
  return middle ? 2 : upper ? 1 : 3;
}

PlannerRect PlannerLinkIconRect(const PlannerRect& band, bool oneDay, bool forHitTest) {
  const bool big = band.Height() >= 12;
  PlannerRect icon;
  icon.left = band.right - (big ? 15 : 8);
  // In a narrow cell this moves the icon right, leaving the first two pixels of the band clear.
  if (oneDay) icon.left = std::max(icon.left, band.left + 2);
  icon.top = band.top + (big ? 2 : 1);
  icon.right = icon.left + (big ? (forHitTest ? 9 : 8) : 5);
  icon.bottom = icon.top + (big ? 9 : (forHitTest ? 5 : 6));
  return icon;
}
