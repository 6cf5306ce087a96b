/*
 * Drives the to-do result list, which mirrors the loaded to-do items and keeps a top row and a
 * selection, without a window. Items go into the store, a reload fills the result list, and the
 * view turns rectangles and points into rows. Drawing goes through callbacks that append to a log,
 * so a test compares rectangles, record positions and states instead of pixels. The view, the
 * store and the result list are shared objects, so the fixture sets the row height before each
 * test and puts it back afterwards.
 */
#include "sections/todo_result_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/engine/safe_flush_setting.h"
#include "store/sections/tests/todo_fixture.h"
#include "store/sections/todo_global.h"

namespace {

// One call of either drawer, in the order the view made it. Rows and selection share the log, so
// the state tells them apart.
struct DrawCall {
  RowRect rect;
  std::int32_t position;
  int state;  // 0 for the row drawer
  // The defaulted comparison covers the rectangle, position and state together, so one EXPECT_EQ
  // checks a whole call.
  bool operator==(const DrawCall&) const = default;
};

constexpr int kRowHeight = 28;
// From 100 to 380, exactly ten rows of 28. Row n of the page starts at 100 + 28 * n.
constexpr RowRect kTenRows{0, 100, 400, 100 + 10 * kRowHeight};

class TodoResultListTest : public TodoTest {
 protected:
  void SetUp() override {
    TodoTest::SetUp();
    // Set after the base fixture is ready; the rectangles expected in the tests are worked out
    // from this height.
    SetTodoRowHeight(kRowHeight);
    TheTodoStore().SetTodoFilterAll(false);
  }
  void TearDown() override {
    SetTodoRowHeight(43);
    TodoTest::TearDown();
  }
  // n items, one a day from 1 April 2003 on (so loaded in the order added); their ids.
  std::vector<std::int32_t> AddMany(int n) {
    // Safe flush is off while the records go in and on again before the reload.
    SetSafeFlush(0);
    std::vector<std::int32_t> ids;
    for (int i = 0; i < n; ++i) {
      // The day is 1 + i, so n has to stay within April's 30 days.
      TodoItem item = MakeTodo({"item", {2003, 4, 1 + i}, {2003, 4, 1 + i}});
      EXPECT_EQ(TheTodoStore().InsertTodoRecord(&item, "item", 5, false), 1);
      // The unary plus yields a plain value, so push_back does not bind a reference to the
      // record's field.
      ids.push_back(+item.id);
    }
    SetSafeFlush(1);
    // Inserting alone is not relied on to update the result list; the tests read it after this
    // reload.
    EXPECT_EQ(TheTodoStore().ReloadTodoList(), 1);
    return ids;
  }
  // The returned callback captures the fixture, so it may be used only while the test object
  // exists.
  TodoRowDrawer RowLog() {
    return [this](const RowRect& rect, const TodoItem& item) {
      log_.push_back({rect, item.recordPosition, 0});
    };
  }
  TodoSelectionDrawer SelectionLog() {
    return [this](const RowRect& rect, const TodoItem& item, int state) {
      log_.push_back({rect, item.recordPosition, state});
    };
  }

