/*
 * Keeps the page, the selection and the hit testing of a day list shown as rows of equal height,
 * and leaves the painting to callbacks. Row numbers are indexes into the list, and the page starts
 * at firstVisible_. The view observes its list, whose changes reset the page or the selection
 * through DayListChanged. DrawItems and HitTest remember the rectangle of the selection mark,
 * which later calls use to repaint it. Selecting by id or by moving sets only the row, so
 * DrawItems has to run before the mark's rectangle is right.
 */
#include "calendar/appointment_list_view.h"

#include <algorithm>

#include "shell/common/result_tables.h"

namespace {

constexpr int kDefaultRowHeight = 20;
// Shared by all views. A new height changes the rows per page only at the next SetViewHeight.
int g_rowHeight = kDefaultRowHeight;

// A selected row is marked wider than the row: 18 pixels to the left and 10 to the right when
// drawn, 2 to the left when set by a click.
constexpr int kDrawnMarkLeft = 18;
constexpr int kDrawnMarkRight = 10;
constexpr int kClickedMarkLeft = 2;
// The link symbol at the right end of a row.
constexpr int kLinkZoneLeft = 31;
constexpr int kLinkZoneRight = 12;
constexpr int kLinkZoneHeight = 16;

}  // namespace

void SetAppointmentRowHeight(int pixels) {
  // At least 1, because SetViewHeight divides by it.
  g_rowHeight = std::max(pixels, 1);
}

int GetAppointmentRowHeight() {
  return g_rowHeight;
}

void ResetAppointmentRowHeightForTests() {
  g_rowHeight = kDefaultRowHeight;
}

AppointmentListView::AppointmentListView(CalendarDayList& list, bool mirrorResults)
    : list_(list), mirrorResults_(mirrorResults) {
  // The list holds a pointer to this view until the destructor removes it, and the view holds a
  // reference to the list, so the list must outlive the view.
  list_.AddObserver(this);
}

AppointmentListView::~AppointmentListView() {
  list_.RemoveObserver(this);
}

// Loading goes back to the first row but keeps the selection; a new date or an edited row clears
// it. Storing or removing a row only turns to the page of that row.
void AppointmentListView::DayListChanged(CalendarDayList&, DayListChange change, int row) {
  switch (change) {
    case DayListChange::kLoaded:
      firstVisible_ = 0;
      endRow_ = std::min(rowsPerPage_, list_.Count());
      if (mirrorResults_) MirrorRows();
      break;
    case DayListChange::kDateSet:
      selected_ = -1;
      selectionRect_ = kNoRect;
      break;
    case DayListChange::kRowEdited:
      selected_ = -1;
      selectionRect_ = kNoRect;
      ShowPageOf(row);
      break;
    case DayListChange::kRowStored:
    case DayListChange::kRowRemoved:
      ShowPageOf(row);
      break;
  }
}

// Copies id and position of each row in list order, so an index in the calendar's result list is
// also a row number here.
void AppointmentListView::MirrorRows() {
  ResultList& results = CalendarResultList();
  RefillItemList(&results, list_.Count(), [&](int i, ResultListEntry* entry) {
    AppointmentItem item;
    list_.GetItemAt(&item, i);
    entry->id = item.uniqueId;
    entry->position = item.recordPosition;
    return true;
  });
}

int AppointmentListView::SetViewHeight(int top, int bottom) {
  // A partly visible row does not count: 110 pixels at 20 a row give 5. The minimum of 1 protects
  // the division in ShowPageOf.
  rowsPerPage_ = std::max((bottom - top) / g_rowHeight, 1);
  SetFirstVisibleRow(0);
  return rowsPerPage_;
}

void AppointmentListView::SetFirstVisibleRow(int row) {
  firstVisible_ = std::max(row, 0);
  endRow_ = std::min(firstVisible_ + rowsPerPage_, list_.Count());
  if (mirrorResults_) CalendarResultList().top = firstVisible_;
}

void AppointmentListView::ShowPageOf(int row) {
  // A negative row stands for the last one, or for row 0 in an empty list.
  if (row < 0) row = std::max(list_.Count() - 1, 0);
  // Pages start at multiples of the page size: with 10 rows a page, row 27 shows the page from row
  // 20.
  SetFirstVisibleRow(row / rowsPerPage_ * rowsPerPage_);
}

int AppointmentListView::SelectItem(int day, int month, int year, std::int32_t uniqueId) {
  if (list_.SetDate(year, month, day) != 1) return 0;
  return SelectById(uniqueId);
}

int AppointmentListView::SelectById(std::int32_t uniqueId) {
  AppointmentItem item;
  for (int row = 0; row < list_.Count(); ++row) {
    // A row without a stored position is passed over even if its id matches. When nothing matches,
    // the previous selection stays.
    if (list_.GetItemAt(&item, row) != 1 || item.uniqueId != uniqueId ||
        item.recordPosition == kNoRecordPosition) {
      continue;
    }
    ShowPageOf(row);
    selected_ = row;
    return 1;
  }
  return 0;
}

int AppointmentListView::GetSelectedItem(AppointmentItem* item) {
  return selected_ < 0 ? 0 : list_.GetItemAt(item, selected_);
}

int AppointmentListView::MoveSelectionDown(int n) {
  // The clamp below needs this: with no rows its upper bound would be -1, below the lower one,
  // which is undefined.
  if (list_.Count() == 0) return 1;
  // With nothing selected (-1), moving down by 1 selects row 0.
  selected_ = std::clamp(selected_ + n, 0, list_.Count() - 1);
  if (selected_ > firstVisible_ + rowsPerPage_ - 1) {
    SetFirstVisibleRow(firstVisible_ + 1);
  }
  return 1;
}

