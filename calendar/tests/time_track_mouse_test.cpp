/*
 * Checks how mouse positions over the time column become box parts, selected spans and dragged
 * times. Each test places items in a slot table first, because hit tests and drags work on its box
 * edges. A range selection writes its span into the table, and a drag changes the box there until
 * Restore() puts it back. Snap() gives edges that lie on rows, which SlotBoxTimes() then turns
 * into a start and an end.
 */
#include "calendar/time_track_mouse.h"

#include <gtest/gtest.h>

#include "store/engine/time_slots.h"
#include "store/sections/tests/clock_times.h"

namespace {

// A link field of -1 stands for an appointment without links.
AppointmentItem TrackItem(int id, ClockTime start, ClockTime end, int linkField = -1) {
  AppointmentItem item{};
  item.uniqueId = id;
  item.start = start;
  item.end = end;
  item.linkField = linkField;
  item.recordPosition = 100 + id;
  return item;
}

// Items are placed last, since their edges are worked out from the finished rows.
TimeSlotTable PlacedTable(int slotLength, std::vector<AppointmentItem> items = {}) {
  TimeSlotTable table;
  table.SetSlotLength(slotLength);
  table.BuildSlotTable();
  table.PlaceItems(items);
  return table;
}

constexpr int kWidth = 200;
constexpr int kHeight = 600;

TEST(TimeTrackHit, EdgesAreEightPixelsOrThreeInAShortBoxAndTheBottomWins) {
  // 8:00-8:20 is 60 pixels high, 9:00-9:05 15 pixels (short).
  const TimeSlotTable table =
      PlacedTable(5, {TrackItem(1, At(8, 0), At(8, 20)), TrackItem(2, At(9, 0), At(9, 5))});
  struct Case {
    // In the 60-pixel box the top edge covers 0 to 7 and the bottom edge 53 to 60, with the body
    // between. The short box spans 180 to 195, where 181 still hits the top and 193 already the
    // bottom.
    int y, box, part;
  } cases[] = {{0, 0, kSlotPartTop},    {7, 0, kSlotPartTop},     {8, 0, kSlotPartBody},
               {52, 0, kSlotPartBody},  {53, 0, kSlotPartBottom}, {60, 0, kSlotPartBottom},
               {180, 1, kSlotPartTop},  {181, 1, kSlotPartTop},   {193, 1, kSlotPartBottom},
               {100, -1, kSlotPartNone}};
  for (const Case& c : cases) {
    const SlotHit hit = HitTestSlotItem(table, 60, c.y, kWidth, false);
    EXPECT_EQ(hit.box, c.box) << c.y;
    EXPECT_EQ(hit.part, c.part) << c.y;
  }
  const TimeSlotTable tiny = PlacedTable(5, {TrackItem(1, At(8, 0), At(8, 5))});  // 15 pixels
  EXPECT_EQ(HitTestSlotItem(tiny, 60, 7, kWidth, false).part, kSlotPartBody);
  EXPECT_EQ(HitTestSlotItem(tiny, 60, 13, kWidth, false).part, kSlotPartBottom)
      << "too short for both edges: the bottom wins";
}

TEST(TimeTrackHit, FoldedLinkedBoxHasALinkMarkInItsTopRightCorner) {
  const TimeSlotTable table = PlacedTable(5, {TrackItem(1, At(8, 0), At(9, 0), 4)});
  const int right = SlotBoxRight(kWidth, true);
  EXPECT_TRUE(HitTestSlotItem(table, right - 5, 5, kWidth, true).linkMark);
  EXPECT_FALSE(HitTestSlotItem(table, right - 20, 5, kWidth, true).linkMark);
  EXPECT_FALSE(HitTestSlotItem(table, right - 5, 5, kWidth, false).linkMark) << "unfolded";
}

TEST(TimeTrackRange, ASpanNeverStartsAtTheLastRowAndARightClickTakesTheDefaultDuration) {
  TimeSlotTable table = PlacedTable(5);
  // Row 120 is the closing 6 pm row, and no time is left after it for a span to cover.
  EXPECT_EQ(SlotRowAtPoint(table, 120 * 15 + 3, 10000), -1) << "6 pm, the working day's end";
  EXPECT_EQ(SlotRowAtPoint(table, 119 * 15 + 3, 10000), 119);

  SlotRangeSelection range;
  SlotRect span{};
  // The default duration of 15 minutes is divided into slots: three rows here, one in the coarse
  // table below.
  ASSERT_TRUE(range.Begin(table, 3, kWidth, kHeight, true, 15));
  ASSERT_TRUE(table.selection(&span));
  EXPECT_EQ(span.bottom - span.top, 3 * 15) << "three 5-minute rows";

  TimeSlotTable coarse = PlacedTable(15);
  ASSERT_TRUE(range.Begin(coarse, 3, kWidth, kHeight, true, 15));
  ASSERT_TRUE(coarse.selection(&span));
  EXPECT_EQ(span.bottom - span.top, 30) << "one 15-minute row";
}

TEST(TimeTrackRange, TrackingRunsDownFromTheAnchorOnly) {
  TimeSlotTable table = PlacedTable(5);
  SlotRangeSelection range;
  ASSERT_TRUE(range.Begin(table, 10 * 15 + 2, kWidth, kHeight, false, 15));
  SlotRect span{};
  range.Track(table, 14 * 15 + 2, 10 * 15 + 2, kWidth, kHeight);
  ASSERT_TRUE(table.selection(&span));
  EXPECT_EQ(span.top, 150);
  // The row under the mouse is included, so rows 10 to 14 end at the top of row 15.
  EXPECT_EQ(span.bottom, 15 * 15);
  range.Track(table, 2 * 15, 10 * 15 + 2, kWidth, kHeight);
  ASSERT_TRUE(table.selection(&span));
  EXPECT_EQ(span.bottom - span.top, 15) << "above the anchor: one row";
}

TEST(TimeTrackDrag, ABoxMovesByRowsAndStretchingAboveItsTopLeavesOneRow) {
  TimeSlotTable table = PlacedTable(5, {TrackItem(1, At(9, 0), At(9, 30))});  // 180..270
  SlotBoxDrag drag;
  drag.Begin(table, 0, kSlotPartBody, 200);
  int top = 0, bottom = 0;
  ClockTime start{}, end{};
  drag.Snap(table, 200, &top, &bottom);  // released where pressed
  ASSERT_TRUE(SlotBoxTimes(table, top, bottom, &start, &end));
  EXPECT_EQ(start, At(9, 0));
  EXPECT_EQ(end, At(9, 30));

  drag.Track(table, 200 + 30);
  // The release is 32 pixels from the press, which snaps to two rows of 15 and so moves the box by
  // ten minutes.
  drag.Snap(table, 200 + 32, &top, &bottom);
  ASSERT_TRUE(SlotBoxTimes(table, top, bottom, &start, &end));
  EXPECT_EQ(start, At(9, 10));
  EXPECT_EQ(end, At(9, 40));
  drag.Restore(table);
  EXPECT_EQ(table.items()[0].top, 180);

  // Pulling the bottom edge to 20, far above the box's top at 180, cannot turn the box over. It
  // keeps one row, both while tracking and after snapping.
  drag.Begin(table, 0, kSlotPartBottom, 268);
  drag.Track(table, 20);
  EXPECT_EQ(table.items()[0].bottom - table.items()[0].top, 15);
  drag.Snap(table, 20, &top, &bottom);
  EXPECT_EQ(bottom - top, 15);

  TimeSlotTable noon = PlacedTable(5, {TrackItem(1, At(11, 30), At(12, 0))});
  drag.Begin(noon, 0, kSlotPartBody, 3 * 12 * 15 + 50);
  // Only the 30 pixels between press and release count, which is two rows. The end moves from
  // 12:00 to 12:10, so the times have to cross the change of half-day correctly.
  drag.Snap(noon, 3 * 12 * 15 + 50 + 30, &top, &bottom);
  ASSERT_TRUE(SlotBoxTimes(noon, top, bottom, &start, &end));
  EXPECT_EQ(end, At(12, 10)) << "noon comes back as hour 0 PM";
}

}  // namespace
