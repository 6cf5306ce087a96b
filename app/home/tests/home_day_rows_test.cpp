/*
 * Checks the pixel arithmetic of the day boxes and the texts of the preview entries against
 * numbers worked out by hand. The functions take plain rectangles, sizes and strings, so no window
 * or database is needed. The row and bar cases share a line height of 13, which lets the row
 * heights checked first explain the positions in the later tests.
 */
#include <gtest/gtest.h>

#include "app/home/home_day_rows.h"
#include "app/home/preview_entries.h"

namespace {

TEST(HomeDayRowsTest, RowHeightsFollowTheListFont) {
  // With L = 13: 26 + 4 = 30, 26 + 3 = 29, 26 + 7 = 33 and 39 + 5 = 44.
  EXPECT_EQ(HomeRowHeight(kHomeCalendarList, 13), 30);
  EXPECT_EQ(HomeRowHeight(kHomeTodoList, 13), 29);
  EXPECT_EQ(HomeRowHeight(kHomeAnniversaryList, 13), 33);
  EXPECT_EQ(HomeRowHeight(kHomePlannerList, 13), 44);
}

TEST(HomeDayRowsTest, TwentyRowsInASmallBoxOverflowAndStopAtTheBottom) {
  // Box 230 high, rows from top + T + 10 = 120, 30 high: tops 120, 150, ..., 330 (<= 334).
  HomeRect box = {144, 100, 494, 334};
  HomeBoxRows rows = LayOutHomeBoxRows(box, kHomeCalendarList, 20, 13, 10);
  ASSERT_EQ(rows.rows.size(), 8u);
  EXPECT_EQ(rows.rows[0], (HomeRect{144, 120, 494, 150}));
  EXPECT_EQ(rows.rows[7].top, 330) << "a last row starting above the bottom shows cut";
  // The ninth row would start at 360, below the box's bottom of 334, and that sets the flag.
  EXPECT_TRUE(rows.overflow);
}

TEST(HomeDayRowsTest, FewRowsInATallBoxNeedNoArrow) {
  // Planner rows are 44 high, so the tops are 20, 64 and 108; the next would be 152, far above the
  // bottom of 400.
  HomeBoxRows rows = LayOutHomeBoxRows({0, 0, 300, 400}, kHomePlannerList, 3, 13, 10);
  EXPECT_EQ(rows.rows.size(), 3u);
  EXPECT_FALSE(rows.overflow);
  EXPECT_TRUE(LayOutHomeBoxRows({0, 0, 300, 400}, kHomeTodoList, 0, 13, 10).rows.empty());
}

TEST(HomeDayRowsTest, MoreArrowSitsInTheBottomRightCorner) {
  // The top is 414 - 1 - 12 = 401, but the bottom stays on the box's edge, so the target is 13
  // high for a picture of 12.
  EXPECT_EQ(HomeMoreArrowRect({144, 184, 494, 414}, 16, 12), (HomeRect{478, 401, 494, 414}));
}

TEST(HomeDayRowsTest, TodoStatusAndColours) {
  const int today = 100;
  // The cases sit on the borders: a start or an end equal to today is still current, one day
  // further is future or overdue, and 99 % does not count as completed. The last case would be
  // overdue if the percentage were not tested first.
  const struct {
    const char* name;
    int percent, start, end;
    HomeTodoStatus status;
    ColorValue box, text;
  } cases[] = {
      {"ends today", 0, 90, 100, HomeTodoStatus::kCurrent, MakeColor(0, 192, 0),
       MakeColor(0, 120, 0)},
      {"starts today", 50, 100, 120, HomeTodoStatus::kCurrent, MakeColor(0, 192, 0),
       MakeColor(0, 120, 0)},
      {"ended yesterday", 0, 90, 99, HomeTodoStatus::kOverdue, MakeColor(192, 0, 0),
       MakeColor(220, 0, 0)},
      {"starts tomorrow", 99, 101, 130, HomeTodoStatus::kFuture, MakeColor(64, 64, 255),
       MakeColor(20, 20, 200)},
      {"completed, even when overdue", 100, 10, 20, HomeTodoStatus::kCompleted,
       MakeColor(192, 192, 0), MakeColor(172, 172, 0)},
  };
  for (const auto& c : cases) {
    HomeTodoStatus status = GetHomeTodoStatus(c.percent, c.start, c.end, today);
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(GetHomeTodoColors(status).box, c.box) << c.name;
    EXPECT_EQ(GetHomeTodoColors(status).text, c.text) << c.name;
  }
}

TEST(HomeDayRowsTest, PlannerBarsScaleToTheLongestProjectAndKeepTenPixels) {
  HomeRect row = {100, 50, 500, 94};  // 400 wide
  HomePlannerBar longest = LayOutHomePlannerBar(row, 13, 40, 40, 0);
  HomePlannerBar shorter = LayOutHomePlannerBar(row, 13, 10, 40, 0);
  EXPECT_EQ(longest.bar, (HomeRect{100, 50, 500, 63}));
  EXPECT_EQ(shorter.bar.Width(), 100) << "a quarter of the row";
  EXPECT_EQ(shorter.inner.Width(), 0) << "no percent complete, no inner bar";
  // 30 * 1 / 40 is less than one pixel, so the minimum of 10 applies.
  EXPECT_EQ(LayOutHomePlannerBar({0, 0, 30, 13}, 13, 1, 40, 0).bar.Width(), 10);
  // A longest of 0 counts as 1, giving 400 * 3 / 1; the bar is not limited to the row's width.
  EXPECT_EQ(LayOutHomePlannerBar(row, 13, 3, 0, 0).bar.Width(), 1200) << "longest at least 1";
  // 13 / 2.5 = 5.2: inset 5 at top and bottom; half of the 100-pixel bar.
  EXPECT_EQ(LayOutHomePlannerBar(row, 13, 10, 40, 50).inner, (HomeRect{100, 55, 150, 58}));
}

TEST(HomeDayRowsTest, AnniversaryIconsAndTimeIndent) {
  // The two numberings run in opposite directions and add up to 4007: icon 1004 gives 3003.
  EXPECT_EQ(HomeAnniversaryIconResource(1001), 3006);
  EXPECT_EQ(HomeAnniversaryIconResource(1004), 3003);
  EXPECT_EQ(HomeAnniversaryIconResource(1007), 3000);
  EXPECT_EQ(HomeAnniversaryIconResource(999), 0);
  EXPECT_EQ(HomeAnniversaryIconResource(1008), 0);
  EXPECT_STREQ(HomeTimeIndentSample(true), "0000");
  EXPECT_STREQ(HomeTimeIndentSample(false), "00");
}

TEST(PreviewEntriesTest, EntriesCarryTheirKeysFirst) {
  EXPECT_EQ(MakeTodoPreviewEntry(4711, 3, 40, "Call Ann"), "4711 3 Call Ann");
  EXPECT_EQ(MakeTodoPreviewEntry(4711, 3, 100, "Call Ann"), "4711 10 Call Ann");
  EXPECT_EQ(MakePlannerPreviewEntry(88, "Business", "Fair"), "88 Business, Fair");
  // Without a text the comma is left out too.
  EXPECT_EQ(MakePlannerPreviewEntry(88, "Business", ""), "88 Business") << "key name only";
  EXPECT_EQ(MakeExpensePreviewEntry(12, "$", "9.50", "Taxi"), "12 $9.50 Taxi");

  // Only the first two blanks end fields, so the blanks inside the text survive.
  TodoPreviewEntry todo = ParseTodoPreviewEntry("4711 10 Call Ann back");
  EXPECT_EQ(todo.position, 4711);
  EXPECT_EQ(todo.priority, 10);
  EXPECT_EQ(todo.text, "Call Ann back");
  EXPECT_EQ(PreviewEntryKey("12 $9.50 Taxi"), 12);
  EXPECT_EQ(PreviewEntryText("12 $9.50 Taxi", 1), "$9.50 Taxi");
  // No blank ends the single field, so nothing follows it.
  EXPECT_EQ(PreviewEntryText("12", 1), "");
  EXPECT_EQ(ParseTodoPreviewEntry("").text, "");
}

TEST(PreviewEntriesTest, PaneOf400IsCutIntoColumnsOf101) {
  PreviewPaneLayout layout = LayOutPreviewPane({0, 0, 400, 120});
  EXPECT_EQ(layout.columnWidth, 101);
  EXPECT_EQ(layout.tabs[1], (HomeRect{101, 0, 201, 16}));
  EXPECT_EQ(layout.lists[0], (HomeRect{0, 16, 100, 120}));
  // Four columns of 101 span 404 pixels, so the last list ends at 403, beyond the pane's width of
  // 400.
  EXPECT_EQ(layout.lists[3], (HomeRect{303, 16, 403, 120}));
  // Tab 1 ends before x = 201 and tab 2 starts at 202, so the line falls into the free pixel
  // between them.
  EXPECT_EQ(layout.separatorX[2], 201);
  // The button covers part of the last tab, which runs from 303 to 403.
  EXPECT_EQ(layout.button, (HomeRect{383, 0, 400, 16}));
}

}  // namespace
