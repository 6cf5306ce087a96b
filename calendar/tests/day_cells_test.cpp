#include "calendar/day_cells.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "calendar/view_grids.h"
#include "store/sections/tests/appointment_fixture.h"

namespace {

// ---- Grid geometry ----

TEST(ViewGridsTest, MonthRowsFollowTheWeeksTheMonthTouches) {
  struct Case {
    int year, month, rows;
  } cases[] = {
      {2003, 2, 5},  // 28 days from a Saturday
      {2003, 5, 5},  // 31 days from a Thursday
      {2004, 5, 6},  // 31 days from a Saturday
      {2009, 2, 4},  // 28 days from a Sunday
      {2003, 4, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(MonthRowCount(c.year, c.month), c.rows) << c.month;
}

TEST(ViewGridsTest, MonthCellsFillAGridThatDividesEvenly) {
  ViewRect client = {0, 0, 1000, 680};
  MonthGrid g = LayoutMonthGrid(client, 13, 2003, 2);  // February 2003 starts on a Saturday
  EXPECT_EQ(g.rows, 5);
  EXPECT_EQ(g.grid.Width() % 7, 0);
  EXPECT_EQ(g.grid.Height() % 5, 0);
  EXPECT_EQ(g.grid.top, 13 + 5 + 38);
  EXPECT_LE(g.grid.right, 990);
  ViewRect first = MonthCellRect(g, 1);
  EXPECT_EQ(first.left, g.grid.left + 6 * g.columnWidth);
  EXPECT_EQ(first.top, g.grid.top + 1);
  EXPECT_EQ(first.right, first.left + g.columnWidth - 1);
  ViewRect second = MonthCellRect(g, 2);  // Sunday: the next row's first column
  EXPECT_EQ(second.left, g.grid.left);
  EXPECT_EQ(second.top, g.grid.top + g.rowHeight + 1);
  // The smallest client area still gives every cell room.
  MonthGrid tiny = LayoutMonthGrid(EnlargeToViewMinimum({0, 0, 10, 10}), 13, 2004, 5);
  EXPECT_GT(tiny.columnWidth, 0);
  EXPECT_GT(tiny.rowHeight, 0);
}

TEST(ViewGridsTest, WeekCellsLieInFourColumnsAndTwoRows) {
  WeekGrid g = LayoutWeekGrid({0, 0, 1003, 681});
  EXPECT_EQ(g.grid.Width() % 4, 0);
  EXPECT_EQ(g.grid.Height() % 2, 0);
  ViewRect monday = WeekCellRect(g, 0);
  EXPECT_EQ(monday.left, g.grid.left + 2);
  EXPECT_EQ(monday.bottom, g.grid.top + g.rowHeight - 1);
  ViewRect friday = WeekCellRect(g, 4);  // the second row; its last column stays empty
  EXPECT_EQ(friday.left, g.grid.left + 2);
  EXPECT_EQ(friday.bottom, g.grid.bottom);
  EXPECT_EQ(WeekCellRect(g, 6).right, g.grid.left + 3 * g.columnWidth + 1);
}

TEST(ViewGridsTest, WeekStartsAndTitleDates) {
  DateRecord start = WeekStartOf({3, 5, 2003});  // a Saturday
  EXPECT_EQ(start.day, 28);
  EXPECT_EQ(start.month, 4);
  DateRecord last;
  ASSERT_TRUE(WeekLastDay(start, &last));
  EXPECT_EQ(last.day, 4);
  EXPECT_EQ(last.month, 5);
  // The first days of 1994 have no Monday before them: the range's first day starts the week.
  DateRecord first = WeekStartOf({1, 1, 1994});
  EXPECT_EQ(first.day, 1);
  EXPECT_EQ(first.year, 1994);
  // The last week of 2035 runs past the calendar's days: no title.
  DateRecord lastWeek = WeekStartOf({31, 12, 2035});
  EXPECT_FALSE(WeekLastDay(lastWeek, &last));
  EXPECT_TRUE(WeekLastDay({24, 12, 2035}, &last));
}

TEST(ViewGridsTest, KeysStayInsideTheMonthAndTheWeek) {
  EXPECT_EQ(MonthKeyTarget(1, 31, ViewKey::kLeft), 1);
  EXPECT_EQ(MonthKeyTarget(31, 31, ViewKey::kRight), 31);
  EXPECT_EQ(MonthKeyTarget(3, 30, ViewKey::kUp), 1);
  EXPECT_EQ(MonthKeyTarget(27, 30, ViewKey::kDown), 30);
  EXPECT_EQ(MonthKeyTarget(10, 30, ViewKey::kDown), 17);
  EXPECT_EQ(WeekKeyTarget(6, 7, ViewKey::kRight), 6);  // Sunday
  EXPECT_EQ(WeekKeyTarget(0, 7, ViewKey::kLeft), 0);   // Monday
  EXPECT_EQ(WeekKeyTarget(4, 7, ViewKey::kDown), 6);   // Friday goes to Sunday
  EXPECT_EQ(WeekKeyTarget(5, 7, ViewKey::kUp), 1);
}

TEST(ViewGridsTest, NextMonthOnTheLastDayKeepsInsideTheShorterMonth) {
  int year = 2003, month = 1, day = 31;
  ASSERT_EQ(NextMonthClamped(&year, &month, &day), 1);
  EXPECT_EQ(month, 2);
  EXPECT_EQ(day, 28);
}

// ---- Cells on a database ----

class DayCellsTest : public CalendarTest {
 protected:
  void AddMany(int day, int count) {
    ASSERT_EQ(list_.SetDate(2003, 4, day), 1);
    for (int i = 0; i < count; ++i) {
      char text[32];
      std::snprintf(text, sizeof text, "Item %d", i);
      ASSERT_EQ(Add(AllDay(kAllDayEvent, text)), 1);
    }
  }
  // Loads April 2003 into a month's cells, each 100 x 400 pixels, text height 12.
  void LoadApril(DayCellSet& cells, int cellHeight = 400) {
    int count = 0;
    while (count < kMonthCellCount && cells.LoadDayCell(count, 2003, 4, count + 1) == 1) ++count;
    cells.SetCellCount(count);
    for (int c = 0; c < count; ++c) {
      cells.Cell(c).rect = {c * 100, 0, c * 100 + 99, cellHeight};
      cells.LayoutCellItems(c, 12);
    }
  }
};

TEST_F(DayCellsTest, LoadingStopsAtTheMonthsEnd) {
  DayCellSet cells(kMonthCellParams);
  LoadApril(cells);
  EXPECT_EQ(cells.CellCount(), 30);
  EXPECT_EQ(cells.LoadDayCell(0, 2036, 1, 1), 0);
  EXPECT_EQ(cells.LoadDayCell(0, 2003, 2, 30), 0);
}

TEST_F(DayCellsTest, AFullDayShowsThirtyAndTheOverflowMarker) {
  AddMany(10, 31);
  AddMany(11, 3);
  AddMany(12, 30);
  DayCellSet cells(kMonthCellParams);
  cells.SetFont(2, false);
  LoadApril(cells, 15 * 31);  // room for every line
  const DayCell& full = cells.Cell(9);
  EXPECT_EQ(full.count, 30);
  EXPECT_EQ(full.more, 1);
  EXPECT_EQ(cells.Cell(11).more, 0);  // exactly 30: nothing after them
  // The slots are the day's first 30 in the store's order, texts and record places included.
  ASSERT_EQ(list_.SetDate(2003, 4, 10), 1);
  for (int i = 0; i < 30; ++i) {
    AppointmentItem stored;
    ASSERT_EQ(list_.GetItemAt(&stored, i), 1);
    // Packed fields: compared as copies.
    EXPECT_EQ(int{full.slots[i].item.uniqueId}, int{stored.uniqueId}) << i;
    EXPECT_STREQ(full.slots[i].item.text, stored.text) << i;
    EXPECT_EQ(int{full.slots[i].item.recordPosition}, int{stored.recordPosition}) << i;
  }
  EXPECT_NE(full.slots[29].rect.left, -1);
  EXPECT_TRUE(cells.ShowsOverflow(9));  // all 30 lines fit, yet one item is hidden
  EXPECT_FALSE(cells.ShowsOverflow(10));
  EXPECT_FALSE(cells.ShowsOverflow(11));  // exactly 30
  EXPECT_FALSE(cells.ShowsOverflow(0));   // no items, no marker

  // Cut lines also show it; a cell too small for any line shows only the marker.
  DayCellSet small(kMonthCellParams);
  small.SetFont(2, false);
  LoadApril(small, 14);
  EXPECT_EQ(small.Cell(10).slots[0].rect, kNoLine);
  EXPECT_TRUE(small.ShowsOverflow(10));
}

TEST_F(DayCellsTest, LinesStackByTheViewsPitchAndKeepTheLinkSpace) {
  AddMany(1, 5);
  DayCellSet month(kMonthCellParams), week(kWeekCellParams);
  month.SetFont(1, true);
  week.SetFont(2, false);
  for (DayCellSet* cells : {&month, &week}) {
    ASSERT_EQ(cells->LoadDayCell(0, 2003, 4, 1), 1);
    cells->SetCellCount(1);
    cells->Cell(0).rect = {10, 20, 110, 60};
    cells->LayoutCellItems(0, 10);
  }
  // Month with "Small Fonts": strip 10, pitch 12; the third line's text would pass 60.
  EXPECT_EQ(month.Cell(0).slots[0].rect, (ViewRect{10, 30, 110, 42}));
  EXPECT_EQ(month.Cell(0).slots[1].rect.top, 42);
  EXPECT_EQ(month.Cell(0).slots[2].rect, kNoLine);
  // Week with another font: strip 15, pitch 15.
  EXPECT_EQ(week.Cell(0).slots[0].rect, (ViewRect{10, 35, 110, 50}));
  EXPECT_EQ(week.Cell(0).slots[2].rect, kNoLine);

  AppointmentItem timed = MakeEmptyItem(0), allDay = MakeEmptyItem(0);
  allDay.allDayKind = kAllDayEvent;
  EXPECT_EQ(month.LinkSpace(timed), 9);
  EXPECT_EQ(month.LinkSpace(allDay), 11);
  EXPECT_EQ(week.LinkSpace(timed), 10);
  EXPECT_EQ(week.LinkSpace(allDay), 12);
  EXPECT_EQ(month.LinkMarkerOffset(), 2);
  week.SetFont(7, false);  // any other size counts as 3
  EXPECT_EQ(week.LinkMarkerOffset(), 6);

  ItemSlot slot = month.Cell(0).slots[0];
  EXPECT_FALSE(DayCellSet::HitLinkMarker(slot, 105, 35));
  slot.item.linkField = 4;
  EXPECT_TRUE(DayCellSet::HitLinkMarker(slot, 105, 35));
  EXPECT_FALSE(DayCellSet::HitLinkMarker(slot, 99, 35));
}

TEST_F(DayCellsTest, HitTestsAndSelection) {
  AddMany(2, 2);
  DayCellSet cells(kMonthCellParams);
  cells.SetFont(2, false);
  LoadApril(cells);
  const DayCell& day2 = cells.Cell(1);
  int y = day2.slots[1].rect.top + 1;
  EXPECT_EQ(cells.HitTestCell(150, 200), 1);
  EXPECT_EQ(cells.HitTestCell(150, 401), -1);
  EXPECT_EQ(cells.HitTestDayStrip(150, 5), 1);
  EXPECT_EQ(cells.HitTestDayStrip(150, 12), -1);
  ItemSlot hit;
  std::int32_t id = cells.HitTestItem(150, y, &hit);
  EXPECT_EQ(id, +day2.slots[1].item.uniqueId);
  EXPECT_EQ(cells.HitTestItem(150, 300), -1);

  EXPECT_EQ(cells.SelectItemInCell(id, {2, 4, 2003}), 1);
  EXPECT_EQ(cells.SelectItemInCell(id, {3, 4, 2003}), -1);  // not on that day: nothing flagged
  EXPECT_EQ(cells.GetSelectedSlot(nullptr), 0);
  EXPECT_EQ(cells.SelectItemById(id), 1);
  ItemSlot selected;
  ASSERT_EQ(cells.GetSelectedSlot(&selected), 1);
  EXPECT_EQ(+selected.item.uniqueId, id);
  ViewRect rect;
  EXPECT_EQ(cells.FindSelectedCell(&rect), 1);
  EXPECT_EQ(rect, day2.rect);
  EXPECT_EQ(cells.SelectCell({5, 4, 2003}), 1);
  EXPECT_EQ(cells.FindSelectedCell(), 4);
  EXPECT_EQ(cells.SelectCell({5, 5, 2003}), 0);
  EXPECT_EQ(cells.FindSelectedCell(), -1);
}

TEST_F(DayCellsTest, TabWalksItemsAndDaysAndStopsAtTheEnds) {
  AddMany(1, 2);
  AddMany(3, 1);
  DayCellSet cells(kMonthCellParams);
  LoadApril(cells);
  cells.SelectCell({1, 4, 2003});
  struct Step {
    int toCell;
    bool item;
  };
  // Day 1: first, second item; then day 2 (empty) without an item; day 3; its item.
  for (Step expected : {Step{0, true}, Step{0, true}, Step{1, false}, Step{2, false}, Step{2, true},
                        Step{3, false}}) {
    CellStep step = cells.SelectNextItem();
    EXPECT_EQ(step.toCell, expected.toCell);
    EXPECT_EQ(step.itemSelected, expected.item);
  }
  // Shift+Tab with the first item of a cell selected: nothing selected on the day before.
  cells.SelectItemById(cells.Cell(2).slots[0].item.uniqueId);
  CellStep back = cells.SelectPreviousItem();
  EXPECT_EQ(back.toCell, 1);
  EXPECT_FALSE(back.itemSelected);
  // At both ends the selection stays in the end cell.
  cells.SelectCell({30, 4, 2003});
  EXPECT_EQ(cells.SelectNextItem().toCell, 29);
  cells.SelectCell({1, 4, 2003});
  EXPECT_EQ(cells.SelectPreviousItem().toCell, 0);
  EXPECT_EQ(cells.SelectPreviousItem().toCell, 0);  // its last item, then the first
}

TEST_F(DayCellsTest, AReloadWithFewerItemsLeavesNoStaleFlag) {
  AddMany(4, 3);
  DayCellSet cells(kMonthCellParams);
  LoadApril(cells);
  cells.SelectItemById(cells.Cell(3).slots[2].item.uniqueId);
  ASSERT_EQ(list_.SetDate(2003, 4, 4), 1);
  AppointmentItem last;
  ASSERT_EQ(list_.GetItemAt(&last, 2), 1);
  ASSERT_EQ(list_.RemoveItem(last), 1);
  LoadApril(cells);
  cells.ClearItemSelection();
  cells.ClearCellSelection();
  EXPECT_EQ(cells.Cell(3).count, 2);
  EXPECT_EQ(cells.GetSelectedSlot(nullptr), 0);
  cells.SelectCell({4, 4, 2003});
  cells.SelectNextItem();
  EXPECT_EQ(cells.SelectNextItem().itemSelected, true);
  EXPECT_EQ(cells.SelectNextItem().toCell, 4);  // past the second item: the next day
}

}  // namespace
