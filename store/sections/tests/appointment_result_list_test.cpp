/*
 * Checks the calendar's result list mode, in which a day's appointments are rows to draw, scroll,
 * select and click. A test stores appointments, sets how many rows fit, then calls the list or the
 * CalendarStore functions on it. Painting goes through a callback that appends to a log, so the
 * order, rectangle and flag of the paint calls can be compared. The list's first row and selection
 * are also mirrored in the table from CalendarResultList(), and some tests check both.
 */
#include <gtest/gtest.h>

#include "store/engine/result_tables.h"
#include "store/sections/appointment_result_list.h"
#include "store/sections/tests/appointment_fixture.h"

namespace {

struct PaintCall {
  RowRect rect;
  std::int32_t id;
  std::int32_t position;
  int flag;
  bool operator==(const PaintCall&) const = default;
};
using PaintLog = std::vector<PaintCall>;

// The context must point to a PaintLog, as the cast is unchecked. Id and position are copied, so
// an entry outlives the item it came from.
void Record(void* context, const RowRect& rect, const AppointmentItem& item, int flag) {
  static_cast<PaintLog*>(context)->push_back({rect, item.uniqueId, item.recordPosition, flag});
}

constexpr int kLeft = 10, kTop = 100, kRight = 410, kRowHeight = 20;

class ResultListTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    CalendarStore::SetAppointmentRowHeight(kRowHeight);
    list_.SetResultListMode(true);
  }
  // n timed appointments from 6:00 on, 20 minutes apart; their ids in list order.
  std::vector<std::int32_t> AddMany(int n) {
    SetSafeFlush(0);
    std::vector<std::int32_t> ids;
    // Item i = 4 runs from 7:20 to 7:35, so 5 minutes stay free before the next one and none
    // overlap. n must not exceed 54, because i = 54 would start at hour 24.
    for (int i = 0; i < n; ++i)
      ids.push_back(
          +Added(Timed(6 + i / 3, i % 3 * 20, 6 + i / 3, i % 3 * 20 + 15, "item")).uniqueId);
    SetSafeFlush(1);
    return ids;
  }
  // The 7 extra pixels are less than a 20-pixel row: Rows(5) gives a height of 107, in which five
  // whole rows fit and the rest must not count as a sixth.
  void Rows(int rows) { list_.SetViewHeight(kTop, kTop + rows * kRowHeight + 7); }
  RowRect Row(int visibleRow) const {
    return {kLeft, kTop + visibleRow * kRowHeight, kRight, kTop + (visibleRow + 1) * kRowHeight};
  }
  int HitAt(int x, int y, AppointmentItem* item, bool noSelect = false) {
    RowRect rect;
    return list_.DrawItemRows(&log_, item, kLeft, kTop, kRight, x, y, &rect, Record, noSelect);
  }

  PaintLog log_;
};

TEST_F(ResultListTest, TheTableMirrorsTheLoadedDay) {
  std::vector<std::int32_t> ids = AddMany(4);
  ResultList& results = CalendarResultList();
  ASSERT_EQ(results.count, 4);
  for (int i = 0; i < 4; ++i) {
    AppointmentItem item;
    list_.GetItemAt(&item, i);
    EXPECT_EQ(+results.entries[i].id, ids[i]);
    EXPECT_EQ(+results.entries[i].position, +item.recordPosition);
  }
  EXPECT_EQ(results.selected, -1);
  ASSERT_EQ(list_.SetDate(2003, 4, 16), 1);
  EXPECT_EQ(results.count, 0);

  list_.SetResultListMode(false);
  EXPECT_EQ(CalendarStore::BuildResultList(list_), 0);
  EXPECT_EQ(CalendarStore::SelectResultById(list_, ids[0]), 0);
  EXPECT_EQ(CalendarStore::MoveSelectionDown(list_, 1), -1);
}