int AppointmentListView::MoveSelectionUp(int n) {
  if (list_.Count() == 0) return 1;
  selected_ = std::max(selected_ - n, 0);
  if (selected_ < firstVisible_) {
    SetFirstVisibleRow(firstVisible_ - 1);
  }
  return 1;
}

int AppointmentListView::ScrollDown(int n) {
  int top = firstVisible_;
  // The last row may become the top one: with 12 rows, scrolling 5 down from row 9 stops at row
  // 11. A result of 0 means that nothing moved.
  for (int i = 0; i < n && top < list_.Count() - 1; ++i) ++top;
  if (top == firstVisible_) return 0;
  SetFirstVisibleRow(top);
  return 1;
}

int AppointmentListView::ScrollUp(int n) {
  int top = firstVisible_;
  for (int i = 0; i < n && top > 0; ++i) --top;
  if (top == firstVisible_) return 0;
  SetFirstVisibleRow(top);
  return 1;
}

RowRect AppointmentListView::RowRectAt(int row, int left, int top, int right) const {
  int rowTop = top + (row - firstVisible_) * g_rowHeight;
  return RowRect{left, rowTop, right, rowTop + g_rowHeight};
}

// Tests against the list's current count, not endRow_. It also rejects -1, so callers can pass
// selected_ without checking it.
bool AppointmentListView::IsVisibleRow(int row) const {
  return row >= firstVisible_ && row < firstVisible_ + rowsPerPage_ && row >= 0 &&
         row < list_.Count();
}

AppointmentItem AppointmentListView::ItemAt(int row) {
  // Filled in first, so that the painters get a defined item even if the read fails.
  AppointmentItem item = MakeEmptyItem(0);
  list_.GetItemAt(&item, row);
  return item;
}

int AppointmentListView::DrawItems(void* context, int left, int top, int right,
                                   AppointmentRowPainter row, AppointmentRowPainter selection) {
  int drawn = 0;
  for (int r = firstVisible_; IsVisibleRow(r); ++r, ++drawn) {
    RowRect rect = RowRectAt(r, left, top, right);
    if (r == selected_) {
      selectionRect_ =
          RowRect{rect.left - kDrawnMarkLeft, rect.top, rect.right + kDrawnMarkRight, rect.bottom};
    }
    if (row) row(context, rect, ItemAt(r), kRowNormal);
  }
  // An empty day, or a page beyond the last row, still gets one row, marked by its special
  // position so that the painter can tell it from an appointment.
  if (drawn == 0 && row) {
    AppointmentItem empty = MakeEmptyItem(0);
    empty.recordPosition = kEmptyDayRowPosition;
    row(context, RowRect{left, top, right, top + g_rowHeight}, empty, kRowEmptyDay);
  }
  // The mark is painted after all the rows so that they do not cover it.
  if (IsVisibleRow(selected_) && selection) {
    AppointmentItem item = ItemAt(selected_);
    selection(context, selectionRect_, item, kRowSelected);
    selection(context, selectionRect_, item, kRowNormal);
  }
  return 4;
}

int AppointmentListView::HitTest(void* context, AppointmentItem* item, int left, int top, int right,
                                 int x, int y, RowRect* rect, AppointmentRowPainter selection,
                                 bool noSelect) {
  int hit = -1;
  RowRect hitRect = kNoRect;
  for (int r = firstVisible_; IsVisibleRow(r); ++r) {
    RowRect candidate = RowRectAt(r, left, top, right);
    // All edges count as inside, so neighbouring rows share a border line. The first match wins:
    // with rows at 100 to 120 and 120 to 140, y = 120 hits the upper one.
    if (x >= candidate.left && x <= candidate.right && y >= candidate.top &&
        y <= candidate.bottom) {
      hit = r;
      hitRect = candidate;
      break;
    }
  }
  // A miss leaves the selection, item and rect as they were.
  if (hit < 0) return kHitNothing;

  AppointmentItem hitItem = ItemAt(hit);
  if (!noSelect) {
    // The old mark has to be repainted before its rectangle and row are overwritten below.
    if (IsVisibleRow(selected_) && selection) {
      selection(context, selectionRect_, ItemAt(selected_), kRowSelected);
    }
    RowRect mark = hitRect;
    mark.left -= kClickedMarkLeft;
    selectionRect_ = mark;
    selected_ = hit;
    if (selection) selection(context, mark, hitItem, kRowNormal);
  }
  *item = hitItem;
  *rect = hitRect;
  // With right at 300 the symbol covers x from 270 to 287, at the top of the row. A click there
  // counts as a plain row hit when the appointment has no links.
  bool onLinkSymbol = x > right - kLinkZoneLeft && x < right - kLinkZoneRight && y >= hitRect.top &&
                      y <= hitRect.top + kLinkZoneHeight;
  return onLinkSymbol && hitItem.linkField != kNoLinks ? kHitLinkSymbol : kHitRow;
}

// Also ends the selection. The painter receives the old mark's rectangle but an empty item, so it
// cannot draw the appointment from it.
void AppointmentListView::DrawSelectedItem(void* context, AppointmentRowPainter selection) {
  if (selected_ >= 0 && selection) {
    selection(context, selectionRect_, MakeEmptyItem(0), kRowSelected);
  }
  selected_ = -1;
  selectionRect_ = kNoRect;
}

// Created on the first call and shared from then on. It is bound to the calendar's global list and
// mirrors its rows into the result list.
AppointmentListView& CalendarListView() {
  static AppointmentListView view(CalendarRecordSet(), true);
  return view;
}
