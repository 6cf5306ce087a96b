/*
 * Checks the appointment list view: its rows, pages, selection and hit testing, and the result
 * table it shares with the calendar. Appointments are added through the fixture's list, and the
 * view follows the list's changes by itself. Instead of drawing, the paint callback appends each
 * call to a log, so that the tests can compare rectangles, ids, flags and their order.
 */
#include <gtest/gtest.h>

#include "calendar/appointment_list_view.h"
#include "shell/common/result_tables.h"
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

// The context is the pointer given to the view as its drawing target, so each test must pass a
// PaintLog there or the cast is wrong.
void Record(void* context, const RowRect& rect, const AppointmentItem& item, int flag) {
  static_cast<PaintLog*>(context)->push_back({rect, item.uniqueId, item.recordPosition, flag});
}

constexpr int kLeft = 10, kTop = 100, kRight = 410, kRowHeight = 20;

class AppointmentListViewTest : public CalendarTest {
 protected:
  void SetUp() override {
    CalendarTest::SetUp();
    SetAppointmentRowHeight(kRowHeight);
  }
  // n timed appointments from 6:00 on, 20 minutes apart; their ids in list order.
  std::vector<std::int32_t> AddMany(int n) {
    // Safe flush is switched off for the run of inserts and must be switched on again before
    // returning.
    SetSafeFlush(0);
    std::vector<std::int32_t> ids;
    // Three appointments fall in each hour: i = 4 starts at 7:20 and ends at 7:35.
    for (int i = 0; i < n; ++i)
      ids.push_back(
          +Added(Timed(6 + i / 3, i % 3 * 20, 6 + i / 3, i % 3 * 20 + 15, "item")).uniqueId);
    SetSafeFlush(1);
    return ids;
  }
  // The 7 extra pixels are less than a row and must not count as one: 4 rows make a height of 87.
  void Rows(int rows) { view_.SetViewHeight(kTop, kTop + rows * kRowHeight + 7); }
  // Counts from the top of the page, not from the start of the list.
  RowRect Row(int visibleRow) const {
    return {kLeft, kTop + visibleRow * kRowHeight, kRight, kTop + (visibleRow + 1) * kRowHeight};
  }
  int HitAt(int x, int y, AppointmentItem* item, bool noSelect = false) {
    RowRect rect;
    return view_.HitTest(&log_, item, kLeft, kTop, kRight, x, y, &rect, Record, noSelect);
  }

  // With true the view also moves the top of the shared result table; a view made with false
  // leaves it alone.
  AppointmentListView view_{list_, true};
  PaintLog log_;
};

TEST_F(AppointmentListViewTest, TheTableMirrorsTheLoadedDay) {
  ResultList& results = CalendarResultList();
  // The entries are replaced in the new[] form they are released with, and capacity must be set to
  // match. Two places for four appointments force the table to grow.
  delete[] results.entries;  // a table smaller than the day grows to hold it
  results.entries = new ResultListEntry[2]();
  results.capacity = 2;
  std::vector<std::int32_t> ids = AddMany(4);
  ASSERT_EQ(results.count, 4);
  for (int i = 0; i < 4; ++i) {
    AppointmentItem item;
    list_.GetItemAt(&item, i);
    // Unary plus passes a copied value, so that EXPECT_EQ does not bind a reference to the
    // record's own field.
    EXPECT_EQ(+results.entries[i].id, ids[i]);
    EXPECT_EQ(+results.entries[i].position, +item.recordPosition);
  }
  EXPECT_EQ(results.selected, -1);
  ASSERT_EQ(list_.SetDate(2003, 4, 16), 1);
  EXPECT_EQ(results.count, 0);
}

TEST_F(AppointmentListViewTest, AnEmptyDayDrawsOnePlaceholderRow) {
  Rows(5);
  // Five rows less the one placeholder give 4.
  EXPECT_EQ(view_.DrawItems(&log_, kLeft, kTop, kRight, Record, Record), 4);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0].flag, kRowEmptyDay);
  EXPECT_EQ(log_[0].position, kEmptyDayRowPosition);
  EXPECT_EQ(log_[0].rect, Row(0));
}