TEST_F(ResultListTest, AnEmptyDayDrawsOnePlaceholderRow) {
  Rows(5);
  EXPECT_EQ(list_.DrawItems(&log_, kLeft, kTop, kRight, Record, Record), 4);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0].flag, kRowEmptyDay);
  EXPECT_EQ(log_[0].position, kEmptyDayRowPosition);
  EXPECT_EQ(log_[0].rect, Row(0));
}

TEST_F(ResultListTest, VisibleRowsAreDrawnAndTheSelectedOneMarkedWider) {
  std::vector<std::int32_t> ids = AddMany(6);
  Rows(4);
  // With the first row at 1, visible row r shows index r + 1, so selected index 2 is on visible
  // row 1, y 120 to 140. Its mark is wider than the row, x -8 to 420.
  ASSERT_EQ(CalendarStore::ScrollResultsDown(list_, 1), 1);
  list_.SetSelectedIndex(2);
  list_.DrawItems(&log_, kLeft, kTop, kRight, Record, Record);
  ASSERT_EQ(log_.size(), 6u) << "rows 1 to 4, then the selection twice";
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(log_[r].rect, Row(r));
    EXPECT_EQ(log_[r].id, ids[r + 1]);
    EXPECT_EQ(log_[r].flag, kRowNormal);
  }
  RowRect mark{kLeft - 18, Row(1).top, kRight + 10, Row(1).bottom};
  EXPECT_EQ(log_[4], (PaintCall{mark, ids[2], log_[1].position, kRowSelected}));
  EXPECT_EQ(log_[5], (PaintCall{mark, ids[2], log_[1].position, kRowNormal}));
  EXPECT_EQ(list_.SelectionRect(), mark);

  log_.clear();
  list_.SetSelectedIndex(5);  // below the page: not marked
  list_.DrawItems(&log_, kLeft, kTop, kRight, Record, Record);
  EXPECT_EQ(log_.size(), 4u);
}

TEST_F(ResultListTest, SelectingTheTwentyFifthItemWithTenRowsShowsThePageFrom20) {
  std::vector<std::int32_t> ids = AddMany(30);
  Rows(10);
  ASSERT_EQ(list_.RowsPerPage(), 10);
  // The page is aligned to a multiple of its size, 24 / 10 * 10 = 20. Scrolling just far enough to
  // show index 24 would give 15 instead.
  ASSERT_EQ(list_.SelectItem(15, 4, 2003, ids[24]), 1);
  EXPECT_EQ(CalendarResultList().top, 20);
  EXPECT_EQ(list_.FirstVisibleRow(), 20);
  EXPECT_EQ(list_.SelectedIndex(), 24);
  EXPECT_EQ(CalendarStore::SelectResultById(list_, 12345), 0);
}

TEST_F(ResultListTest, MovingTheSelectionPastThePageScrollsByOneRow) {
  AddMany(12);
  Rows(5);
  list_.SetSelectedIndex(4);  // the last visible row
  // The first row moves by one however long the step is: the selection goes from 4 to 7 while the
  // page goes from rows 0-4 to 1-5. The upward move below does the same, from first row 3 to 2.
  ASSERT_EQ(CalendarStore::MoveSelectionDown(list_, 3), 1);
  EXPECT_EQ(list_.SelectedIndex(), 7);
  EXPECT_EQ(list_.FirstVisibleRow(), 1);
  ASSERT_EQ(CalendarStore::MoveSelectionDown(list_, 50), 1);
  EXPECT_EQ(list_.SelectedIndex(), 11) << "kept inside the list";

  list_.SetFirstVisibleRow(3);
  list_.SetSelectedIndex(3);
  ASSERT_EQ(CalendarStore::MoveSelectionUp(list_, 2), 1);
  EXPECT_EQ(list_.SelectedIndex(), 1);
  EXPECT_EQ(list_.FirstVisibleRow(), 2);
  CalendarStore::MoveSelectionUp(list_, 9);
  EXPECT_EQ(list_.SelectedIndex(), 0);
}

