// What the day pages with an hour column share (Calendar 1 and 2 in day_panes.cpp, Calendar 3
// and 4 in hour_days.cpp): their texts and numbers, the records of a day, and the quarter hours
// of the rows from 8 to 18, each holding the first waiting appointment that starts in it.
// Appointments before 08:00 or from 19:00 have no quarter and are not printed.
#pragma once

#include <string>

#include "report/shell/data_file.h"
#include "report/shell/date_time.h"
#include "report/shell/page_model.h"
#include "report/shell/report_frame.h"

namespace day_pages {

int Trunc(double value);
// A text field in the layouts' face, neither italic nor underlined.
CPageFieldTxt& AddText(CPageGroup& group, const std::string& text, const PageRect& rect,
                       ColorRef color, int height, int weight, unsigned format);
void AddTextPt(CPageGroup& group, const std::string& text, PagePoint topLeft, PagePoint bottomRight,
               ColorRef color, int height, int weight, unsigned format);
void DrawMiniMonth(CReportFrame& frame, const PageRect& rect, const CDateTime& day, int offset);
std::string Number(int value);
// The hour on the 12-hour clock, and its half of the day.
std::string HourLabel(int hour);
const char* AmPm(int hour);

// The records of a file that start from `from` up to, not including, `to`, as an index range.
// The entries keep their files in start order (KeepStartOrder), so they stand together and are
// found by halving.
struct RecordRange {
  int begin;
  int end;
};
RecordRange StartsBetween(const CDataFile& file, const CDateTime& from, const CDateTime& to);

// The day a page is built for (time 00:00:00) and the records of the data file that start on
// it.
struct PageDay {
  CDateTime date;
  RecordRange records;
};
PageDay DayOf(const CDataFile& data, const CDateTime& date);

// Lays out the first waiting timed appointment that starts in the quarter (minute 15q of the
// hour up to the next quarter), as a group of its own on the page, and tells whether another
// one waits there. A void record of the day (the placeholder of an empty data file) is marked
// placed and counted at the first quarter, at whatever time it stands, so that the empty
// template still gets its page.
int PlaceQuarter(CReportFrame& frame, const PageDay& day, int hour, int quarter,
                 const PageRect& rect, int fontHeight, bool* more);

using HourRowFill = int (*)(CReportFrame&, CPageGroup&, const PageRect&, int, const PageDay&);
// Rows for the hours 8 to 18 of equal height (whole-number division of the pane's height), the
// last reaching down to the pane's bottom.
int FillHourRows(CReportFrame& frame, CPageGroup& group, const PageRect& pane, const PageDay& day,
                 HourRowFill fill);

// Colors[0] onwards from the palette.
template <std::size_t N>
void SetPalette(CReportFrame& frame, const ColorRef (&palette)[N]) {
  static_assert(N <= kFrameColorCount);
  for (std::size_t i = 0; i < N; ++i) frame.Colors[i] = palette[i];
}

}  // namespace day_pages
