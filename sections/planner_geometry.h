// Where the year planner's grid puts things: twelve month rows of 37 weekday columns, the
// weekday header above them, the month labels to their left, the day-mark legend above and
// the key legend below. Everything is worked out from the grid window's client rectangle, so
// that the painting and the mouse handling agree on every pixel.
#pragma once

struct PlannerRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  // Right and bottom are outside, as for the system's rectangles.
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const PlannerRect&) const = default;
};

constexpr int kPlannerColumns = 37;  // a 31-day month that starts on a Sunday
constexpr int kPlannerLabelWidth = 60;
constexpr int kPlannerHeaderHeight = 16;

struct PlannerGrid {
  PlannerRect client;
  PlannerRect grid;     // from the month labels' left to the last column, header to last row
  int width = 0;        // of the 37 columns
  int height = 0;       // of the 12 rows
  int columnWidth = 0;  // 0 in a window too small for cells
  int rowHeight = 0;
  bool keyShown = false;
};

// The grid of a client rectangle: its columns and rows take the largest whole multiples of 37
// and 12 pixels that fit, and the grid is centred; the key legend below costs 20 pixels.
PlannerGrid GetPlannerGridRect(const PlannerRect& client, bool keyShown);

// 0 Monday .. 6 Sunday: the column of the month's first day.
int PlannerFirstColumn(int year, int month);
PlannerRect PlannerDayCell(const PlannerGrid& grid, int year, int month, int day);
PlannerRect PlannerMonthSpan(const PlannerGrid& grid, int year, int month);
// The band of a cell that a bar of the row byte fills: 1 the upper half, 3 the lower half,
// any other value the middle half.
PlannerRect PlannerBand(const PlannerRect& cell, int row);
// The day-mark strip 0..4 (calendar, to-do, notes, expenses, anniversaries) of a cell.
PlannerRect PlannerMarkStrip(const PlannerRect& cell, int strip);
// Key 1..18 of the key legend (keys run down its six columns of three).
PlannerRect PlannerKeyLegendCell(const PlannerGrid& grid, int key);
PlannerRect PlannerMarkLegendArea(const PlannerGrid& grid);
PlannerRect PlannerTitleArea(const PlannerGrid& grid);

// The day of the year whose cell holds the point; false when none does.
bool HitTestPlannerDay(const PlannerGrid& grid, int year, int x, int y, int* day, int* month,
                       PlannerRect* cell);
// The key 1..18 of the legend under the point; 0 for none or while the key is hidden.
int HitTestPlannerKey(const PlannerGrid& grid, int x, int y);
// The band (1, 2 or 3) of the cell under the point's height: at a press the middle half is
// tried first, then the upper; while a bar is dragged the upper half comes first.
int PlannerBandAtPoint(const PlannerRect& cell, int y, bool dragging);
// Where a bar's link icon sits in the band of its last day: 8 x 9 (hit: 9 x 9) pixels in a band
// of 12 or more pixels, else 5 x 6 (hit: 5 x 5); a one-day bar keeps it off its left end.
PlannerRect PlannerLinkIconRect(const PlannerRect& band, bool oneDay, bool forHitTest);
