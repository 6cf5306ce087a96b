// Week pages of day cells (Calendar 5, Calendar 8): the days in a grid of three columns by two
// rows, Saturday and Sunday halving the sixth cell; 19 records in a weekday cell and 9 in a
// weekend half. Calendar 8 (portrait) spreads the grid over the page; Calendar 5 (landscape)
// keeps it in the left three quarters and lists the week's to-do items, at most 40, from the
// loaded "ToDo" file in a pane on the right.
#pragma once

#include "report/shell/report_frame.h"

struct WeekCellDesign {
  bool toDoPane;             // Calendar 5
  int miniMonths;            // month offsets 0 up to this
  double miniMonthsArea[4];  // fractions of the frame rectangle
  double miniMonthsGap;
  double weekHeight;      // "Week", a fraction of the frame's height
  double headingArea[4];  // the month heading, fractions of the frame rectangle
  double headingHeight;
  ColorRef palette[11];  // Colors[0] to Colors[10]
};

extern const WeekCellDesign kCalendar5Cells;
extern const WeekCellDesign kCalendar8Cells;

// The layout entry: one page per week that holds appointments (Calendar 5: or to-do items).
void LayoutWeekCells(CReportFrame& frame, const WeekCellDesign& design);
// The page of the week that holds the date, on the frame's current page; the records and
// to-do items placed. toDo is the "ToDo" file or null.
int BuildWeekCellPage(CReportFrame& frame, const WeekCellDesign& design, const CDataFile* toDo,
                      CDateTime date);
// One day cell of lines lines; the records placed.
int FillWeekCellDay(CReportFrame& frame, const WeekCellDesign& design, CPageGroup& group,
                    CMRect cell, CDateTime day, int lines, ColorRef body);
// The to-do items that start in the week of the Monday, one per line of the list; the items
// placed.
int FillWeekToDoList(CReportFrame& frame, const CDataFile& toDo, CPageGroup& group, CMRect list,
                     CDateTime monday);
