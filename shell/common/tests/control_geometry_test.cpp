// The portable geometry of the shell's controls: button bar cells and balloons, the custom
// scroll bar's thumb, positions and steps, the number grid's cells and title, picture sizes.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "shell/common/button_bar_items.h"
#include "shell/common/number_grid_layout.h"
#include "shell/common/picture_measure.h"
#include "shell/common/scroll_bar_geometry.h"

namespace {

// The centred layout starts at an indent of 10 and the flush-left one at 0. With cells 24 wide the
// fourth item begins at 10 + 24 + 5 + 24 = 63, or at 53 when flush-left.
TEST(ButtonBarItems, SeparatorsAddFivePixelsAndCellsAreCentred) {
  ButtonBarItems items;
  items.Add("a", "a2", nullptr, kButtonRadio, 11, -1);
  // The separator keeps its own index in the item list and in the cells, so "b" is item 2 and "c"
  // is item 3.
  items.Add(nullptr, nullptr, nullptr, kButtonSeparator, 0, 0);
  items.Add("b", "b2", nullptr, kButtonRadio, 12, -1);
  items.Add("c", "c2", nullptr, kButtonPush, 13, -1);
  auto cells = LayOutButtonBar(items, false, 24, 20, 31);
  EXPECT_EQ(cells[2].left, 10 + 24 + 5);
  EXPECT_EQ(cells[3].left, 63);
  EXPECT_EQ(cells[3].top, 31 / 2 - 10);
  EXPECT_EQ(LayOutButtonBar(items, true, 24, 20, 31)[3].left, 53) << "flush-left";
  // x = 63 is both the right edge of item 2 (39 + 24) and the left edge of item 3. The right edge
  // is exclusive, so the hit goes to item 3.
  EXPECT_EQ(ButtonBarItemAt(items, cells, 63, 10), 3);
  EXPECT_EQ(ButtonBarItemAt(items, cells, 35, 10), -1) << "the separator's gap";
  EXPECT_EQ(ButtonBarItemAt(items, cells, 5, 10), -1) << "the indent";
  EXPECT_EQ(items.FirstButton(), 0);
}

TEST(ButtonBarItems, NamesAreCutInsideTheirFieldsAndTheFiftyFirstIsRefused) {
  ButtonBarItems items;
  std::string longName(80, 'x');
  ASSERT_EQ(items.Add(longName.c_str(), "s", nullptr, kButtonPush, 1, 5), 1);
  // A name field holds 50 characters including the terminating zero, so 49 of the 80 survive. The
  // null name passed for the disabled bitmap leaves that field an empty string.
  EXPECT_EQ(std::string(items.at(0).normalBitmap), std::string(49, 'x'));
  EXPECT_EQ(items.at(0).disabledBitmap[0], '\0');
  EXPECT_EQ(items.at(0).state, kButtonNotSelected);
  EXPECT_EQ(items.at(0).enable, kButtonEnabled);
  // Items 1 to 49 fill the bar up to its 50 places. The next Add must return -1 and leave the
  // count as it was.
  for (int i = 1; i < 50; ++i) ASSERT_EQ(items.Add("n", "s", "d", kButtonPush, i, -1), 1);
  EXPECT_EQ(items.Add("n", "s", "d", kButtonPush, 99, -1), -1);
  EXPECT_EQ(items.count(), 50);
}

// Select takes a command number but returns the item's index, or -1 when the item cannot be
// selected. The separate flag lets a caller tell a new selection from a repeated one, which also
// returns the index.
TEST(ButtonBarItems, SelectMovesTheRadioSelectionAndSaysWhetherItChanged) {
  ButtonBarItems items;
  items.Add("a", "a", nullptr, kButtonRadio, 11, -1);
  items.Add("b", "b", nullptr, kButtonRadio, 12, -1);
  items.Add("c", "c", nullptr, kButtonPush, 13, -1);
  items.Add("d", "d", nullptr, kButtonRadio, 14, -1);
  items.at(3).enable = kButtonDisabled;
  bool changed = false;
  EXPECT_EQ(items.Select(12, &changed), 1);
  EXPECT_TRUE(changed);
  EXPECT_EQ(items.selected, 1);
  EXPECT_EQ(items.Select(12, &changed), 1);
  EXPECT_FALSE(changed);
  EXPECT_EQ(items.Select(13, &changed), -1) << "a push button";
  EXPECT_EQ(items.Select(14, &changed), -1) << "a disabled member";
  // The two refused calls before this must not have disturbed the group: choosing item 0 still
  // releases item 1.
  EXPECT_EQ(items.Select(11, &changed), 1);
  EXPECT_EQ(items.at(0).state, kButtonSelected);
  EXPECT_EQ(items.at(1).state, kButtonNotSelected);
}

// The balloon is the text rectangle widened by 12 on the left and right and by 15 above and below.
// If it crosses an edge it is shifted, not shrunk: 1238..1312 moves left by 33 to 1205..1279 and
// stays 74 wide.
TEST(ButtonBarItems, BalloonsStayOnePixelInsideTheDesktop) {
  BarRect desktop = {0, 0, 1280, 1024};
  struct Case {
    BarRect text, expected;
  };
  const Case cases[] = {
      {{100, 100, 200, 130}, {88, 85, 212, 145}},
      {{1250, 100, 1300, 130}, {1205, 85, 1279, 145}},  // right edge
      {{-20, 100, 30, 130}, {1, 85, 75, 145}},          // left edge
      {{100, 1000, 200, 1030}, {88, 963, 212, 1023}},   // bottom edge
      {{100, -5, 200, 10}, {88, 1, 212, 46}},           // top edge
  };
  for (const Case& c : cases) {
    BarRect got = PlaceHelpBalloon(c.text, desktop);
    EXPECT_EQ(
        (std::array<int, 4>{got.left, got.top, got.right, got.bottom}),
        (std::array<int, 4>{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}));
  }
}

// The thumb is 24 high and travels between arrows, its top limited to 19..157 at height 200. Its
// top is 19 + position * (height - 60) / (range - 1), so position 5 of 11 gives 19 + 5 * 140 / 10
// = 89. Ranges 0 and 1 need their own answer, because range - 1 is no usable divisor there.
TEST(ScrollBarGeometry, ThumbAndPositionFormulas) {
  EXPECT_EQ(ScrollThumbTop(200, 1, 0), 19) << "range 1";
  EXPECT_EQ(ScrollThumbTop(200, 0, 0), 19);
  EXPECT_EQ(ScrollThumbTop(200, 11, 10), 157) << "19 + 10 * 140 / 10 = 159 > 180 - 24";
  EXPECT_EQ(ScrollThumbTop(200, 11, 5), 89);
  EXPECT_EQ(ScrollThumbTop(200, 3, 1), 89);
  EXPECT_EQ(ScrollThumbTop(50, 11, 1), 7) << "too short: height - 43";

  // The formula alone would give 19 * 10 / 160 = 1 here, so the limit of 40 is a rule of its own.
  EXPECT_EQ(ScrollPositionAt(39, 200, 10), 0) << "y below 40";
  EXPECT_EQ(ScrollPositionAt(0, 200, 10), 0);
  EXPECT_EQ(ScrollPositionAt(40, 200, 10), 1) << "20 * 10 / 160";
  EXPECT_EQ(ScrollPositionAt(100, 200, 10), 5);
  EXPECT_EQ(ScrollPositionAt(500, 200, 10), 9) << "limited to range - 1";
  // At height 40 the divisor height - 40 is zero, so this case must be answered before the
  // division.
  EXPECT_EQ(ScrollPositionAt(100, 40, 10), 0) << "no track";
  EXPECT_EQ(ScrollPositionAt(100, 200, 0), 0) << "empty range";

  EXPECT_EQ(DraggedThumbTop(5, 200), 19);
  EXPECT_EQ(DraggedThumbTop(90, 200), 90);
  EXPECT_EQ(DraggedThumbTop(190, 200), 200 - 19 - 24);

  EXPECT_EQ(ScrollPartAt(3, 200, 10, 0), kScrollUpArrow);
  EXPECT_EQ(ScrollPartAt(185, 200, 10, 0), kScrollDownArrow);
  // At position 0 the thumb covers 19 to 43, so y = 25 grabs it, while y = 120 lies on the free
  // track and pages.
  EXPECT_EQ(ScrollPartAt(25, 200, 10, 0), kScrollDragging);
  EXPECT_EQ(ScrollPartAt(120, 200, 10, 0), kScrollPaging);
}

// Paging moves by two and is cut at the target: 6 would go to 8 but stops on 7. kPagingUp means
// towards larger positions, kPagingDown towards smaller ones. A step that leaves the position
// alone reports changed as false.
TEST(ScrollBarGeometry, StepsChangeThePositionOrOnlyRepaint) {
  struct Case {
    int mode, position, range, target, direction;
    ScrollStep expected;
  };
  const Case cases[] = {
      {kScrollDownArrow, 9, 10, 0, kPagingNone, {9, false}},  // at range - 1
      {kScrollDownArrow, 3, 10, 0, kPagingNone, {4, true}},
      {kScrollUpArrow, 0, 10, 0, kPagingNone, {0, false}},
      {kScrollUpArrow, 3, 10, 0, kPagingNone, {2, true}},
      {kScrollDownArrow, 0, 1, 0, kPagingNone, {0, false}},  // range 1
      {kScrollUpArrow, 0, 1, 0, kPagingNone, {0, false}},
      {kScrollPaging, 2, 10, 7, kPagingUp, {4, true}},
      {kScrollPaging, 6, 10, 7, kPagingUp, {7, true}},  // stops on the target
      {kScrollPaging, 7, 10, 7, kPagingUp, {7, false}},
      {kScrollPaging, 7, 10, 3, kPagingUp, {7, false}},  // target behind: stays
      {kScrollPaging, 8, 10, 3, kPagingDown, {6, true}},
      {kScrollPaging, 4, 10, 3, kPagingDown, {3, true}},
      {kScrollDragging, 4, 10, 8, kPagingNone, {4, false}},
  };
  for (const Case& c : cases) {
    ScrollStep got = StepScrollBar(c.mode, c.position, c.range, c.target, c.direction);
    EXPECT_EQ(got.position, c.expected.position) << c.mode << " from " << c.position;
    EXPECT_EQ(got.changed, c.expected.changed) << c.mode << " from " << c.position;
  }
}

// Levels rise by 2 from band to band: 221 + 14 * 2 = 249 for the left side. The side argument
// decides where the first band lies, at x = 0 or at the last column, 15.
TEST(ScrollBarGeometry, ShadingRunsFromTheOwnersSide) {
  auto left = TrackShading(16, 0);
  ASSERT_EQ(left.size(), 15u);
  EXPECT_EQ(left[0].x, 0);
  EXPECT_EQ(left[0].level, 221);
  EXPECT_EQ(left[14].level, 249);
  auto right = TrackShading(16, 1);
  ASSERT_EQ(right.size(), 18u) << "levels from 257 on are not drawn";
  EXPECT_EQ(right[0].x, 15);
  EXPECT_EQ(right.back().level, 255);
  auto paging = PagingShading(16, 0);
  ASSERT_EQ(paging.size(), 22u);
  EXPECT_EQ(paging[1].level, 193);
}

// A cell is placed while its left is less than 120 - 28 = 92, so a row takes 0, 28, 56 and 84.
// Rows follow the same rule with the height: their top must be less than 100 - 22 = 78.
TEST(NumberGridLayout, CellsWalkRowsAndClicksHitWhatIsDrawn) {
  auto cells = LayOutNumberGrid(0, 0, 120, 100, 28, 22, 9);
  ASSERT_EQ(cells.size(), 9u);
  EXPECT_EQ(cells[3].left, 84);
  EXPECT_EQ(cells[4].left, 0) << "four per row: 112 is not less than 92";
  EXPECT_EQ(cells[4].top, 22);
  EXPECT_EQ(NumberGridCellAt(cells, 28, 22, 9, 5, 30), 4);
  // x = 115 is right of the last column, which ends at 84 + 28 = 112. The miss has two results:
  // this one when all nine cells were laid out, and kGridOutOfRows when the rows ran out first, as
  // with the eight cells below.
  EXPECT_EQ(NumberGridCellAt(cells, 28, 22, 9, 115, 5), kGridAllCellsPassed);

  auto shortRows = LayOutNumberGrid(0, 0, 120, 50, 28, 22, 9);
  EXPECT_EQ(shortRows.size(), 8u) << "rows at 0 and 22 only (44 is not less than 28)";
  EXPECT_EQ(NumberGridCellAt(shortRows, 28, 22, 9, 115, 5), kGridOutOfRows);
}

// The current number is a zero-based cell index and the title adds the first number to it: 1 + 2 =
// 3. An index outside 0..8 gets four spaces instead.
TEST(NumberGridLayout, TitleNamesTheCurrentNumberOnlyInsideTheGrid) {
  EXPECT_EQ(NumberGridTitle("Priority", 1, 2, 9), "Priority 3");
  EXPECT_EQ(NumberGridTitle("Priority", 1, 9, 9), "Priority    ");
  EXPECT_EQ(NumberGridTitle("Priority", 1, -1, 9), "Priority    ");
}

// A HIMETRIC unit is 0.01 mm, so 2540 units make one inch and the result equals the dots per inch.
TEST(PictureMeasure, HimetricToPixelsRoundsToTheNearest) {
  EXPECT_EQ(HimetricToPixels(2540, 96), 96);
  EXPECT_EQ(HimetricToPixels(0, 96), 0);
  EXPECT_EQ(HimetricToPixels(13, 96), 0) << "0.49";
  EXPECT_EQ(HimetricToPixels(14, 96), 1) << "0.53";
  // Rounding is symmetric about zero. Adding half a divisor and truncating would turn -0.53 into
  // 0, so negative sizes need the half subtracted.
  EXPECT_EQ(HimetricToPixels(-14, 96), -1);
  EXPECT_EQ(HimetricToPixels(2540, 120), 120);
}

}  // namespace