TEST_F(ResultListTest, ScrollingStopsWithTheLastItemOnTop) {
  AddMany(4);
  Rows(2);
  // A step that is too long is cut short and still reports 1, because the list moved; 0 means that
  // it already stood at the end.
  EXPECT_EQ(CalendarStore::ScrollResultsDown(list_, 10), 1);
  EXPECT_EQ(list_.FirstVisibleRow(), 3);
  EXPECT_EQ(CalendarResultList().top, 3);
  EXPECT_EQ(CalendarStore::ScrollResultsDown(list_, 1), 0);
  EXPECT_EQ(CalendarStore::ScrollResultsUp(list_, 2), 1);
  EXPECT_EQ(list_.FirstVisibleRow(), 1);
  EXPECT_EQ(CalendarStore::ScrollResultsUp(list_, 5), 1);
  EXPECT_EQ(CalendarStore::ScrollResultsUp(list_, 1), 0);
}

TEST_F(ResultListTest, AClickSelectsTheRowAndFindsTheLinkSymbol) {
  AppointmentItem linked = Timed(9, 0, 10, 0, "linked");
  linked.linkField = 1;
  Added(linked);
  Added(Timed(10, 0, 11, 0, "plain"));
  Rows(5);

  AppointmentItem hit;
  struct Case {
    int x, y, expected;
    const char* what;
  } cases[] = {
      {kRight - 20, Row(0).top + 5, kHitLinkSymbol, "on the link symbol"},
      {kRight - 20, Row(0).top + 16, kHitLinkSymbol, "its lowest line"},
      {kRight - 20, Row(0).top + 17, kHitRow, "below the symbol"},
      {kRight - 31, Row(0).top + 5, kHitRow, "left bound excluded"},
      {kRight - 12, Row(0).top + 5, kHitRow, "right bound excluded"},
      {kRight - 20, Row(1).top + 5, kHitRow, "an appointment without links"},
      {kLeft + 5, Row(1).top + 5, kHitRow, "elsewhere on a row"},
      {kLeft + 5, Row(2).top + 5, kHitNothing, "below the last row"},
      {kLeft - 1, Row(0).top + 5, kHitNothing, "left of the list"},
  };
  for (const Case& c : cases) EXPECT_EQ(HitAt(c.x, c.y, &hit, true), c.expected) << c.what;
  EXPECT_EQ(list_.SelectedIndex(), -1) << "probing selects nothing";
  EXPECT_TRUE(log_.empty());

  // No mark exists yet, so this click paints once. The mark it leaves starts 2 pixels left of the
  // row, unlike the wider one DrawItems makes.
  ASSERT_EQ(HitAt(kLeft + 5, Row(1).top + 5, &hit), kHitRow);
  EXPECT_STREQ(hit.text, "plain");
  EXPECT_EQ(list_.SelectedIndex(), 1);
  RowRect mark = Row(1);
  mark.left -= 2;
  EXPECT_EQ(list_.SelectionRect(), mark);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0].flag, kRowNormal);

  log_.clear();
  HitAt(kLeft + 5, Row(0).top + 5, &hit);
  ASSERT_EQ(log_.size(), 2u) << "the old mark removed, the new one drawn";
  EXPECT_EQ(log_[0].flag, kRowSelected);
  EXPECT_EQ(log_[0].rect, mark);
  EXPECT_EQ(log_[1].flag, kRowNormal);

  log_.clear();
  // Despite its name this takes the mark away: it paints the row with kRowSelected, as the click
  // above did for the old mark, and then forgets the selection and its rectangle.
  list_.DrawSelectedItem(&log_, Record);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0].flag, kRowSelected);
  EXPECT_EQ(list_.SelectedIndex(), -1);
  EXPECT_EQ(list_.SelectionRect(), kNoRect);
}

}  // namespace
