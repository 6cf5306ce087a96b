// Week pages of day bands (Calendar 6, todo 4): portrait, the seven days stacked down the page
// from Monday, Saturday and Sunday sharing the last band side by side; each band holds five
// records and the day's label; two mini months and a title band with the week's dates above.
#pragma once

#include "report/shell/report_frame.h"

struct WeekBandDesign {
  const char* heading;  // "Week" or "ToDo"
  int showFlags;        // LayoutText's
};

extern const WeekBandDesign kCalendar6Bands;
extern const WeekBandDesign kToDo4Bands;

// The layout entry: one page per week that holds records, continuation pages for full bands.
void LayoutWeekBands(CReportFrame& frame, const WeekBandDesign& design);
// The page of the week that holds the date, on the frame's current page; the records placed.
int BuildWeekBandPage(CReportFrame& frame, const WeekBandDesign& design, CDateTime date);
// One day band: a day strip of stripWidth (a fraction of the band; 0 for none) in stripColor
// and six lines, five of them for records; the records placed.
int FillWeekBandDay(CReportFrame& frame, const WeekBandDesign& design, CPageGroup& group,
                    CMRect band, CDateTime day, double stripWidth, ColorRef stripColor);
