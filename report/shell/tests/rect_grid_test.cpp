/*
 * Divides a rectangle into cells, maps fractions of its size to points and insets it, comparing
 * the results as whole coordinates. Margins and gaps are fractions of the rectangle's width or
 * height, and they take effect together with the column and row counts when a cell is asked for.
 */
#include <gtest/gtest.h>

#include "report/shell/rect_grid.h"

namespace {

TEST(RectGrid, CellsOfAGridWithMarginsAndGaps) {
  CMRect area(0, 0, 1000, 700);
  area.SetGrid(7, 5);
  area.SetMargins(0.1, 0.1, 0.1, 0.1);
  // Across, 1000 less two margins of 100 and six gaps of 10 leaves 740, or 105.7 a column, so the
  // first cell ends at 205.7, rounded to 206. Down, 700 - 140 - 28 = 532 gives rows of 106.4.
  area.SetGaps(0.01, 0.01);
  struct Case {
    int column;
    int row;
    PageRect cell;
  } cases[] = {
      {0, 0, {100, 70, 206, 176}},
      {6, 4, {794, 524, 900, 630}},
      {7, 5, {910, 637, 1016, 743}},  // the count itself: one gap past the last cell
      {9, -3, {910, 70, 1016, 176}},  // clamped to (7, 0)
  };
  for (const Case& c : cases) {
    CMRect cell = area.GetCell(c.column, c.row);
    EXPECT_EQ(static_cast<PageRect>(cell), c.cell) << c.column << "," << c.row;
    // A cell is a plain rectangle and does not inherit the grid or the margins.
    EXPECT_EQ(cell.Columns, 0);
    EXPECT_EQ(cell.LeftMargin, 0);
  }

  CMRect plain(100, 200, 1100, 900);
  plain.SetGrid(2, 2);
  EXPECT_EQ(static_cast<PageRect>(plain.GetCell(1, 1)), (PageRect{600, 550, 1100, 900}));
  for (auto [columns, rows] : {std::pair{0, 0}, std::pair{3, 0}, std::pair{-2, 4}}) {
    plain.SetGrid(columns, rows);
    EXPECT_EQ(static_cast<PageRect>(plain.GetCell(1, 1)), (PageRect{100, 200, 1100, 900}))
        << columns << "x" << rows << " is no grid";
  }
}

TEST(RectGrid, MapsFractionsRoundingTowardZero) {
  CMRect area(100, 200, 1100, 900);
  PagePoint point = area.MapPoint(0.25, 0.5);
  EXPECT_EQ(point.x, 350);
  EXPECT_EQ(point.y, 550);
  EXPECT_EQ(area.MapRect(-0.1, 0, 1.1, 1), (PageRect{0, 200, 1200, 900})) << "outside is allowed";
  CMRect small(0, 0, 3, 7);
  EXPECT_EQ(small.MapRect(0.5, 1.5, 0, 0), (PageRect{2, 11, 0, 0}));  // 1.5 and 10.5 round up
  CMRect negative(-10, -10, 0, 0);
  // -10 + 0.23 x 10 is -7.7, and adding 0.5 gives -7.2; rounding down would yield -8.
  EXPECT_EQ(negative.MapPoint(0.23, 0.27).x, -7) << "-7.7 + 0.5 truncates toward zero";
  EXPECT_EQ(CMRect(0, 0, 1, 1).MapPoint(1e300, -1e300).x, INT32_MAX) << "saturates";
}

TEST(RectGrid, CopyKeepsTheGridAndAssignKeepsOnlyItsCounts) {
  CMRect area(0, 0, 100, 100);
  area.SetGrid(3, 4);
  area.SetMargins(0.1, 0.2, 0.3, 0.4);
  area.SetGaps(0.05, 0.06);
  CMRect copy = area;
  EXPECT_EQ(copy.Columns, 3);
  EXPECT_EQ(copy.BottomMargin, 0.4);
  EXPECT_EQ(copy.RowGap, 0.06);
  // Assigning a plain rectangle clears margins and gaps but not the counts.
  copy.Assign(PageRect{10, 20, 30, 40});
  EXPECT_EQ(static_cast<PageRect>(copy), (PageRect{10, 20, 30, 40}));
  EXPECT_EQ(copy.Columns, 3);
  EXPECT_EQ(copy.Rows, 4);
  EXPECT_EQ(copy.LeftMargin, 0);
  EXPECT_EQ(copy.ColumnGap, 0);
  PageRect from{1, 2, 3, 4};
  EXPECT_EQ(CMRect(&from).Columns, 0);
  EXPECT_EQ(static_cast<PageRect>(CMRect(static_cast<const PageRect*>(nullptr))), PageRect{});
}

TEST(RectGrid, InsetByHeightIsTheSameOnAllSides) {
  // The inset is 0.1 x 200 = 20 even across the width of 1000.
  EXPECT_EQ(CMRect(0, 0, 1000, 200).InsetByHeight(0.1), (PageRect{20, 20, 980, 180}));
  // Left passes right here, 70 against 30, and the result is not sorted.
  EXPECT_EQ(CMRect(50, 0, 50, 200).InsetByHeight(0.1), (PageRect{70, 20, 30, 180}))
      << "a rectangle of no width";
}

}  // namespace
