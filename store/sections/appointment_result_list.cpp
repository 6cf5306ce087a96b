/*
 * Turns the day list's state into rows on screen: which rows fit, where each lies, which one is
 * marked and what a point hits. Only the row height is held here; the first visible row, the
 * selection and the mark rectangle live in the CalendarDayList, the mirrored entries in the
 * calendar result list. Drawing and clicking store the mark rectangle, and the next click or
 * deselection hands it back to the selection painter, so it has to match what was painted last.
 */
#include "store/sections/appointment_result_list.h"

#include <algorithm>

#include "store/engine/result_tables.h"

namespace CalendarStore {
namespace {

int g_rowHeight = 20;

// A selected row is marked wider than the row: 18 pixels to the left and 10 to the right when
// drawn, 2 to the left when set by a click.
constexpr int kDrawnMarkLeft = 18;
constexpr int kDrawnMarkRight = 10;
constexpr int kClickedMarkLeft = 2;
// The link symbol at the right end of a row.
constexpr int kLinkZoneLeft = 31;
constexpr int kLinkZoneRight = 12;
constexpr int kLinkZoneHeight = 16;

// With a row height of 20, top 100 and first visible row 5, row 7 spans 140 to 160. The bottom of
// a row is also the top of the next.
RowRect RowRectAt(const CalendarDayList& list, int row, int left, int top, int right) {
  int rowTop = top + (row - list.FirstVisibleRow()) * g_rowHeight;
  return RowRect{left, rowTop, right, rowTop + g_rowHeight};
}

bool IsVisibleRow(const CalendarDayList& list, int row) {
  int top = list.FirstVisibleRow();
  return row >= top && row < top + list.RowsPerPage() && row >= 0 && row < list.Count();
}

AppointmentItem ItemAt(CalendarDayList& list, int row) {
  AppointmentItem item = MakeEmptyItem(0);
  list.GetItemAt(&item, row);
  return item;
}

}  // namespace

void SetAppointmentRowHeight(int pixels) {
  // A height of 0 would collapse all rows onto one line, so 1 is the floor.
  g_rowHeight = std::max(pixels, 1);
}

int GetAppointmentRowHeight() {
  return g_rowHeight;
}

int BuildResultList(CalendarDayList& list) {
  if (!list.ResultListMode()) return 0;
  ResultList& results = CalendarResultList();
  // Items beyond the table's capacity are not mirrored, so SelectResultById cannot find them.
  int count = std::min(list.Count(), static_cast<int>(results.capacity));
  for (int i = 0; i < count; ++i) {
    AppointmentItem item;
    list.GetItemAt(&item, i);
    results.entries[i].id = item.uniqueId;
    results.entries[i].position = item.recordPosition;
  }
  results.count = count;
  results.top = 0;
  results.selected = -1;
  RepaintResultList(results);
  return count;
}

void SetResultTop(int top) {
  CalendarResultList().top = top;
}

int SelectResultById(CalendarDayList& list, std::int32_t uniqueId) {
  if (!list.ResultListMode()) return 0;
  ResultList& results = CalendarResultList();
  for (int row = 0; row < results.count; ++row) {
    if (results.entries[row].id != uniqueId) continue;
    // Rounds down to the start of a page: with 10 rows per page, row 23 gives first row 20.
    list.SetFirstVisibleRow(row / list.RowsPerPage() * list.RowsPerPage());
    list.SetSelectedIndex(row);
    RepaintResultList(results);
    return 1;
  }
  return 0;
}

int MoveSelectionDown(CalendarDayList& list, int n) {
  if (!list.ResultListMode()) return -1;
  // On an empty list the upper bound of the clamp below would be -1, under its lower bound, which
  // std::clamp does not allow.
  if (list.Count() == 0) return 1;
  int selected = std::clamp(list.SelectedIndex() + n, 0, list.Count() - 1);
  list.SetSelectedIndex(selected);
  // With first row 5 and 10 rows per page, row 14 is the last visible one, so moving to 15 makes
  // the first row 6.
  if (selected > list.FirstVisibleRow() + list.RowsPerPage() - 1) {
    list.SetFirstVisibleRow(list.FirstVisibleRow() + 1);
    RepaintResultList(CalendarResultList());
  }
  return 1;
}

int MoveSelectionUp(CalendarDayList& list, int n) {
  if (!list.ResultListMode()) return -1;
  if (list.Count() == 0) return 1;
  int selected = std::max(list.SelectedIndex() - n, 0);
  list.SetSelectedIndex(selected);
  if (selected < list.FirstVisibleRow()) {
    list.SetFirstVisibleRow(list.FirstVisibleRow() - 1);
    RepaintResultList(CalendarResultList());
  }
  return 1;
}

int ScrollResultsDown(CalendarDayList& list, int n) {
  if (!list.ResultListMode()) return 0;
  int top = list.FirstVisibleRow();
  for (int i = 0; i < n && top < list.Count() - 1; ++i) ++top;
  if (top == list.FirstVisibleRow()) return 0;
  list.SetFirstVisibleRow(top);
  return 1;
}

int ScrollResultsUp(CalendarDayList& list, int n) {
  if (!list.ResultListMode()) return 0;
  int top = list.FirstVisibleRow();
  for (int i = 0; i < n && top > 0; ++i) --top;
  if (top == list.FirstVisibleRow()) return 0;
  list.SetFirstVisibleRow(top);
  return 1;
}

int DrawResultRows(CalendarDayList& list, void* context, int left, int top, int right,
                   AppointmentRowPainter row, AppointmentRowPainter selection) {
  int first = list.FirstVisibleRow();
  int drawn = 0;
  for (int r = first; IsVisibleRow(list, r); ++r, ++drawn) {
    RowRect rect = RowRectAt(list, r, left, top, right);
    // With left 40 and right 300 the mark reaches from 22 to 310. It is stored because the
    // selection painter gets it only after all rows are painted.
    if (r == list.SelectedIndex())
      list.SetSelectionRect(
          RowRect{rect.left - kDrawnMarkLeft, rect.top, rect.right + kDrawnMarkRight, rect.bottom});
    if (row) row(context, rect, ItemAt(list, r), kRowNormal);
  }
  // With no row to show, the row painter still gets one placeholder, told apart by its record
  // position and state.
  if (drawn == 0 && row) {
    AppointmentItem empty = MakeEmptyItem(0);
    empty.recordPosition = kEmptyDayRowPosition;
    row(context, RowRect{left, top, right, top + g_rowHeight}, empty, kRowEmptyDay);
  }
  // The painter gets kRowSelected for a mark that is given up and kRowNormal for one that is set,
  // as in HitTestResultRow; a redraw does both in turn on the same rectangle.
  if (IsVisibleRow(list, list.SelectedIndex()) && selection) {
    AppointmentItem item = ItemAt(list, list.SelectedIndex());
    selection(context, list.SelectionRect(), item, kRowSelected);
    selection(context, list.SelectionRect(), item, kRowNormal);
  }
  return 4;
}

int HitTestResultRow(CalendarDayList& list, void* context, AppointmentItem* item, int left, int top,
                     int right, int x, int y, RowRect* rect, AppointmentRowPainter selection,
                     bool noSelect) {
  int hit = -1;
  RowRect hitRect = kNoRect;
  for (int r = list.FirstVisibleRow(); IsVisibleRow(list, r); ++r) {
    RowRect candidate = RowRectAt(list, r, left, top, right);
    // Edges count as inside, so a point on the line shared by two rows hits the upper one, which
    // is tested first.
    if (x >= candidate.left && x <= candidate.right && y >= candidate.top &&
        y <= candidate.bottom) {
      hit = r;
      hitRect = candidate;
      break;
    }
  }
  // A miss leaves item, rect and the selection as they were.
  if (hit < 0) return kHitNothing;

  AppointmentItem hitItem = ItemAt(list, hit);
  if (!noSelect) {
    // The old mark has to go to the painter before SetSelectionRect replaces its rectangle.
    int old = list.SelectedIndex();
    if (IsVisibleRow(list, old) && selection)
      selection(context, list.SelectionRect(), ItemAt(list, old), kRowSelected);
    RowRect mark = hitRect;
    mark.left -= kClickedMarkLeft;
    list.SetSelectionRect(mark);
    list.SetSelectedIndex(hit);
    if (selection) selection(context, mark, hitItem, kRowNormal);
  }
  *item = hitItem;
  *rect = hitRect;
  // With right 300 the symbol takes x from 270 to 287. On an item without links the same spot
  // counts as a plain row hit.
  bool onLinkSymbol = x > right - kLinkZoneLeft && x < right - kLinkZoneRight && y >= hitRect.top &&
                      y <= hitRect.top + kLinkZoneHeight;
  return onLinkSymbol && hitItem.linkField != kNoLinks ? kHitLinkSymbol : kHitRow;
}

}  // namespace CalendarStore

int CalendarDayList::DrawItems(void* context, int left, int top, int right,
                               AppointmentRowPainter row, AppointmentRowPainter selection) {
  if (ResultListMode())
    CalendarStore::DrawResultRows(*this, context, left, top, right, row, selection);
  return 4;
}

int CalendarDayList::DrawItemRows(void* context, AppointmentItem* item, int left, int top,
                                  int right, int x, int y, RowRect* rect,
                                  AppointmentRowPainter selection, bool noSelect) {
  if (!ResultListMode()) return kHitNothing;
  return CalendarStore::HitTestResultRow(*this, context, item, left, top, right, x, y, rect,
                                         selection, noSelect);
}

// Gives up the selection: the painter gets the stored rectangle with an empty item, so it cannot
// rely on the item's data, and only then are index and rectangle cleared.
void CalendarDayList::DrawSelectedItem(void* context, AppointmentRowPainter selection) {
  if (!ResultListMode()) return;
  if (SelectedIndex() >= 0 && selection)
    selection(context, SelectionRect(), MakeEmptyItem(0), kRowSelected);
  SetSelectedIndex(-1);
  SetSelectionRect(kNoRect);
}
