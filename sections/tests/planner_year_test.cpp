/*
 * Checks the year planner from the grid up to the stored projects. The first tests call free
 * functions on rectangles and records and need no database: cells, bands, completion lines, drags,
 * pasting and tip texts. The later ones use a database fixture, insert projects and let a year
 * model load them. The model works on shownYear, so each test sets it before loading bars, filling
 * marks or checking ranges. Bar indexes come from the sorted list and may change with each load,
 * so bars are identified by record id or contents.
 */
#include "sections/planner_year.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sections/tests/planner_project.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/tests/database_fixture.h"

namespace {

// Joins both dates without padding, as in "3.3.2003-9.3.2003", so one comparison covers six
// fields.
std::string Dates(const PlannerProjectRecord& r) {
  return std::to_string(r.startDay) + "." + std::to_string(r.startMonth) + "." +
         std::to_string(r.startYear) + "-" + std::to_string(r.endDay) + "." +
         std::to_string(r.endMonth) + "." + std::to_string(r.endYear);
}

TEST(PlannerGeometryTest, ColumnsRowsAndCellsFollowTheClientRectangle) {
  // W = 370 pixels gives ten-pixel columns; the header letters and the cells share them.
  PlannerGrid grid = GetPlannerGridRect({0, 0, 480, 400}, false);
  // 370 / 10 gives 37 columns, enough for a month of 31 days that starts on a Sunday: 6 + 31.
  EXPECT_EQ(grid.width, 370);
  EXPECT_EQ(grid.columnWidth, 10);
  // Twelve month rows of equal height leave no remainder.
  EXPECT_EQ(grid.height % 12, 0);
  EXPECT_EQ(grid.grid.Width(), 430);
  // Without the key the rows share the height less 56 pixels, with it less 76.
  EXPECT_EQ(GetPlannerGridRect({0, 0, 480, 416}, false).rowHeight, 30);
  // (436 - 76) / 12 = 30. One pixel less gives 29.9, which is cut to 29.
  EXPECT_EQ(GetPlannerGridRect({0, 0, 480, 436}, true).rowHeight, 30);
  EXPECT_EQ(GetPlannerGridRect({0, 0, 480, 435}, true).rowHeight, 29);

  const int left = grid.grid.left + kPlannerLabelWidth;
  // Turns a cell's left edge back into a column number, where 0 is a Monday.
  auto column = [&](int year, int month, int day) {
    return (PlannerDayCell(grid, year, month, day).left - left) / grid.columnWidth;
  };
  // December 2002 starts on a Sunday, February 2010 (a common year) on a Monday.
  EXPECT_EQ(column(2002, 12, 1), 6);
  // 6 empty columns + 30 days after the first = 36, the last column.
  EXPECT_EQ(column(2002, 12, 31), 36);
  EXPECT_EQ(column(2010, 2, 1), 0);
  EXPECT_EQ(column(2010, 2, 28), 27);
  EXPECT_EQ(PlannerMonthSpan(grid, 2010, 2).Width(), 28 * grid.columnWidth);

  int day = 0, month = 0;
  PlannerRect cell = PlannerDayCell(grid, 2003, 3, 10);
  // The bottom edge is exclusive, so bottom - 1 is the cell's lowest pixel row. The last output
  // may be null.
  ASSERT_TRUE(HitTestPlannerDay(grid, 2003, cell.left, cell.bottom - 1, &day, &month, nullptr));
  EXPECT_EQ(day, 10);
  EXPECT_EQ(month, 3);
  // One pixel further left is the label column, which belongs to no day.
  EXPECT_FALSE(HitTestPlannerDay(grid, 2003, left - 1, cell.top, &day, &month, nullptr));
  // A window too small for cells has columns and rows of no size and no day under any point.
  PlannerGrid tiny = GetPlannerGridRect({0, 0, 90, 50}, true);
  EXPECT_EQ(tiny.columnWidth, 0);
  EXPECT_EQ(tiny.rowHeight, 0);
  EXPECT_FALSE(HitTestPlannerDay(tiny, 2003, 45, 25, &day, &month, nullptr));
}

TEST(PlannerGeometryTest, BandsAtAPressPreferTheMiddleAndInADragTheUpperHalf) {
  // The cell is 20 high. Each band is half of that, and the three start 5 pixels apart, so
  // neighbours overlap.
  PlannerRect cell{0, 100, 10, 120};
  EXPECT_EQ(PlannerBand(cell, 1), (PlannerRect{0, 100, 10, 110}));
  EXPECT_EQ(PlannerBand(cell, 2), (PlannerRect{0, 105, 10, 115}));
  EXPECT_EQ(PlannerBand(cell, 3), (PlannerRect{0, 110, 10, 120}));
  // A band number outside 1 to 3 is treated as the middle band.
  EXPECT_EQ(PlannerBand(cell, 7), PlannerBand(cell, 2));
  // y 107 lies in both band 1 (100 to 110) and band 2 (105 to 115). A press takes the middle one,
  // a drag the upper.
  EXPECT_EQ(PlannerBandAtPoint(cell, 107, false), 2);
  EXPECT_EQ(PlannerBandAtPoint(cell, 107, true), 1);
  // y 101 is in band 1 alone, so the preference does not matter.
  EXPECT_EQ(PlannerBandAtPoint(cell, 101, false), 1);
  EXPECT_EQ(PlannerBandAtPoint(cell, 118, true), 3);
}

TEST(PlannerCompletionTest, LinesCoverTheirShareOfTheDaysAndNothingInCellsOfNoWidth) {
  PlannerProjectRecord full = Project(3, 3, 2003, 9, 3, 2003, 2, 100);
  // Both end days belong to the project, so 3 to 9 March makes seven cells.
  const int first = GetDayIndex(2003, 3, 3), last = GetDayIndex(2003, 3, 9);
  for (int day = first; day <= last; ++day) EXPECT_EQ(PlannerCompletionLength(full, day, 12), 12);

  PlannerProjectRecord one = Project(3, 3, 2003, 9, 3, 2003, 2, 1);
  // The exact share of 84 pixels would be 0.84. The expected 4 keeps a project that has barely
  // begun visible.
  EXPECT_EQ(PlannerCompletionLength(one, first, 12), 4);  // a third of the first day
  EXPECT_EQ(PlannerCompletionLength(one, first + 1, 12), 0);

  PlannerProjectRecord half = Project(3, 3, 2003, 6, 3, 2003, 2, 50);  // four days
  // Here the second cell is full, the third is covered for 5 of 10 pixels and the fourth is empty.
  EXPECT_EQ(PlannerCompletionLength(half, first + 1, 10), 10);
  EXPECT_EQ(PlannerCompletionLength(half, first + 2, 10), 5);
  EXPECT_EQ(PlannerCompletionLength(half, first + 3, 10), 0);

  EXPECT_EQ(PlannerCompletionLength(full, first, 0), 0);
  EXPECT_EQ(PlannerCompletionLength(Project(3, 3, 2003, 9, 3, 2003, 2, 0), first, 12), 0);
}

TEST(PlannerDragTest, BodyAndHandlesMoveTheirDates) {
  struct Case {
    const char* what;
    int part;
    // Day the pointer held at the last step. A body drag shifts both dates by the days from here
    // to the target: 10 to 12 March is +2.
    DateRecord anchor;
    // The target carries no year of its own. The band becomes the row in a body drag.
    int toDay, toMonth, band;
    PlannerProjectRecord before;
    const char* after;
    // A handle drag leaves the row at 2 even where band 1 is passed.
    int row;
  } cases[] = {
      {"body two days on, to the upper band",
       kPlannerPartBody,
       {10, 3, 2003},
       12,
       3,
       1,
       Project(10, 3, 2003, 14, 3, 2003, 2),
       "12.3.2003-16.3.2003",
       1},
      {"body back over a month end",
       kPlannerPartBody,
       {2, 4, 2003},
       30,
       3,
       3,
       Project(1, 4, 2003, 3, 4, 2003, 2),
       "29.3.2003-31.3.2003",
       3},
      {"body over the end of a common year",
       kPlannerPartBody,
       {30, 12, 2003},
       31,
       12,
       2,
       Project(30, 12, 2003, 31, 12, 2003, 2),
       "31.12.2003-1.1.2004",
       2},
      {"start handle past the end",
       kPlannerPartStart,
       {3, 3, 2003},
       25,
       3,
       1,
       Project(3, 3, 2003, 20, 3, 2003, 2),
       "20.3.2003-20.3.2003",
       2},
      {"end handle before the start",
       kPlannerPartEnd,
       {20, 3, 2003},
       1,
       3,
       1,
       Project(3, 3, 2003, 20, 3, 2003, 2),
       "3.3.2003-3.3.2003",
       2},
      {"end handle on",
       kPlannerPartEnd,
       {20, 3, 2003},
       20,
       4,
       1,
       Project(3, 3, 2003, 20, 3, 2003, 2),
       "3.3.2003-20.4.2003",
       2},
  };
  for (Case& c : cases) {
    // The drag changes the record in place, so it works on a copy.
    PlannerProjectRecord record = c.before;
    // A handle stops at the other end of the project: the start dragged to 25 March stays at 20
    // March, giving a project of one day.
    ApplyPlannerDrag(&record, c.part, &c.anchor, c.toDay, c.toMonth, c.band);
    EXPECT_EQ(Dates(record), c.after) << c.what;
    EXPECT_EQ(+record.row, c.row) << c.what;
    // The anchor follows the pointer even when the date was held back, so that the next step is
    // measured from there.
    EXPECT_EQ(c.anchor.day, c.toDay) << c.what;
  }
}

TEST(PlannerPasteTest, AProjectMovesToTheYearWithValidDates) {
  // The start takes the given year and the end keeps its distance in years, so a project over New
  // Year still crosses it. 29 February becomes the 28th in a common year. In 2035 the end is cut
  // to 31 December instead of running into 2036.
  struct Case {
    PlannerProjectRecord before;
    int year;
    const char* after;
  } cases[] = {
      {Project(20, 12, 2003, 10, 1, 2004), 2006, "20.12.2006-10.1.2007"},
      {Project(29, 2, 2004, 1, 3, 2004), 2005, "28.2.2005-1.3.2005"},
      {Project(20, 12, 2003, 10, 1, 2004), 2035, "20.12.2035-31.12.2035"},
  };
  for (Case& c : cases) {
    MovePlannerProjectToYear(&c.before, c.year);
    EXPECT_EQ(Dates(c.before), c.after);
  }
}

TEST(PlannerTipTest, TextsNameTheDaysAndTheKey) {
  // The formats are given here, so the expected texts depend on nothing loaded. Their order is
  // weekday, month, day, year.
  PlannerTipFormats f;
  f.day = "%s, %s, %d, %d";
  // The percent sign is passed as a character for %c, after the number.
  f.barDayPercent = "%s, %s, %d, %d ( %d%c ) - %s";
  f.range = "%s, %s, %d, %d - %s, %s, %d, %d";
  f.keyDaysOne = "%d day %s";
  f.keyDaysMany = "%d days %s";
  EXPECT_EQ(PlannerDayTip(f, 2003, 4, 15), "Tuesday, April, 15, 2003");
  PlannerProjectRecord record = Project(3, 3, 2003, 9, 3, 2003, 2, 35);
  EXPECT_EQ(PlannerBarDayTip(f, record, {4, 3, 2003}, "Vacation", true),
            "Tuesday, March, 4, 2003 ( 35% ) - Vacation");
  // A range may be stored with its end before its start. The tip names the earlier day first.
  PlannerRange backwards;
  backwards.start = {12, 3, 2003};
  backwards.end = {10, 3, 2003};
  EXPECT_EQ(PlannerRangeTip(f, backwards), "Monday, March, 10, 2003 - Wednesday, March, 12, 2003");
  // A count of one takes the singular format, other counts the plural.
  EXPECT_EQ(PlannerKeyTip(f, 1, "Meeting"), "1 day Meeting");
  EXPECT_EQ(PlannerKeyTip(f, 4, "Meeting"), "4 days Meeting");
}

class PlannerYearTest : public DatabaseTest {
 protected:
  PlannerYearTest() : DatabaseTest("planner-year") {}
  // Insertion writes the new id into the record passed, here the by-value copy, so the id is
  // returned. The length 2 counts the terminating NUL of "x". EXPECT is used because ASSERT cannot
  // stand in a function that returns a value.
  std::int32_t Add(PlannerProjectRecord record) {
    EXPECT_EQ(InsertPlannerProject(&record, "x", 2, nullptr), 1);
    return record.id;
  }
};

TEST_F(PlannerYearTest, LoadingTakesProjectsTouchingTheYearSortedByRowThenEnd) {
  // Row 1 holds three projects ending in March 2003, September 2003 and February 2005, so they
  // come in that order before this one in row 3. The project of 2006 touches neither year shown.
  std::int32_t turn = Add(Project(20, 12, 2003, 10, 1, 2004, 3));
  std::int32_t long_ = Add(Project(1, 6, 2002, 1, 2, 2005, 1));
  std::int32_t late = Add(Project(1, 9, 2003, 5, 9, 2003, 1));
  std::int32_t early = Add(Project(1, 3, 2003, 5, 3, 2003, 1));
  Add(Project(1, 3, 2006, 5, 3, 2006, 1));
  PlannerYearModel model;
  model.shownYear = 2003;
  ASSERT_EQ(model.LoadBars(), 4);
  EXPECT_EQ(+model.Bar(0).record.id, early);
  EXPECT_EQ(+model.Bar(1).record.id, late);
  EXPECT_EQ(+model.Bar(2).record.id, long_);
  EXPECT_EQ(+model.Bar(3).record.id, turn);
  model.shownYear = 2004;
  // Loading again replaces the bars: only the two projects that reach into 2004 remain.
  ASSERT_EQ(model.LoadBars(), 2);
  EXPECT_NE(model.FindId(turn), -1);
  EXPECT_NE(model.FindId(long_), -1);
  // Reading the entry just after the last bar is allowed and gives id -1.
  EXPECT_EQ(+model.Bar(model.Count()).record.id, -1);  // cleared entries after the loaded ones
}

TEST_F(PlannerYearTest, HitsPreferTheSelectedBarAndHandlesOnlyInTheEndCells) {
  std::int32_t spring = Add(Project(3, 3, 2003, 20, 4, 2003, 2));
  std::int32_t inside = Add(Project(10, 3, 2003, 12, 3, 2003, 2));
  PlannerYearModel model;
  model.shownYear = 2003;
  model.LoadBars();
  PlannerGrid grid = GetPlannerGridRect({0, 0, 900, 520}, true);
  // Centre of the middle band, the row in which both bars lie.
  auto centre = [&](int day, int month) {
    PlannerRect band = PlannerBand(PlannerDayCell(grid, 2003, month, day), 2);
    return std::pair{(band.left + band.right) / 2, (band.top + band.bottom) / 2};
  };
  int part = 0;
  auto [x, y] = centre(11, 3);
  // The later end sorts last, is drawn on top and is hit first, unless the other is selected.
  EXPECT_EQ(+model.Bar(model.HitTestBars(grid, x, y, &part)).record.id, spring);
  // Selecting the shorter bar reverses the preference at the very same point.
  model.selected = model.FindId(inside);
  EXPECT_EQ(model.HitTestBars(grid, x, y, &part), model.selected);
  model.selected = model.FindId(spring);
  // The part and the anchor still come from the last hit test. Changing the selection does not
  // touch them.
  EXPECT_EQ(part, kPlannerPartBody);
  EXPECT_EQ(model.anchor.day, 11);

  PlannerRect start = PlannerBand(PlannerDayCell(grid, 2003, 3, 3), 2);
  // One pixel inside the first day's cell is on the start handle.
  model.HitTestBars(grid, start.left + 1, start.top + 1, &part);
  EXPECT_EQ(part, kPlannerPartStart);
  PlannerRect end = PlannerBand(PlannerDayCell(grid, 2003, 4, 20), 2);
  model.HitTestBars(grid, end.right - 1, end.top + 1, &part);
  EXPECT_EQ(part, kPlannerPartEnd);
  // 31 March ends a month row but not the project, so its right edge is body and no handle.
  PlannerRect middle = PlannerBand(PlannerDayCell(grid, 2003, 3, 31), 2);
  model.HitTestBars(grid, middle.right - 1, middle.top + 1, &part);
  EXPECT_EQ(part, kPlannerPartBody);
  EXPECT_EQ(model.HitTestBars(grid, 1, 1, &part), -1);
}

TEST_F(PlannerYearTest, OnlyBarsOfTheSameRowOverlapAndKeysCountTheirDays) {
  Add(Project(3, 3, 2003, 9, 3, 2003, 1));
  Add(Project(5, 3, 2003, 12, 3, 2003, 1));
  Add(Project(3, 3, 2003, 9, 3, 2003, 3));
  PlannerYearModel model;
  model.shownYear = 2003;
  model.LoadBars();
  model.CountOverlaps();
  // Days of the year count from 0: 31 + 28 + 2 = 61.
  const int march3 = GetDayIndex(2003, 3, 3) - GetDayIndex(2003, 1, 1);
  int lower = -1, upper = -1;
  // The index depends on the sort, so the bars are found by row and start day.
  for (int i = 0; i < model.Count(); ++i) {
    if (model.Bar(i).record.row == 3) lower = i;
    if (model.Bar(i).record.row == 1 && model.Bar(i).record.startDay == 3) upper = i;
  }
  EXPECT_FALSE(model.IsOverlapped(upper, march3));
  // 5 March is the first day that both bars of row 1 cover. The bar in row 3 covers it too but
  // does not overlap them.
  EXPECT_TRUE(model.IsOverlapped(upper, march3 + 2));
  EXPECT_FALSE(model.IsOverlapped(lower, march3 + 2));
  // Days are added per project, so those shared by two bars count twice: 22 in all.
  EXPECT_EQ(model.KeyDays(1), 7 + 8 + 7);
  EXPECT_EQ(model.KeyDays(2), 0);
}

TEST_F(PlannerYearTest, ARightClickRangeMayRunIntoTheNextYearAndThenShowsNoAdd) {
  PlannerYearModel model;
  model.shownYear = 2003;
  // Five days counting the first: 29, 30 and 31 December, 1 and 2 January.
  model.SetRangeFrom(29, 12, 5, 3);
  EXPECT_EQ(model.range.end.day, 2);
  EXPECT_EQ(model.range.end.year, 2004);
  EXPECT_FALSE(model.RangeInShownYear());
  model.SetRangeFrom(5, 5, 5, 3);
  EXPECT_TRUE(model.RangeInShownYear());
}

TEST_F(PlannerYearTest, TheLastDayOfALeapYearGetsItsMark) {
  AnniversaryRecord record{};
  record.month = 12, record.day = 31, record.icon = 1001;
  // 15 is the length of the text with its NUL.
  ASSERT_EQ(InsertAnniversary(&record, "New Year's Eve", 15), 1);
  PlannerYearModel model;
  model.shownYear = 2004;
  PlannerMarkSwitches switches;
  switches.anniversaries = true;
  model.FillMarks(switches);
  // 2004 has 366 days, so 31 December has index 365 and 364 is the day before.
  EXPECT_EQ(model.Mark(365).anniversaries, 1);
  EXPECT_EQ(model.Mark(364).anniversaries, 0);
  // Filling starts afresh, so with all switches off the earlier mark disappears.
  model.FillMarks({});
  EXPECT_EQ(model.Mark(365).anniversaries, 0);
}

}  // namespace
