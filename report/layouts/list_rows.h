// The list-row routine: the common core of the list-shaped layouts. It puts the unplaced
// records of a data file, in their stored order, one per row down a rectangle, each row a
// group of its own on the page, until the rectangle is full. A row that does not fit goes back
// to unplaced and opens the next page.
#pragma once

#include "report/shell/data_file.h"
#include "report/shell/date_time.h"
#include "report/shell/page_canvas.h"
#include "report/shell/page_model.h"
#include "report/shell/page_units.h"

// What one instance of the routine fixes: rows per rectangle height, the row's horizontal
// extent as fractions of the rectangle's width, the font height as a factor of the row height,
// the show flags handed to the record text and the date picture set on each record.
struct ListRowStyle {
  int rowsPerRect;
  double x0;
  double x1;
  double fontFactor;
  int showFlags;
  const char* datePicture;
};

// The start of the first and of the last row placed by the latest call.
struct RowDates {
  CDateTime FirstRowDate;
  CDateTime LastRowDate;
};

// The members of the routine, one per list-shaped layout.
extern const ListRowStyle kAnniversary5Rows;
extern const ListRowStyle kCalendar12Rows;
extern const ListRowStyle kToDo7Rows;
extern const ListRowStyle kAnniversary4Rows;
extern const ListRowStyle kPlanner1Rows;
extern const ListRowStyle kToDo6Rows;
extern const ListRowStyle kAnniversary1Rows;
extern const ListRowStyle kToDo2Rows;
extern const ListRowStyle kToDo1Rows;
extern const ListRowStyle kCalendar11Rows;

// Places rows of height (rect height / rowsPerRect) from rect's top, appending each row's group
// to the page; the records' texts are measured on measure (may be null). The first record met
// sets both dates, every placed row moves LastRowDate. Returns the number of rows placed; a row
// whose bottom equals rect.bottom fits. With accept a caller restricts the records taken (by
// default every unplaced record is); with firstRow the rows begin that many rows down (a
// second pass over the same rectangle goes on under the first one's rows).
int FillListRows(const ListRowStyle& style, CDataFile& data, CPage& page, PageCanvas* measure,
                 const PageRect& rect, RowDates& dates,
                 bool (*accept)(const CDataCalendarTpl&) = nullptr, int firstRow = 0);
