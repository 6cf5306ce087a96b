/*
 * Checks the day view's time column as plain geometry, without a window. A table gets its slot
 * length, builds its rows from 8 am to 6 pm, and then places appointments as boxes whose pixel
 * edges follow from those rows. Selection, scrolling, hit tests and overlaps all work on these
 * boxes and rows. Pixel positions count from the top of the 8 am row, so expected values are
 * written as row number times row height.
 */
#include "calendar/time_slot_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "store/engine/time_slots.h"
#include "store/sections/tests/clock_times.h"

namespace {

AppointmentItem Timed(int id, ClockTime start, ClockTime end, int allDay = 0) {
  AppointmentItem item{};
  item.uniqueId = id;
  item.start = start;
  item.end = end;
  item.allDayKind = allDay;
  // A position of -1 marks an item as not stored, and PlaceItems() leaves such items out, so each
  // test item gets a valid one.
  item.recordPosition = 100 + id;
  return item;
}

// The slot length has to be set before the rows are built from it.
TimeSlotTable Table(int slotLength) {
  TimeSlotTable table;
  table.SetSlotLength(slotLength);
  table.BuildSlotTable();
  return table;
}

// Turns a row's hour, minute and half-day flag into one slot number, so that times can be compared
// as a whole.
int Slot(const SlotRow& row) {
  return GetTimeSlot(row.hour, row.minute, row.flag);
}

// Ten hours are 600 minutes, so 5-minute slots give 600 / 5 + 1 = 121 rows, the last being 6 pm
// itself. The stored lengths 0, 7 and -15 fall back to 5. Rows are 15 pixels high at 5 minutes and
// 30 at the longer lengths.
TEST(TimeSlotTable, RowsRunFromTheWorkingDaysStartToItsEndIncluded) {
  struct Case {
    int stored, slotLength, rows, rowHeight;
  } cases[] = {{5, 5, 121, 15}, {15, 15, 41, 30}, {30, 30, 21, 30}, {60, 60, 11, 30},
               {0, 5, 121, 15}, {7, 5, 121, 15},  {-15, 5, 121, 15}};
  for (const Case& c : cases) {
    const TimeSlotTable table = Table(c.stored);
    EXPECT_EQ(table.slotLength(), c.slotLength) << c.stored;
    EXPECT_EQ(static_cast<int>(table.rows().size()), c.rows) << c.stored;
    EXPECT_EQ(table.rowHeight(), c.rowHeight) << c.stored;
    EXPECT_EQ(Slot(table.rows().back()), GetTimeSlot(6, 0, kPm)) << c.stored;
  }
  EXPECT_EQ(SlotRowLabel({8, 0, kAm}), "8 am");
  // Noon is hour 12 with the morning flag in these rows, yet its label has to read pm.
  EXPECT_EQ(SlotRowLabel({12, 0, kAm}), "12 pm");
  EXPECT_EQ(SlotRowLabel({1, 0, kPm}), "1 pm");
  EXPECT_EQ(SlotRowLabel({8, 5, kAm}), ":05");
  EXPECT_EQ(SlotRowLabel({8, 30, kAm}), ":30");
}

TEST(TimeSlotTable, PlacesTimedItemsOnlyAndShowsAnEmptySpanFiveMinutesLong) {
  TimeSlotTable table = Table(5);
  table.PlaceItems({Timed(1, At(9, 0), At(10, 0)), Timed(2, At(9, 0), At(9, 0)),
                    Timed(3, At(8, 0), At(8, 0), 1), Timed(4, At(7, 0), At(8, 30)), [] {
                      AppointmentItem unstored = Timed(5, At(9, 0), At(10, 0));
                      unstored.recordPosition = -1;
                      return unstored;
                    }()});
  ASSERT_EQ(table.items().size(), 3u) << "all-day and unstored items are no boxes";
  // 9:00 is 12 five-minute rows below 8:00, and 10:00 is 24.
  EXPECT_EQ(table.items()[0].top, 12 * 15);
  EXPECT_EQ(table.items()[0].bottom, 24 * 15);
  EXPECT_EQ(table.items()[1].bottom - table.items()[1].top, 15);
  // The placed copy's end is changed along with the box, not only its height.
  EXPECT_EQ(table.items()[1].item.end, At(9, 5));
  EXPECT_EQ(table.items()[2].top, -12 * 15) << "before the working day: above the rows";

  TimeSlotTable coarse = Table(15);
  coarse.PlaceItems({Timed(1, At(9, 0), At(10, 0))});
  EXPECT_EQ(coarse.items()[0].top, 4 * 30);
  EXPECT_EQ(coarse.items()[0].bottom, 8 * 30);
}

TEST(TimeSlotTable, TimeAtYTakesTheNextRowInTheLowerHalf) {
  const TimeSlotTable table = Table(15);  // rows of 30 pixels
  SlotRow time{};
  int top = -1;
  ASSERT_TRUE(table.SlotTimeAtY(15, &time, &top));
  EXPECT_EQ(Slot(time), GetTimeSlot(8, 0, kAm)) << "the exact middle is the row itself";
  EXPECT_EQ(top, 0);
  ASSERT_TRUE(table.SlotTimeAtY(16, &time, &top));
  EXPECT_EQ(Slot(time), GetTimeSlot(8, 15, kAm));
  EXPECT_EQ(top, 30);
  EXPECT_FALSE(table.SlotTimeAtY(41 * 30, &time));
  EXPECT_FALSE(table.SlotTimeAtY(-1, &time));
  // A time between two rows takes the later one: 8:20 gives row 2, which is 8:30.
  EXPECT_EQ(table.FindSlotRow(8, 20, kAm), 2);
  EXPECT_EQ(table.FindSlotRow(7, 0, kPm), -1);
}

TEST(TimeSlotTable, SelectedSpanPresetsTimesInsideTheWorkingDay) {
  TimeSlotTable table = Table(5);
  SlotRow start{}, end{};
  EXPECT_FALSE(table.SelectedSpanTimes(&start, &end));
  // The bottom edge gives the end time, so two rows of 15 pixels run from 8:00 to 8:10.
  const SlotRect twoRows{0, 0, 80, 30};
  table.SetSelection(&twoRows);
  ASSERT_TRUE(table.SelectedSpanTimes(&start, &end));
  EXPECT_EQ(Slot(start), GetTimeSlot(8, 0, kAm));
  EXPECT_EQ(Slot(end), GetTimeSlot(8, 10, kAm));

  const SlotRect beyond{0, -40, 80, 121 * 15 + 40};
  table.SetSelection(&beyond);
  ASSERT_TRUE(table.SelectedSpanTimes(&start, &end));
  EXPECT_EQ(Slot(start), GetTimeSlot(8, 0, kAm));
  EXPECT_EQ(Slot(end), GetTimeSlot(6, 0, kPm));
}

TEST(TimeSlotTable, SelectingScrollsTheBoxIntoViewUnlessThePanelDrives) {
  TimeSlotTable table = Table(5);
  table.PlaceItems({Timed(1, At(9, 0), At(9, 30)), Timed(2, At(16, 0), At(17, 0))});
  const SlotRect span{0, 0, 80, 15};
  table.SetSelection(&span);

  ASSERT_TRUE(table.SelectItem(2, 20, false));
  EXPECT_EQ(table.SelectedItemId(), 2);
  // 16:00 is eight hours after the first row, or row 96.
  EXPECT_EQ(table.firstRow(), 96 - 2) << "two rows above the box";
  EXPECT_FALSE(table.selection(nullptr)) << "a box selection drops the span";

  table.SetFirstRow(50);
  ASSERT_TRUE(table.SelectItem(1, 20, true));
  EXPECT_EQ(table.firstRow(), 50) << "the panel drives the day view: no scrolling";
  ASSERT_TRUE(table.SelectItem(1, 20, false));
  EXPECT_EQ(table.firstRow(), 0) << "a box within the first screen shows from the top";

  // An id of -1 clears the selection and reports failure.
  EXPECT_FALSE(table.SelectItem(-1, 20, false));
  EXPECT_EQ(table.SelectedItemId(), -1);
}

TEST(TimeSlotTable, OverlapsAreCommonSpansAndTouchingBoxesHaveNone) {
  TimeSlotTable table = Table(5);
  table.PlaceItems({Timed(1, At(9, 0), At(10, 0)), Timed(2, At(9, 30), At(11, 0)),
                    Timed(3, At(11, 0), At(12, 0))});
  const std::vector<SlotOverlap> overlaps = table.Overlaps();
  ASSERT_EQ(overlaps.size(), 1u);
  // The common span is 9:30 to 10:00, rows 18 to 24. The second and third items only meet at
  // 11:00.
  EXPECT_EQ(overlaps[0].top, 18 * 15);
  EXPECT_EQ(overlaps[0].bottom, 24 * 15);
}

TEST(TimeSlotTable, BoxAtTriesTheSelectedBoxFirstThenTheLastPlaced) {
  TimeSlotTable table = Table(5);
  table.PlaceItems({Timed(1, At(9, 0), At(10, 0)), Timed(2, At(9, 30), At(10, 30))});
  const int y = 20 * 15;  // 9:40, in both boxes
  EXPECT_EQ(table.BoxAt(60, y, 200, false), 1) << "the later box lies on top";
  table.SelectItem(1, 20, true);
  // SelectItem() takes an item's unique id, whereas BoxAt() returns an index into items(), so id 1
  // is box 0.
  EXPECT_EQ(table.BoxAt(60, y, 200, false), 0) << "the selected box is tried first";
  EXPECT_EQ(table.BoxAt(60, 12 * 15 - 1, 200, false), 0) << "one pixel above the selected box";
  EXPECT_EQ(table.BoxAt(40, y, 200, false), -1) << "the label column";
  EXPECT_EQ(table.BoxAt(60, y, 200, true), -1) << "folded, boxes start 30 pixels further in";
  EXPECT_EQ(table.BoxAt(60, 8 * 15, 200, false), -1) << "no box at 8:40";
}

TEST(TimeSlotTable, WheelStaysWithinTheRows) {
  TimeSlotTable table = Table(5);
  table.WheelScroll(true, 20);
  EXPECT_EQ(table.firstRow(), 0);
  for (int i = 0; i < 100; ++i) table.WheelScroll(false, 20);
  // Scrolling down stops at row 102 with 20 rows visible, however often the wheel turns.
  EXPECT_EQ(table.firstRow(), 121 - 20 + 1);
  EXPECT_EQ(table.ScrollRangeEnd(20), 121 + 10 - 20);
}

}  // namespace