TEST_F(AppointmentListViewTest, VisibleRowsAreDrawnAndTheSelectedOneMarkedWider) {
  std::vector<std::int32_t> ids = AddMany(6);
  Rows(4);
  // AddMany ran before the height was set, so the page still starts at row 0 and this scroll puts
  // item 1 on top.
  ASSERT_EQ(view_.ScrollDown(1), 1);
  view_.SetSelectedIndex(2);
  view_.DrawItems(&log_, kLeft, kTop, kRight, Record, Record);
  ASSERT_EQ(log_.size(), 6u) << "rows 1 to 4, then the selection twice";
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(log_[r].rect, Row(r));
    EXPECT_EQ(log_[r].id, ids[r + 1]);
    EXPECT_EQ(log_[r].flag, kRowNormal);
  }
  // The mark reaches 18 pixels further left and 10 further right than the row, from -8 to 420.
  // Item 2 is on visible row 1 because the page starts at item 1.
  RowRect mark{kLeft - 18, Row(1).top, kRight + 10, Row(1).bottom};
  EXPECT_EQ(log_[4], (PaintCall{mark, ids[2], log_[1].position, kRowSelected}));
  EXPECT_EQ(log_[5], (PaintCall{mark, ids[2], log_[1].position, kRowNormal}));
  EXPECT_EQ(view_.SelectionRect(), mark);

  log_.clear();
  // The page shows items 1 to 4, so item 5 adds no paint calls to the four rows.
  view_.SetSelectedIndex(5);  // below the page: not marked
  view_.DrawItems(&log_, kLeft, kTop, kRight, Record, Record);
  EXPECT_EQ(log_.size(), 4u);
}

TEST_F(AppointmentListViewTest, SelectingTheTwentyFifthItemWithTenRowsShowsThePageFrom20) {
  std::vector<std::int32_t> ids = AddMany(30);
  Rows(10);
  ASSERT_EQ(view_.RowsPerPage(), 10);
  ASSERT_EQ(view_.SelectItem(15, 4, 2003, ids[24]), 1);
  // Pages start at multiples of the page size: 24 / 10 is 2, and 2 * 10 gives row 20, so the item
  // is not itself on top.
  EXPECT_EQ(CalendarResultList().top, 20);
  EXPECT_EQ(view_.FirstVisibleRow(), 20);
  EXPECT_EQ(view_.SelectedIndex(), 24);
  EXPECT_EQ(view_.SelectById(12345), 0);
}

TEST_F(AppointmentListViewTest, MovingTheSelectionPastThePageScrollsByOneRow) {
  AddMany(12);
  Rows(5);
  view_.SetSelectedIndex(4);  // the last visible row
  // The page moves by one row whatever the step: the selection goes from 4 to 7, the first row
  // from 0 to 1.
  ASSERT_EQ(view_.MoveSelectionDown(3), 1);
  EXPECT_EQ(view_.SelectedIndex(), 7);
  EXPECT_EQ(view_.FirstVisibleRow(), 1);
  ASSERT_EQ(view_.MoveSelectionDown(50), 1);
  EXPECT_EQ(view_.SelectedIndex(), 11) << "kept inside the list";

  view_.SetFirstVisibleRow(3);
  view_.SetSelectedIndex(3);
  ASSERT_EQ(view_.MoveSelectionUp(2), 1);
  EXPECT_EQ(view_.SelectedIndex(), 1);
  EXPECT_EQ(view_.FirstVisibleRow(), 2);
  view_.MoveSelectionUp(9);
  EXPECT_EQ(view_.SelectedIndex(), 0);
}

TEST_F(AppointmentListViewTest, ScrollingStopsWithTheLastItemOnTop) {
  AddMany(4);
  Rows(2);
  // The first row stops at 3, the last of four items, even though the second row of the page is
  // then blank. A scroll returns 1 when it moved at all, and 0 once it is at the end.
  EXPECT_EQ(view_.ScrollDown(10), 1);
  EXPECT_EQ(view_.FirstVisibleRow(), 3);
  EXPECT_EQ(CalendarResultList().top, 3);
  EXPECT_EQ(view_.ScrollDown(1), 0);
  EXPECT_EQ(view_.ScrollUp(2), 1);
  EXPECT_EQ(view_.FirstVisibleRow(), 1);
  EXPECT_EQ(view_.ScrollUp(5), 1);
  EXPECT_EQ(view_.ScrollUp(1), 0);
}

TEST_F(AppointmentListViewTest, AClickSelectsTheRowAndFindsTheLinkSymbol) {
  AppointmentItem linked = Timed(9, 0, 10, 0, "linked");
  linked.linkField = 1;
  Added(linked);
  Added(Timed(10, 0, 11, 0, "plain"));
  Rows(5);

  AppointmentItem hit;
  // The symbol takes the x values strictly between 379 and 398, and the lines down to 16 below the
  // row's top. An appointment without links has no such area, so the same place counts as plain
  // row.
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
  EXPECT_EQ(view_.SelectedIndex(), -1) << "probing selects nothing";
  EXPECT_TRUE(log_.empty());

  ASSERT_EQ(HitAt(kLeft + 5, Row(1).top + 5, &hit), kHitRow);
  EXPECT_STREQ(hit.text, "plain");
  EXPECT_EQ(view_.SelectedIndex(), 1);
  RowRect mark = Row(1);
  // A click marks the row only 2 pixels wider on the left, unlike the wide mark of DrawItems.
  mark.left -= 2;
  EXPECT_EQ(view_.SelectionRect(), mark);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0].flag, kRowNormal);

  log_.clear();
  HitAt(kLeft + 5, Row(0).top + 5, &hit);
  // In this path kRowSelected is the call that takes the old mark away, so it must come first and
  // use the old rectangle.
  ASSERT_EQ(log_.size(), 2u) << "the old mark removed, the new one drawn";
  EXPECT_EQ(log_[0].flag, kRowSelected);
  EXPECT_EQ(log_[0].rect, mark);
  EXPECT_EQ(log_[1].flag, kRowNormal);

  log_.clear();
  // Called on a marked row, this removes the mark and drops the selection with it.
  view_.DrawSelectedItem(&log_, Record);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0].flag, kRowSelected);
  EXPECT_EQ(view_.SelectedIndex(), -1);
  EXPECT_EQ(view_.SelectionRect(), kNoRect);
}

