/*
 * Checks the Home page's geometry and its mouse state with plain numbers and no window. The layout
 * tests fix the rectangles worked out for a 900 by 700 pane. The hot target tests take the day
 * buttons from that same layout, feed points to Track, Press and Release, and look at the hot
 * entry, the returned command and the rectangles collected for repainting.
 */
#include <gtest/gtest.h>

#include "app/home/home_hot_targets.h"
#include "app/home/home_layout.h"

namespace {

TEST(HomeLayoutTest, ElementsOfA900By700Pane) {
  HomeElementRects e = LayOutHomeElements({0, 0, 900, 700});
  const struct {
    int element;
    HomeRect rect;
  } expected[] = {
      {kElementNavButtons, {0, 24, 130, 153}},
      {kElementFillLeft, {0, 24, 130, 700}},
      {kElementTopRight, {722, 4, 900, 19}},
      {kElementTitlePicture, {129, 24, 694, 121}},
      {kElementTitleDate, {138, 141, 574, 170}},
      {kElementToday, {15, 41, 110, 64}},
      {kElementTomorrow, {15, 71, 110, 94}},
      {kElementYesterday, {15, 100, 110, 123}},
      {kElementNextDay, {61, 130, 110, 153}},
      {kElementPrevDay, {15, 130, 61, 153}},
      // Work area (144, 184, 885, 664): middles 514 and 424.
      {kElementCalendarBox, {144, 184, 494, 414}},
      {kElementTodoBox, {144, 424, 494, 664}},
      {kElementPlannerBox, {514, 184, 865, 414}},
      {kElementAnniversaryBox, {514, 424, 865, 664}},
      {kElementBottomBar, {0, 679, 900, 700}},
      {kElementToolbar, {0, 0, 900, 24}},
  };
  for (const auto& row : expected) {
    EXPECT_EQ(e[row.element], row.rect) << HomeElementKey(row.element);
  }
  // Offsets count from the client's corner.
  EXPECT_EQ(LayOutHomeElements({10, 20, 910, 720})[kElementToday], (HomeRect{25, 61, 120, 84}));
}

TEST(HomeLayoutTest, HeaderLinksFollowEachOtherAndTitlesHaveTheirTargets) {
  // Each cell is the text width plus 20 and starts where the last one ended, the first at 5: 40
  // gives 5 to 65, 30 gives 65 to 115, 50 ends at 185 and 60 at 265. The first target runs from 5
  // before its cell to 10 before the cell's end, and the separator stands 8 before that end.
  auto links = LayOutHeaderLinks({40, 30, 50, 60});
  EXPECT_EQ(links[0].cell, (HomeRect{5, 0, 65, 22}));
  EXPECT_EQ(links[0].target, (HomeRect{0, 0, 55, 22}));
  EXPECT_EQ(links[0].separatorX, 57);
  EXPECT_EQ(links[1].cell, (HomeRect{65, 0, 115, 22}));
  EXPECT_EQ(links[3].cell, (HomeRect{185, 0, 265, 22}));

  HomeRect box = {144, 184, 494, 414};
  // The target starts 2 left of the box and ends 5 past the 50 wide text (144 + 50 + 5 = 199). Its
  // bottom, 184 + 14 + 1, is also the line's y.
  EXPECT_EQ(BoxTitleTarget(box, 50, 14), (HomeRect{142, 184, 199, 199}));
  EXPECT_EQ(BoxTitleLineY(box, 14), 199);
}

class HomeHotTargetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    targets_.SetDayButtons(LayOutHomeElements({0, 0, 900, 700}));
    targets_.SetRect(kHotCalendarTitle, {142, 184, 199, 199});
  }
  HomeHotTargets targets_;
  std::vector<HomeRect> changed_;
};

TEST_F(HomeHotTargetsTest, HoverMovesFromTargetToTargetAndRepaintsBoth) {
  EXPECT_EQ(targets_.Command(kHotToday), 104);
  EXPECT_EQ(targets_.Command(kHotPlannerMore), 116);
  targets_.Track(20, 50, &changed_);
  EXPECT_EQ(targets_.HotEntry(), kHotToday);
  ASSERT_EQ(changed_.size(), 1u);
  changed_.clear();
  targets_.Track(21, 51, &changed_);  // still on it: nothing to repaint
  EXPECT_TRUE(changed_.empty());
  // Moving straight from one target to another gives two rectangles, the one left and the one
  // entered; moving off into nothing gives just the one left.
  targets_.Track(20, 80, &changed_);
  EXPECT_EQ(targets_.HotEntry(), kHotTomorrow);
  EXPECT_EQ(changed_.size(), 2u);
  changed_.clear();
  targets_.Track(400, 600, &changed_);  // off every target
  EXPECT_EQ(targets_.HotEntry(), -1);
  EXPECT_EQ(changed_.size(), 1u);
  // Targets not yet placed (the arrows of boxes that do not overflow) are never hit.
  EXPECT_EQ(targets_.EntryAt(-1, -1), -1);
}

TEST_F(HomeHotTargetsTest, AClickCountsOnlyWhereTheButtonWentDown) {
  EXPECT_FALSE(targets_.Press(400, 600, &changed_));  // on nothing
  EXPECT_FALSE(targets_.pressed());

  ASSERT_TRUE(targets_.Press(150, 190, &changed_));
  targets_.Track(20, 50, &changed_);  // not tracked while pressed
  EXPECT_EQ(targets_.HotEntry(), kHotCalendarTitle);
  EXPECT_EQ(targets_.Release(20, 50, &changed_), 0);  // dragged off onto Today
  EXPECT_FALSE(targets_.pressed());
  EXPECT_EQ(targets_.pressedRect(), kNoHomeRect);
  EXPECT_EQ(targets_.HotEntry(), kHotToday);  // hover follows the release point

  ASSERT_TRUE(targets_.Press(150, 190, &changed_));
  // Leaving the title while the button is held does not cancel the click: the release point
  // decides, and (160, 195) is inside the title again.
  targets_.Track(400, 600, &changed_);
  EXPECT_EQ(targets_.Release(160, 195, &changed_), 109);

  ASSERT_TRUE(targets_.Press(20, 135, &changed_));  // previous day
  // EndPress drops the press, so a release on the very same button yields no command.
  targets_.EndPress();
  EXPECT_EQ(targets_.Release(20, 135, &changed_), 0);
}

}  // namespace
