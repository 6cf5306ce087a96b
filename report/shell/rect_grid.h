// A rectangle that maps fractions of itself to page coordinates and divides itself into a grid
// of cells with margins and gaps, all given as fractions of its width and height. Fractions
// outside 0 to 1 map outside the rectangle; every mapped edge is rounded (add 0.5, truncate
// toward zero).
#pragma once

#include "report/shell/page_units.h"

class CMRect : public PageRect {
 public:
  CMRect() = default;
  CMRect(int left, int top, int right, int bottom) : PageRect{left, top, right, bottom} {}
  explicit CMRect(const PageRect& rect) : PageRect(rect) {}
  explicit CMRect(const PageRect* rect) : PageRect(rect ? *rect : PageRect{}) {}
  CMRect(const CMRect&) = default;
  CMRect& operator=(const CMRect&) = default;
  virtual ~CMRect() = default;

  // Takes the rectangle and clears the six fractions; the grid counts stay.
  CMRect& Assign(const PageRect& rect);

  PagePoint MapPoint(double fx, double fy) const;
  PageRect MapRect(double fl, double ft, double fr, double fb) const;
  void SetGrid(int columns, int rows);
  void SetMargins(double left, double top, double right, double bottom);
  void SetGaps(double columnGap, double rowGap);
  // The cell (from 0) without grid; the whole rectangle when there is no grid (a count of 0 or
  // less). Indexes are clamped to 0 ... the count: the count itself gives the cell just past
  // the last one.
  CMRect GetCell(int column, int row) const;
  // Inset on all four sides by f x the height (on a rectangle of no width too).
  PageRect InsetByHeight(double f) const;

  int Columns = 0;
  int Rows = 0;
  double LeftMargin = 0;
  double RightMargin = 0;
  double TopMargin = 0;
  double BottomMargin = 0;
  double ColumnGap = 0;
  double RowGap = 0;
};