TEST_F(AppointmentListViewTest, SelectingAnItemShowsItsPage) {
  SetAppointmentRowHeight(20);
  view_.SetViewHeight(0, 3 * 20);  // three rows
  for (int hour = 8; hour < 16; ++hour) Added(Timed(hour, 0, hour, 30, "slot"));
  AppointmentItem sixth;
  ASSERT_EQ(list_.GetItemAt(&sixth, 5), 1);
  // Leaving the day first makes SelectItem load the 15th again by itself.
  ASSERT_EQ(list_.SetDate(2003, 4, 16), 1);

  ASSERT_EQ(view_.SelectItem(15, 4, 2003, sixth.uniqueId), 1);
  EXPECT_EQ(list_.Day(), 15);
  EXPECT_EQ(view_.SelectedIndex(), 5);
  // With three rows to a page, index 5 is on the page from 5 / 3 * 3 = 3; EndRow is one past its
  // last row.
  EXPECT_EQ(view_.FirstVisibleRow(), 3);
  EXPECT_EQ(view_.EndRow(), 6);
  AppointmentItem selected;
  ASSERT_EQ(view_.GetSelectedItem(&selected), 1);
  EXPECT_EQ(+selected.uniqueId, +sixth.uniqueId);
  EXPECT_EQ(view_.SelectItem(15, 4, 2003, 9999), 0);
  // April has no 31st, so the call fails even with a known id.
  EXPECT_EQ(view_.SelectItem(31, 4, 2003, sixth.uniqueId), 0);
}

TEST_F(AppointmentListViewTest, AddingAndRemovingScrollToThePlaceOfTheChange) {
  SetAppointmentRowHeight(20);
  view_.SetViewHeight(0, 2 * 20);  // two rows
  for (int hour = 8; hour < 13; ++hour) Added(Timed(hour, 0, hour, 30, "slot"));
  EXPECT_EQ(view_.FirstVisibleRow(), 4) << "12:00 is row 4, on the page from row 4";
  AppointmentItem nine = Added(Timed(9, 10, 9, 20, "short"));
  EXPECT_EQ(view_.FirstVisibleRow(), 2) << "9:10 is row 2";

  AppointmentItem eight;
  ASSERT_EQ(list_.GetItemAt(&eight, 0), 1);
  // Without 8:00 the rows are 9:00, 9:10, 10:00, 11:00 and 12:00, so the last two-row page starts
  // at row 4.
  ASSERT_EQ(list_.RemoveItem(eight), 1);
  EXPECT_EQ(view_.FirstVisibleRow(), 4) << "no later minute in the 8 o'clock hour: last page";
  ASSERT_EQ(list_.GetItemAt(&eight, 0), 1);  // 9:00
  ASSERT_EQ(list_.RemoveItem(eight), 1);
  EXPECT_EQ(view_.FirstVisibleRow(), 0) << "9:10 follows in the same hour, on row 0";
  (void)nine;
}

TEST_F(AppointmentListViewTest, ViewsOfOneListKeepTheirOwnPagesAndSelection) {
  AppointmentListView other(list_, false);
  Rows(2);
  other.SetViewHeight(kTop, kTop + 5 * kRowHeight);
  std::vector<std::int32_t> ids = AddMany(6);
  // Row 5 is on the page from 4 with two rows, and on the page from 5 with five.
  EXPECT_EQ(view_.FirstVisibleRow(), 4) << "the last one stored is on row 5";
  EXPECT_EQ(other.FirstVisibleRow(), 5);
  ASSERT_EQ(other.SelectById(ids[1]), 1);
  EXPECT_EQ(other.SelectedIndex(), 1);
  EXPECT_EQ(view_.SelectedIndex(), -1);
  EXPECT_EQ(CalendarResultList().top, 4) << "only the calendar's view moves the table";
  ASSERT_EQ(list_.SetDate(2003, 4, 16), 1);
  EXPECT_EQ(other.SelectedIndex(), -1) << "another day drops the selection";
  EXPECT_EQ(other.FirstVisibleRow(), 0);
}

}  // namespace
