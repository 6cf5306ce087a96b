/*
 * Lays data records out as single rows down a rectangle until it is full. A style constant gives a
 * list its row count, side edges, font factor and the parts shown; FillListRows turns it into row
 * geometry, hands the group of each row that fits to the page and reports the first and last row's
 * dates. The placed marks in the shared data carry the progress from page to page, so a call
 * resumes at the first unplaced record.
 */
#include "report/layouts/list_rows.h"

#include <memory>

#include "report/shell/rect_grid.h"

constexpr const char kRowDatePicture[] = "MM-dd-yyyy";

const ListRowStyle kAnniversary5Rows = {45, 0.01, 1.0, 0.9, kShowStart | kShowEnd, kRowDatePicture};
const ListRowStyle kCalendar12Rows = {
    45, 0.01, 1.0, 0.9, kShowStart | kShowEnd | kShowDate, kRowDatePicture};
const ListRowStyle kToDo7Rows = {50, 0.01, 1.0, 0.9, kShowStart | kShowEnd, kRowDatePicture};
const ListRowStyle kAnniversary4Rows = {45, 0.01, 1.0, 0.9, kShowStart | kShowEnd, kRowDatePicture};
const ListRowStyle kPlanner1Rows = {60, 0.01, 1.0, 0.9, kShowStart | kShowEnd, kRowDatePicture};
const ListRowStyle kToDo6Rows = {60, 0.01, 1.0, 0.9, kShowStart, kRowDatePicture};
const ListRowStyle kAnniversary1Rows = {33, 0.13, 0.96, 0.8, kShowStart, kRowDatePicture};
const ListRowStyle kToDo2Rows = {33, 0.13, 0.96, 0.7, kShowStart, kRowDatePicture};
const ListRowStyle kToDo1Rows = {50, 0.16, 0.94, 0.9, kShowStart, kRowDatePicture};
const ListRowStyle kCalendar11Rows = {60,        0.01, 1.0, 0.9, kShowStart | kShowEnd | kShowDate,
                                      "MM.dd.yy"};

int FillListRows(const ListRowStyle& style, CDataFile& data, CPage& page, PageCanvas* measure,
                 const PageRect& rect, RowDates& dates, bool (*accept)(const CDataCalendarTpl&),
                 int firstRow) {
  // Whole units only: 1000 / 45 gives 22, and 45 rows end at 990; 1000 / 60 gives 16, and 62 rows
  // fit.
  int height = (rect.bottom - rect.top) / style.rowsPerRect;
  CMRect area(rect);
  int top = rect.top + firstRow * height;
  PageRect row{area.MapPoint(style.x0, 0).x, top, area.MapPoint(style.x1, 0).x, top + height};
  int fontHeight = TruncateToUnit(height * style.fontFactor);
  int placed = 0;
  bool first = true;
  for (std::size_t i = data.FirstUnplacedIndex(); i < data.Records.size(); ++i) {
    CDataCalendarTpl* record = data.Records[i].get();
    // Without an accept function each unplaced record qualifies; a refused one stays unplaced.
    if (record->IsPlaced() || (accept && !accept(*record))) continue;
    record->SetDatePicture(style.datePicture);
    std::unique_ptr<CPageGroup> group =
        record->LayoutText(row, 0, style.showFlags, measure, &data, fontHeight);
    // Moved on before the test below, so row.top is by then this row's bottom: it may touch
    // rect.bottom but not pass it.
    row.top += height;
    row.bottom += height;
    if (first) {
      dates.FirstRowDate = record->Start;
      dates.LastRowDate = record->Start;
      first = false;
    }
    if (row.top > rect.bottom) {
      // Takes the mark back, so that the next call's FirstUnplacedIndex finds this record again.
      record->ResetPlaced();
      break;  // the row's group is freed here; the record opens the next page
    }
    dates.LastRowDate = record->Start;
    ++placed;
    page.AddGroup(std::move(group));
  }
  return placed;
}
