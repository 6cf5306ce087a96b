/*
 * Keeps a scroll position, a selection and a page size in step over the loaded items of a store.
 * Drawing and hit testing share one walk over the visible rows, so both agree on where a row lies.
 * That walk, like the selection by id, refreshes the page size from the area it is given; stepping
 * takes no area and relies on the size left by the latest such call. The scroll position lives in
 * the shared result list, the selection in the view.
 */
#include "sections/todo_result_list.h"

#include <algorithm>

namespace {
int g_todoRowHeight = kDefaultTodoRowHeight;
}  // namespace

// The floor of 1 keeps the height usable as the divisor in SetRowsPerPage. A page size already
// computed changes only at the next call that takes an area.
void SetTodoRowHeight(int pixels) {
  g_todoRowHeight = std::max(pixels, 1);
}

int TodoRowHeight() {
  return g_todoRowHeight;
}

// The selection goes before the refill because an old index could name another item after a
// reload. The listener captures this, so the view must outlive it or call Detach.
void TodoResultView::Attach() {
  store_.SetReloadListener([this] {
    selected_ = -1;
    selectedRect_ = kNoRect;
    FillTodoResultList();
  });
}

void TodoResultView::Detach() {
  store_.SetReloadListener(nullptr);
}

int TodoResultView::FillTodoResultList() {
  if (!store_.ResultListFlag()) return 0;
  const int count = RefillItemList(&results_, store_.Count(), [&](int i, ResultListEntry* entry) {
    TodoItem item;
    if (store_.GetTodoItemAt(&item, i) != 1) return false;
    entry->id = item.id;
    entry->position = item.recordPosition;
    return true;
  });
  return count;
}

// Counts whole rows only: 528 pixels at a height of 43 give 12, and a negative height gives 0.
void TodoResultView::SetRowsPerPage(const RowRect& area) {
  rowsPerPage_ = std::max(0, (area.bottom - area.top) / TodoRowHeight());
}

RowRect TodoResultView::RowAt(const RowRect& area, int index) const {
  int top = area.top + (index - results_.top) * TodoRowHeight();
  return RowRect{area.left, top, area.right, top + TodoRowHeight()};
}

// Runs until visit answers false. One item object is refilled for each row, so a visitor that
// needs it later must copy it.
template <typename Visit>
void TodoResultView::ForEachVisibleRow(const RowRect& area, Visit visit) {
  SetRowsPerPage(area);
  TodoItem item;
  for (int index = results_.top; index < results_.top + rowsPerPage_ && index < results_.count;
       ++index) {
    if (store_.GetTodoItemAt(&item, index) != 1 || item.recordPosition == -1) return;
    if (!visit(index, RowAt(area, index), item)) return;
  }
}

int TodoResultView::DrawTodoPage(const RowRect& area, const TodoRowDrawer& row,
                                 const TodoSelectionDrawer& selection) {
  int drawn = 0;
  ForEachVisibleRow(area, [&](int index, const RowRect& rect, const TodoItem& item) {
    ++drawn;
    if (row) row(rect, item);
    if (index == selected_) {
      // Remembered even without a selection drawer, since the mark is later taken off at this
      // rectangle.
      selectedRect_ = rect;
      if (selection) selection(rect, item, kTodoDrawSelected);
    }
    return true;
  });
  // Tests the list as well as drawn: an area too low for one row draws nothing either, but that is
  // no empty list.
  if (drawn == 0 && results_.top == 0 && results_.count == 0 && row) {
    TodoItem placeholder = MakeEmptyTodoItem();
    placeholder.recordPosition = kTodoPlaceholderPosition;
    row(RowRect{area.left, area.top, area.right, area.top + TodoRowHeight()}, placeholder);
  }
  return 4;
}

// A miss returns before item, rect or the selection is touched.
int TodoResultView::SelectTodoAtPoint(TodoItem* item, const RowRect& area, int x, int y,
                                      RowRect* rect, const TodoSelectionDrawer& selection,
                                      bool noSelect) {
  int hit = -1;
  RowRect hitRect = kNoRect;
  TodoItem hitItem;
  ForEachVisibleRow(area, [&](int index, const RowRect& candidate, const TodoItem& candidateItem) {
    if (!candidate.Contains(x, y)) return true;
    hit = index;
    hitRect = candidate;
    hitItem = candidateItem;
    return false;
  });
  if (hit < 0) return kTodoHitNothing;
  if (!noSelect) {
    // Fetched before selected_ changes, because the lookup goes through that index.
    TodoItem old;
    if (selection && GetSelectedTodoItem(&old) == 1)
      selection(selectedRect_, old, kTodoDrawUnselected);
    selected_ = hit;
    selectedRect_ = hitRect;
    if (selection) selection(hitRect, hitItem, kTodoDrawSelected);
  }
  *item = hitItem;
  if (rect) *rect = hitRect;
  // For a row with right edge 604 and top 52, x from 590 and y up to 66 lie in the corner.
  bool inCorner = x > hitRect.right - kTodoLinkCornerSize && y < hitRect.top + kTodoLinkCornerSize;
  return inCorner && hitItem.linkField != -1 ? kTodoHitLinkCorner : kTodoHitRow;
}