  // A reference to the shared view, not a copy: its selection and top row are the ones the store's
  // reload affects.
  TodoResultView& view_ = TheTodoResultView();
  std::vector<DrawCall> log_;
};

TEST_F(TodoResultListTest, AnEmptyListDrawsOnePlaceholderRow) {
  ASSERT_EQ(TheTodoStore().ReloadTodoList(), 1);
  EXPECT_EQ(view_.DrawTodoPage(kTenRows, RowLog(), SelectionLog()), 4);
  ASSERT_EQ(log_.size(), 1u);
  // The placeholder takes the first row, 100 to 100 + 28 = 128, and carries a special position in
  // place of a record's.
  EXPECT_EQ(log_[0], (DrawCall{{0, 100, 400, 128}, kTodoPlaceholderPosition, 0}));
}

TEST_F(TodoResultListTest, TheResultListMirrorsEveryReload) {
  ResultList& results = TodoResultList();
  // The list owns its entries as a new[] array, so the replacement must come from new[] too, and
  // capacity must match its size.
  delete[] results.entries;  // a table smaller than the list grows to hold it
  results.entries = new ResultListEntry[2]();
  results.capacity = 2;
  std::vector<std::int32_t> ids = AddMany(3);
  ASSERT_EQ(results.count, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(+results.entries[i].id, ids[i]);
  ASSERT_EQ(view_.SelectTodoById(ids[1], kTenRows), 1);
  ASSERT_EQ(TheTodoStore().ReloadTodoList(), 1);
  EXPECT_EQ(view_.SelectedIndex(), -1) << "a reload clears the selection";

  // With the flag off, a second view on the same store and results refuses both to fill the list
  // and to step through it.
  store_.SetResultListFlag(false);
  TodoResultView temporary(store_, results);
  EXPECT_EQ(temporary.FillTodoResultList(), 0);
  EXPECT_EQ(temporary.SelectNextTodoResult(1), -1);
}

TEST_F(TodoResultListTest, SelectingByIdShowsItsPage) {
  std::vector<std::int32_t> ids = AddMany(25);
  EXPECT_EQ(view_.SelectTodoById(ids[22], kTenRows), 22);
  // Pages hold ten rows, so item 22 belongs to the page that starts at 20.
  EXPECT_EQ(view_.TopRow(), 20);
  EXPECT_EQ(view_.SelectTodoById(12345, kTenRows), -1);
  // An unknown id does not keep the old selection; it clears it.
  EXPECT_EQ(view_.SelectedIndex(), -1);
  // The rectangle is 10 high and a row needs 28, so there is no page to show the item on.
  EXPECT_EQ(view_.SelectTodoById(ids[0], {0, 100, 400, 110}), -1) << "no whole row";

  EXPECT_EQ(view_.SelectLastTodoItem(kTenRows), 24);
  EXPECT_EQ(view_.SelectNextTodoResult(3), 1);
  EXPECT_EQ(view_.SelectedIndex(), 24) << "the last item stays selected";
  // Half of the ten rows gives item 5, and the top row goes back from the last page to 0.
  EXPECT_EQ(view_.SelectMiddleTodoItem(kTenRows), 5);
  EXPECT_EQ(view_.TopRow(), 0);
  // Room for a single row has no middle, so nothing is selected.
  EXPECT_EQ(view_.SelectMiddleTodoItem({0, 100, 400, 100 + kRowHeight}), -1);
}

TEST_F(TodoResultListTest, SteppingScrollsOneRowPastThePage) {
  AddMany(12);
  ASSERT_EQ(view_.SelectFirstTodoItem(kTenRows), 0);
  // Item 9 is the last row of the page 0 to 9, so the top stays. The next step reaches item 10 and
  // moves the top by one row, not by a page.
  view_.SelectNextTodoResult(9);
  EXPECT_EQ(view_.TopRow(), 0);
  view_.SelectNextTodoResult(1);
  EXPECT_EQ(view_.SelectedIndex(), 10);
  EXPECT_EQ(view_.TopRow(), 1);
  // Going back 10 from item 10 lands above the top row 1, so the view scrolls up to 0.
  view_.SelectPreviousTodoResult(10);
  EXPECT_EQ(view_.SelectedIndex(), 0);
  EXPECT_EQ(view_.TopRow(), 0);
  view_.SelectPreviousTodoResult(1);
  EXPECT_EQ(view_.SelectedIndex(), 0);
}

TEST_F(TodoResultListTest, ScrollingStopsAtTheEnds) {
  AddMany(3);
  ResultList& results = TodoResultList();
  // Set directly so that both ends are within reach: down 5 from row 1 stops at 2, the last of
  // three items, and up 5 stops at 0. A scroll that moves less than asked still reports 1; one
  // that cannot move reports 0.
  results.top = 1;
  EXPECT_EQ(view_.ScrollTodoResultsDown(5), 1);
  EXPECT_EQ(view_.TopRow(), 2);
  EXPECT_EQ(view_.ScrollTodoResultsDown(1), 0);
  EXPECT_EQ(view_.ScrollTodoResultsUp(5), 1);
  EXPECT_EQ(view_.TopRow(), 0);
  EXPECT_EQ(view_.ScrollTodoResultsUp(1), 0);
}

TEST_F(TodoResultListTest, ThePageDrawsVisibleRowsAndTheSelection) {
  AddMany(12);
  ASSERT_EQ(view_.SelectTodoById(TodoResultList().entries[11].id, kTenRows), 11);
  EXPECT_EQ(view_.TopRow(), 10);
  view_.DrawTodoPage(kTenRows, RowLog(), SelectionLog());
  // Item 11 shows its page from row 10 on, and the list ends at 11, so two rows are drawn and then
  // the selection over the second one.
  ASSERT_EQ(log_.size(), 3u) << "rows 10 and 11, and the selection";
  // The second row of the page: 100 + 28 = 128 to 156.
  RowRect second{0, 128, 400, 156};
  EXPECT_EQ(log_[1].rect, second);
  EXPECT_EQ(log_[2], (DrawCall{second, TodoResultList().entries[11].position, kTodoDrawSelected}));
  EXPECT_EQ(view_.SelectedRect(), second);

  log_.clear();
  // Deselecting draws the row once more in its unselected state. A second call finds no selection
  // and draws nothing.
  EXPECT_EQ(view_.DeselectTodoItem(SelectionLog()), 1);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0].state, kTodoDrawUnselected);
  EXPECT_EQ(view_.DeselectTodoItem(SelectionLog()), 0);
}

TEST_F(TodoResultListTest, TheLinkCornerAnswersOnlyForLinkedItems) {
  struct Case {
    std::int32_t linkField;
    int x, y;
    int hit;
  };
  // A point 10 pixels left of the right edge and 5 below the top of the second row.
  const Case cases[] = {{2, 390, 133, kTodoHitLinkCorner},
                        {-1, 390, 133, kTodoHitRow},
                        {2, 380, 133, kTodoHitRow},
                        {2, 390, 145, kTodoHitRow},
                        {2, 390, 100 + 3 * kRowHeight, kTodoHitNothing}};
  AddMany(2);
  for (const Case& c : cases) {
    TodoItem item;
    ASSERT_EQ(TheTodoStore().GetTodoItemAt(&item, 1), 1);
    item.linkField = c.linkField;
    // The changed link field goes back into the store as well, so the hit test meets the same
    // value there as in the item passed to it.
    ASSERT_EQ(TheTodoStore().PutTodoItemAt(item, 1), 1);
    RowRect rect;
    EXPECT_EQ(view_.SelectTodoAtPoint(&item, kTenRows, c.x, c.y, &rect, SelectionLog(), false),
              c.hit)
        << c.linkField << " " << c.x << "," << c.y;
    if (c.hit != kTodoHitNothing) {
      EXPECT_EQ(view_.SelectedIndex(), 1);
      EXPECT_EQ(rect, (RowRect{0, 128, 400, 156}));
    }
  }
}

}  // namespace
