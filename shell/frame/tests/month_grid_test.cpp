/*
 * Checks the layout of a month grid, the way from a date to its cell and back from a point to a
 * day, and stepping by months. One fixed face serves the layout and hit tests, and cell positions
 * are worked out from its grid. Columns run from Sunday at 0 to Saturday at 6, rows from the week
 * of the 1st.
 */
#include "shell/frame/month_grid.h"

#include <gtest/gtest.h>

namespace {

// A face like the dialog's: 216 x 239 pixels of client, buttons ending at 26.
MonthGridLayout Face() {
  return LayOutMonthGrid({0, 0, 216, 239}, 26, 16, 13);
}

TEST(MonthGrid, CellsAreWholeSeventhsAndSixthsBelowTheTitleAndWeekdays) {
  MonthGridLayout face = Face();
  EXPECT_EQ(face.area.left, 10);
  EXPECT_EQ(face.area.top, 36);
  EXPECT_EQ(face.title.bottom, 36 + 16 + 7);
  // The heights add up from the area's top at 26 + 10: 36 + 16 + 4 + 26 = 82, where the weekday
  // strip ends; it starts at 82 - 13 - 5 = 64.
  EXPECT_EQ(face.grid.top, 36 + 16 + 4 + 26);
  EXPECT_EQ(face.grid.width() % 7, 0);
  EXPECT_EQ(face.grid.height() % 6, 0);
  EXPECT_EQ(face.columnWidth * 7, face.grid.width());
  EXPECT_EQ(face.rowHeight * 6, face.grid.height());
  EXPECT_LE(face.grid.right, 206);
  EXPECT_EQ(face.weekdays.bottom, face.grid.top);
  EXPECT_EQ(face.weekdays.top, face.grid.top - 13 - 5);
}

TEST(MonthGrid, DaysStandUnderTheirWeekdays) {
  MonthGridLayout face = Face();
  struct Case {
    // The cell follows from the column of the 1st: 30 March 2003 is 6 + 29 = 35 cells from the
    // start, so row 5, column 0.
    int year, month, day, column, row;
  } cases[] = {
      {2003, 3, 1, 6, 0},   // a Saturday: six rows needed
      {2003, 3, 30, 0, 5},  // 30 and 31 in the sixth row
      {2003, 3, 31, 1, 5},  //
      {2003, 2, 1, 6, 0},   //
      {2004, 2, 29, 0, 4},  // leap day
      {2015, 2, 1, 0, 0},   // a Sunday: February fills four rows
      {2015, 2, 28, 6, 3},  //
  };
  for (const Case& c : cases) {
    GridRect cell = DayCellRect(face, c.year, c.month, c.day);
    EXPECT_EQ(cell.left, face.grid.left + c.column * face.columnWidth) << c.month << "/" << c.day;
    EXPECT_EQ(cell.top, face.grid.top + c.row * face.rowHeight) << c.month << "/" << c.day;
    // The centre keeps clear of the cell edges, which have rules of their own.
    int x = (cell.left + cell.right) / 2, y = (cell.top + cell.bottom) / 2;
    EXPECT_EQ(DayAtPoint(face, c.year, c.month, x, y), c.day);
  }
  // A day the month does not have gives a rectangle of no width.
  EXPECT_EQ(DayCellRect(face, 2003, 4, 31).width(), 0);
  EXPECT_EQ(DayCellRect(face, 2003, 2, 29).width(), 0);
}

TEST(MonthGrid, PointsOnTheGridEdgeOrAnEmptyCellChooseNothing) {
  MonthGridLayout face = Face();
  const GridRect& grid = face.grid;
  EXPECT_EQ(DayAtPoint(face, 2003, 3, grid.left, grid.top + 1), 0);
  EXPECT_EQ(DayAtPoint(face, 2003, 3, grid.left + 1, grid.top + 1), 0);      // before the 1st
  EXPECT_EQ(DayAtPoint(face, 2003, 3, grid.right - 1, grid.bottom - 1), 0);  // after the 31st
  EXPECT_EQ(DayAtPoint(face, 2003, 3, grid.right - 1, grid.top + 1), 1);
  // A shared edge belongs to the earlier day.
  GridRect first = DayCellRect(face, 2003, 3, 2);
  EXPECT_EQ(DayAtPoint(face, 2003, 3, first.right, first.top + 2), 2);
}

TEST(MonthGrid, StepsStayInsideTheIndexedYears) {
  int year = 2003, month = 3;
  ASSERT_TRUE(StepMonthForward(&year, &month));
  EXPECT_EQ(ClampDayToMonth(year, month, 31), 30);
  year = 1994, month = 1;
  EXPECT_FALSE(StepMonthBack(&year, &month));
  // A refused step leaves both values as they were; year * 100 + month checks them in one number.
  EXPECT_EQ(year * 100 + month, 199401);
  year = 1990, month = 6;
  EXPECT_FALSE(StepMonthBack(&year, &month));
  EXPECT_TRUE(StepMonthForward(&year, &month));  // shown like any month, and it may go on
  year = 2035, month = 12;
  EXPECT_FALSE(StepMonthForward(&year, &month));
  year = 1995, month = 1;
  ASSERT_TRUE(StepMonthBack(&year, &month));
  EXPECT_EQ(year * 100 + month, 199412);
  year = 1994, month = 12;
  ASSERT_TRUE(StepMonthForward(&year, &month));
  EXPECT_EQ(year * 100 + month, 199501);
}

}  // namespace