// An unknown id leaves nothing selected and the top row where it was.
int TodoResultView::SelectTodoById(std::int32_t id, const RowRect& area) {
  SetRowsPerPage(area);
  selected_ = -1;
  if (rowsPerPage_ == 0) return -1;
  for (int index = 0; index < results_.count; ++index) {
    if (results_.entries[index].id != id) continue;
    // With 12 rows a page, index 30 gives 30 - 6 = 24. The zero check above also guards this
    // division.
    results_.top = index - index % rowsPerPage_;
    selected_ = index;
    return index;
  }
  return -1;
}

int TodoResultView::SelectFirstTodoItem(const RowRect& area) {
  TodoItem item;
  if (GetTodoItemAt(&item, 0) != 1) return -1;
  return SelectTodoById(item.id, area);
}

int TodoResultView::SelectLastTodoItem(const RowRect& area) {
  TodoItem item;
  if (GetTodoItemAt(&item, store_.Count() - 1) != 1) return -1;
  return SelectTodoById(item.id, area);
}

// Counts from the start of the list, not from the top row: 12 rows a page give index 6, or 3 when
// only 4 items are loaded.
int TodoResultView::SelectMiddleTodoItem(const RowRect& area) {
  SetRowsPerPage(area);
  TodoItem item;
  if (store_.Count() == 0 || area.bottom - area.top <= TodoRowHeight()) return -1;
  if (GetTodoItemAt(&item, std::min(rowsPerPage_ / 2, store_.Count() - 1)) != 1) return -1;
  return SelectTodoById(item.id, area);
}

int TodoResultView::ClearTodoSelection() {
  selected_ = -1;
  return 1;
}

// The mark must be drawn before selected_ is reset, since the item is looked up through it.
int TodoResultView::DeselectTodoItem(const TodoSelectionDrawer& selection) {
  TodoItem item;
  bool drew = false;
  if (GetSelectedTodoItem(&item) == 1 && selection) {
    selection(selectedRect_, item, kTodoDrawUnselected);
    drew = true;
  }
  selected_ = -1;
  return drew ? 1 : 0;
}

// With nothing selected, -1 + 1 lands on the first row. With 5 rows a page and top 0, stepping
// from 4 to 5 moves the top to 1.
int TodoResultView::SelectNextTodoResult(int n) {
  if (!store_.ResultListFlag()) return -1;
  if (results_.count == 0) return 1;
  selected_ = std::clamp(selected_ + n, 0, results_.count - 1);
  if (selected_ >= results_.top + rowsPerPage_) {
    ++results_.top;
  }
  return 1;
}

int TodoResultView::SelectPreviousTodoResult(int n) {
  if (!store_.ResultListFlag()) return -1;
  if (results_.count == 0) return 1;
  selected_ = std::clamp(selected_ - n, 0, results_.count - 1);
  if (selected_ < results_.top) {
    --results_.top;
  }
  return 1;
}

// The selection stays put and may leave the page. From top 3 of 5 rows, n = 10 stops at 4.
int TodoResultView::ScrollTodoResultsDown(int n) {
  int top = results_.top;
  for (int i = 0; i < n && results_.top < results_.count - 1; ++i) ++results_.top;
  return results_.top != top ? 1 : 0;
}

int TodoResultView::ScrollTodoResultsUp(int n) {
  int top = results_.top;
  for (int i = 0; i < n && results_.top > 0; ++i) --results_.top;
  return results_.top != top ? 1 : 0;
}

int TodoResultView::GetSelectedTodoItem(TodoItem* item) {
  if (selected_ < 0) return 0;
  return store_.GetTodoItemAt(item, selected_);
}

int TodoResultView::PutSelectedTodoItem(const TodoItem& item) {
  if (selected_ < 0) return 0;
  return store_.PutTodoItemAt(item, selected_);
}

int TodoResultView::GetTodoItemAt(TodoItem* item, int index) {
  return store_.GetTodoItemAt(item, index);
}

TodoResultView& TheTodoResultView() {
  static TodoResultView view(TheTodoStore(), TodoResultList());
  return view;
}
