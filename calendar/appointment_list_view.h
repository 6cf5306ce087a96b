// The calendar's day view as a list model over a day list of the store: which of its rows are
// on the page, which row is selected, where each row is drawn and what a point hits. It watches
// the list (DayListObserver): a reload starts at the top, a stored, edited or removed
// appointment brings its page up. The view of the calendar (CalendarListView) also mirrors the
// rows into the calendar result list (entry i is row i, with the list's first shown row). The
// window only paints what the painters are handed.
//
// Row r (top <= r < top + rows per page, r < count) spans, for the list's left, top and right,
// the rectangle from left to right and from top + (r - top) * row height one row height down.
#pragma once

#include <cstdint>

#include "store/sections/appointment_day_list.h"
#include "store/sections/row_rect.h"

// How the day view draws one row: 1 a normal row, 2 the selected row (or removing the
// selection mark), 0 the row that stands for an empty day (its item's record position is -10).
constexpr int kRowEmptyDay = 0;
constexpr int kRowNormal = 1;
constexpr int kRowSelected = 2;
using AppointmentRowPainter = void (*)(void* context, const RowRect& rect,
                                       const AppointmentItem& item, int flag);
// What a point of the day view hits.
constexpr int kHitNothing = -1;
constexpr int kHitRow = 2;
constexpr int kHitLinkSymbol = 3;

// The row height of the calendar's list views in pixels (at least 1; 20 until set).
void SetAppointmentRowHeight(int pixels);
int GetAppointmentRowHeight();
// Back to the row height of a new run.
void ResetAppointmentRowHeightForTests();

// Results: 1 when done, 0 when there was nothing to do; DrawItems answers 4 and HitTest what
// the point hit, as the window procedures expect.
class AppointmentListView : public DayListObserver {
 public:
  // Watches the list until destroyed; mirrorResults keeps the calendar result list in step.
  AppointmentListView(CalendarDayList& list, bool mirrorResults);
  ~AppointmentListView() override;
  AppointmentListView(const AppointmentListView&) = delete;
  AppointmentListView& operator=(const AppointmentListView&) = delete;

  void DayListChanged(CalendarDayList& list, DayListChange change, int row) override;

  // The rows that fit between top and bottom (at least 1), scrolled to the top; the window
  // does not call this while it is minimised.
  int SetViewHeight(int top, int bottom);
  // Moves the list to the date and selects the appointment with that id, showing the page
  // (of rows-per-page rows from row 0) that holds it; 1, or 0 when the date is bad or the day
  // does not hold the id.
  int SelectItem(int day, int month, int year, std::int32_t uniqueId);
  // Selects the first row with that id and shows its page; 1, or 0 when not found.
  int SelectById(std::int32_t uniqueId);
  // 1 and the selected row's item, or 0 when none is selected.
  int GetSelectedItem(AppointmentItem* item);
  void ClearSelection() { selected_ = -1; }
  void SetSelectedIndex(int row) { selected_ = row; }
  // Moves the selection by n rows within the list; past the last visible row (or above the
  // first) the list scrolls by one row. 1.
  int MoveSelectionDown(int n);
  int MoveSelectionUp(int n);
  // Moves the first shown row by up to n rows (down: never past the last row); 1 when it moved,
  // else 0.
  int ScrollDown(int n);
  int ScrollUp(int n);

  // Draws the visible rows through the painters (the empty-day row when there are none); 4.
  int DrawItems(void* context, int left, int top, int right, AppointmentRowPainter row,
                AppointmentRowPainter selection);
  // What the point hits (kHitNothing, kHitRow, kHitLinkSymbol); a hit row is selected unless
  // noSelect is set, and its item and rectangle are copied out.
  int HitTest(void* context, AppointmentItem* item, int left, int top, int right, int x, int y,
              RowRect* rect, AppointmentRowPainter selection, bool noSelect);
  // Removes the selection mark of the selected row through the painter and clears the
  // selection.
  void DrawSelectedItem(void* context, AppointmentRowPainter selection);

  int SelectedIndex() const { return selected_; }
  int FirstVisibleRow() const { return firstVisible_; }
  int EndRow() const { return endRow_; }
  int RowsPerPage() const { return rowsPerPage_; }
  const RowRect& SelectionRect() const { return selectionRect_; }
  // Sets the first visible row (and, mirrored, the result list's top) and the end row.
  void SetFirstVisibleRow(int row);

 private:
  // Shows the page that holds the row (the last page for -1).
  void ShowPageOf(int row);
  // Copies {unique id, record position} of every row into the calendar result list, top 0 and
  // nothing selected there, and repaints it.
  void MirrorRows();
  bool IsVisibleRow(int row) const;
  RowRect RowRectAt(int row, int left, int top, int right) const;
  AppointmentItem ItemAt(int row);

  CalendarDayList& list_;
  bool mirrorResults_;
  RowRect selectionRect_ = kNoRect;
  int firstVisible_ = 0;
  int endRow_ = 0;
  int rowsPerPage_ = 1;
  int selected_ = -1;
};

// The view of the calendar's global day list (CalendarRecordSet), mirrored into the calendar
// result list; made on first use, which the database's open does.
AppointmentListView& CalendarListView();
