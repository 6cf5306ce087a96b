// Month pages (Anniversary 3, Calendar 10, todo 5): landscape, a grid of the month from Sunday
// to Saturday with the weekday names above it, each day's cell holding its number and up to five
// records that start on that day; a row of mini months at the top right and a title. The three
// reports are one design; a MonthGridDesign holds what differs.
#pragma once

#include <array>

#include "report/shell/report_frame.h"

struct MonthGridDesign {
  // Anniversary 3: "Anniversary" and the month in the picture " :: MMMM"; the others: the month
  // in titlePicture over the whole content rectangle.
  bool anniversaryHeadings;
  const char* titlePicture;
  int miniMonths;         // month offsets 0 up to this
  double miniMonthsLeft;  // the row's left edge, a fraction of the content rectangle
  bool outlineWeekdays;   // an outline around each weekday header cell
  int showFlags;          // LayoutText's
  ColorRef palette[8];    // Colors[0] to Colors[7]
};

extern const MonthGridDesign kAnniversary3Grid;
extern const MonthGridDesign kCalendar10Grid;
extern const MonthGridDesign kToDo5Grid;

constexpr int kMonthRows = 6;
constexpr int kWeekColumns = 7;
// Day numbers of a month by week row and column (0 Sunday to 6 Saturday); 0 where a cell holds
// no day.
using MonthTable = std::array<std::array<int, kWeekColumns>, kMonthRows>;
MonthTable MakeMonthTable(const CDateTime& monthStart);

// The layout entry: one page per month that holds records, continuation pages for full cells.
void LayoutMonthGrids(CReportFrame& frame, const MonthGridDesign& design);
// The page of the month that holds the date, on the frame's current page; the records placed.
int BuildMonthGridPage(CReportFrame& frame, const MonthGridDesign& design, CDateTime date);
// The records of one day in the rectangle, at most five; the records placed.
int FillMonthGridCell(CReportFrame& frame, const MonthGridDesign& design, CPageGroup& group,
                      CMRect rect, CDateTime day);
