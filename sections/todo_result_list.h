// The to-do view as a list model over the global to-do store: which loaded items are drawn in
// which row, which row is selected, what a point hits, paging and stepping. The store's rows
// are mirrored into the to-do result list (entry i is loaded item i, with its id and record
// position) after every reload; the window only paints what the drawers are handed.
//
// Rows per page = area height / TodoRowHeight(); visible row k covers the area's width from
// area top + k * row height, one row height down, for the item at index top + k.
#pragma once

#include <cstdint>
#include <functional>

#include "shell/common/result_tables.h"
#include "store/sections/row_rect.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_record.h"
#include "store/sections/todo_store.h"

// The row height of the to-do list in pixels (at least 1). The frame sets 43; the to-do view
// sets 28 or 33 from its display options.
constexpr int kDefaultTodoRowHeight = 43;
void SetTodoRowHeight(int pixels);
int TodoRowHeight();

// States of the selection drawer.
constexpr int kTodoDrawSelected = 1;
constexpr int kTodoDrawUnselected = 2;
// What a point hits.
constexpr int kTodoHitNothing = -1;
constexpr int kTodoHitRow = 2;
constexpr int kTodoHitLinkCorner = 3;
// The link symbol in the top right corner of a row of a linked item.
constexpr int kTodoLinkCornerSize = 15;

// Draws one row: its rectangle and its item (record position kTodoPlaceholderPosition for the
// row that stands for an empty list).
using TodoRowDrawer = std::function<void(const RowRect& rect, const TodoItem& item)>;
// Draws a row selected (kTodoDrawSelected) or takes the selection off it (kTodoDrawUnselected).
using TodoSelectionDrawer =
    std::function<void(const RowRect& rect, const TodoItem& item, int state)>;

class TodoResultView {
 public:
  TodoResultView(TodoStore& store, ResultList& results) : store_(store), results_(results) {}

  // Listens to the store's reloads: each one clears the selection and refills the list.
  void Attach();
  void Detach();

  // Copies {id, record position} of the loaded items into the result list (top 0, nothing
  // selected) and repaints it; the count, or 0 when the store has no result-list flag.
  int FillTodoResultList();

  // Draws the visible rows, the selected one also through the selection drawer; an empty list
  // draws one placeholder row. 4.
  int DrawTodoPage(const RowRect& area, const TodoRowDrawer& row,
                   const TodoSelectionDrawer& selection);
  // kTodoHitLinkCorner, kTodoHitRow or kTodoHitNothing. A hit row becomes the selection unless
  // noSelect; its item and rectangle are copied out.
  int SelectTodoAtPoint(TodoItem* item, const RowRect& area, int x, int y, RowRect* rect,
                        const TodoSelectionDrawer& selection, bool noSelect);
  // Selects the item with that id and shows the page (of rows-per-page rows from index 0) that
  // holds it; the index, or -1 (at once when the area holds no whole row).
  int SelectTodoById(std::int32_t id, const RowRect& area);
  int SelectFirstTodoItem(const RowRect& area);
  int SelectLastTodoItem(const RowRect& area);
  // The item at index rows per page / 2 (at most the last); -1 for an empty list or an area not
  // taller than one row.
  int SelectMiddleTodoItem(const RowRect& area);
  int ClearTodoSelection();
  // Takes the selection mark off the selected row and clears the selection; 1 when it drew.
  int DeselectTodoItem(const TodoSelectionDrawer& selection);
  // Moves the selection by n within the list, scrolling by one row past the page; 1, or -1 for
  // a store without the result-list flag.
  int SelectNextTodoResult(int n);
  int SelectPreviousTodoResult(int n);
  // Moves the top row by up to n (down: never past the last row); 1 when it moved.
  int ScrollTodoResultsDown(int n);
  int ScrollTodoResultsUp(int n);

  // 1 with a copy; 0 when nothing is selected (or no such index).
  int GetSelectedTodoItem(TodoItem* item);
  int PutSelectedTodoItem(const TodoItem& item);
  int GetTodoItemAt(TodoItem* item, int index);

  int SelectedIndex() const { return selected_; }
  const RowRect& SelectedRect() const { return selectedRect_; }
  int TopRow() const { return results_.top; }
  int RowsPerPage() const { return rowsPerPage_; }

 private:
  void SetRowsPerPage(const RowRect& area);
  RowRect RowAt(const RowRect& area, int index) const;
  // The visible indexes: from the top row, within the page and the list, up to an empty slot.
  template <typename Visit>
  void ForEachVisibleRow(const RowRect& area, Visit visit);

  TodoStore& store_;
  ResultList& results_;
  int selected_ = -1;
  RowRect selectedRect_ = kNoRect;
  int rowsPerPage_ = 0;
};

// The to-do view's model over the global store and the to-do result list. OpenAllData attaches
// it before the store opens; CloseAllData clears its selection.
TodoResultView& TheTodoResultView();
