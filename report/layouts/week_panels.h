// Week pages of day panels (Anniversary 2, Calendar 7, ToDo 3): landscape, the seven days in a
// grid of three columns by two rows with Saturday and Sunday sharing the sixth panel, a side
// panel of four mini months, a title with the Monday's month and a block of coloured squares.
// The three reports are one design; a WeekPanelDesign holds what differs.
#pragma once

#include "report/shell/report_frame.h"

struct WeekPanelDesign {
  int fullLines;        // lines of a full panel, its header line included
  double daysArea[4];   // fractions of the content rectangle
  double sidePanel[4];  // likewise
  bool sideOnRight;     // the anniversary side panel: a band, mini months and tabs
  const char* title;
  double subtitleLeft;   // fraction of the frame's width
  double titleHeight;    // fraction of the frame's height
  double recordHeight;   // fraction of a line's height
  int showFlags;         // LayoutText's
  ColorRef palette[13];  // Colors[0] to Colors[12]
};

extern const WeekPanelDesign kAnniversary2Panels;
extern const WeekPanelDesign kCalendar7Panels;
extern const WeekPanelDesign kToDo3Panels;

// The layout entry: one page per week that holds records, continuation pages for full panels.
void LayoutWeekPanels(CReportFrame& frame, const WeekPanelDesign& design);
// The page of the week that holds the date, on the frame's current page; the records placed.
int BuildWeekPanelPage(CReportFrame& frame, const WeekPanelDesign& design, CDateTime date);
// One day panel of lines lines in the rectangle; the records placed.
int FillWeekPanelDay(CReportFrame& frame, const WeekPanelDesign& design, CPageGroup& group,
                     CMRect rect, CDateTime day, int lines, ColorRef body);
