/*
 * Turns fractions of a rectangle into rounded page edges and builds cells and insets from them.
 * Sizes are converted to double before subtracting, so edges far apart don't overflow. SetGrid,
 * SetMargins and SetGaps only store values; GetCell reads them all on each call, so they must be
 * set first.
 */
#include "report/shell/rect_grid.h"

#include <algorithm>

CMRect& CMRect::Assign(const PageRect& rect) {
  static_cast<PageRect&>(*this) = rect;
  LeftMargin = RightMargin = TopMargin = BottomMargin = 0;
  ColumnGap = RowGap = 0;
  return *this;
}

PagePoint CMRect::MapPoint(double fx, double fy) const {
  double width = static_cast<double>(right) - left;
  double height = static_cast<double>(bottom) - top;
  return {RoundToUnit(left + width * fx), RoundToUnit(top + height * fy)};
}

PageRect CMRect::MapRect(double fl, double ft, double fr, double fb) const {
  double width = static_cast<double>(right) - left;
  double height = static_cast<double>(bottom) - top;
  return {RoundToUnit(left + width * fl), RoundToUnit(top + height * ft),
          RoundToUnit(left + width * fr), RoundToUnit(top + height * fb)};
}

void CMRect::SetGrid(int columns, int rows) {
  Columns = columns;
  Rows = rows;
}

void CMRect::SetMargins(double leftMargin, double topMargin, double rightMargin,
                        double bottomMargin) {
  LeftMargin = leftMargin;
  TopMargin = topMargin;
  RightMargin = rightMargin;
  BottomMargin = bottomMargin;
}

void CMRect::SetGaps(double columnGap, double rowGap) {
  ColumnGap = columnGap;
  RowGap = rowGap;
}

CMRect CMRect::GetCell(int column, int row) const {
  if (Columns <= 0 || Rows <= 0) return CMRect(static_cast<const PageRect&>(*this));
  column = std::clamp(column, 0, Columns);
  row = std::clamp(row, 0, Rows);
  double width = static_cast<double>(right) - left;
  double height = static_cast<double>(bottom) - top;
  // What margins and gaps leave is shared equally. With 2 columns, margins of 0.1 and a gap of
  // 0.1, a cell is (1 - 0.2 - 0.1) / 2 = 0.35 wide; column 1 starts at 0.45 + 0.1 = 0.55 and ends
  // at 0.9.
  double cellWidth = (1 - LeftMargin - RightMargin - (Columns - 1) * ColumnGap) / Columns;
  double cellHeight = (1 - TopMargin - BottomMargin - (Rows - 1) * RowGap) / Rows;
  std::int32_t cellLeft =
      RoundToUnit(left + width * (column * (cellWidth + ColumnGap) + LeftMargin));
  std::int32_t cellTop = RoundToUnit(top + height * (row * (cellHeight + RowGap) + TopMargin));
  return CMRect(cellLeft, cellTop, RoundToUnit(cellLeft + width * cellWidth),
                RoundToUnit(cellTop + height * cellHeight));
}

PageRect CMRect::InsetByHeight(double f) const {
  double height = static_cast<double>(bottom) - top;
  // Without width the division below would be by zero, so the inset is taken in page units here.
  if (right == left) {
    double inset = height * f;
    return {RoundToUnit(left + inset), RoundToUnit(top + inset), RoundToUnit(right - inset),
            RoundToUnit(bottom - inset)};
  }
  // The inset as a fraction of the width: at 200 by 100 with f 0.1, c is 0.05, and both directions
  // move by 10.
  double c = height * f / (static_cast<double>(right) - left);
  return MapRect(c, f, 1 - c, 1 - f);
}
