/*
 * Supplies the day pages with text helpers and sorts a day's timed appointments into quarter
 * hours. DayOf finds the day's records by binary search, FillHourRows steps down the pane and
 * calls the design's row function for each hour, and PlaceQuarter serves one quarter of such a
 * row. The records must already be in start order, or the searches return wrong ranges. Progress
 * lives in the records' placed marks, so a later page goes on with what is still waiting.
 */
#include "report/layouts/day_hours.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace day_pages {

namespace {

constexpr const char* kFace = kDefaultFace;

// The window of a quarter hour: from minute 15q of the hour up to, not including, the next
// quarter (the next hour at minute 0 for the last quarter).
void QuarterWindow(const CDateTime& day, int hour, int quarter, CDateTime* from, CDateTime* to) {
  *from = day;
  from->SetTime(hour, 15 * quarter, 0);
  *to = day;
  // Quarter 2 of hour 9 runs from 9:30 to 9:45. For quarter 3 the sum would give minute 60, so the
  // end becomes 10:00 instead.
  if (quarter < 3)
    to->SetTime(hour, 15 * quarter + 15, 0);
  else
    to->SetTime(hour + 1, 0, 0);
}

}  // namespace

int Trunc(double value) {
  return TruncateToUnit(value);
}

CPageFieldTxt& AddText(CPageGroup& group, const std::string& text, const PageRect& rect,
                       ColorRef color, int height, int weight, unsigned format) {
  auto field = MakeTextField(text.c_str(), rect.left, rect.top, rect.right, rect.bottom, color,
                             kFace, height, weight, 0, 0);
  field->SetFormat(format);
  // Taken before the move, which leaves the pointer empty; the reference is good for as long as
  // the group keeps the field.
  CPageFieldTxt& ref = *field;
  group.AddField(std::move(field));
  return ref;
}

void AddTextPt(CPageGroup& group, const std::string& text, PagePoint topLeft, PagePoint bottomRight,
               ColorRef color, int height, int weight, unsigned format) {
  AddText(group, text, {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, color, height, weight,
          format);
}

void DrawMiniMonth(CReportFrame& frame, const PageRect& rect, const CDateTime& day, int offset) {
  frame.DrawMiniMonth(rect.left, rect.top, rect.right, rect.bottom, day, kFace, offset, kBlack);
}

std::string Number(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  return text;
}

std::string HourLabel(int hour) {
  // 13 becomes 1 and 12 stays 12; hour 0 would give 0, but the rows start at 8.
  return Number(hour > 12 ? hour - 12 : hour);
}

const char* AmPm(int hour) {
  return hour < 12 ? "AM" : "PM";
}

RecordRange StartsBetween(const CDataFile& file, const CDateTime& from, const CDateTime& to) {
  const auto& records = file.Records;
  auto before = [](const auto& record, const CDateTime& t) { return record->Start.IsBefore(t); };
  auto low = std::lower_bound(records.begin(), records.end(), from, before);
  // Searching on from low keeps the end from falling before the beginning; with no record in the
  // window both are equal.
  auto high = std::lower_bound(low, records.end(), to, before);
  return {static_cast<int>(low - records.begin()), static_cast<int>(high - records.begin())};
}

PageDay DayOf(const CDataFile& data, const CDateTime& date) {
  CDateTime next(date);
  next.AddDays(1);
  return {date, StartsBetween(data, date, next)};
}

int PlaceQuarter(CReportFrame& frame, const PageDay& day, int hour, int quarter,
                 const PageRect& rect, int fontHeight, bool* more) {
  CDateTime from;
  CDateTime to;
  QuarterWindow(day.date, hour, quarter, &from, &to);
  CDataFile& data = *frame.Data;
  int placed = 0;
  bool laidOut = false;
  *more = false;
  // Without placeholders only the quarter's own records need a look, from the first unplaced.
  RecordRange range = day.records;
  // A placeholder may stand at any time of the day, so while the file has some the whole day is
  // scanned and the time check below does the narrowing.
  if (data.VoidCount() == 0) {
    range = StartsBetween(data, from, to);
    // This can push the beginning past the end when the quarter is done; the loop then does not
    // run.
    range.begin = std::max(range.begin, static_cast<int>(data.FirstUnplacedIndex()));
  }
  for (int i = range.begin; i < range.end; ++i) {
    CDataCalendarTpl& record = *data.GetRecord(i);
    if (record.IsVoid() && !record.IsPlaced()) {
      record.SetPlaced();
      ++placed;
      continue;
    }
    if (record.IsAllDay() || record.IsPlaced()) continue;
    if (!record.StartsWithin(from, to, 1, 0)) continue;
    // With appointments at 9:00 and 9:10, the first takes the quarter and the second only sets the
    // flag, staying unplaced so that the caller can ask for another page.
    if (laidOut) {
      *more = true;
      break;
    }
    frame.CurrentPage->AddGroup(
        record.LayoutText(rect, 0, kShowStart | kShowEnd, frame.PrinterDC, &data, fontHeight));
    laidOut = true;
    ++placed;
  }
  return placed;
}

int FillHourRows(CReportFrame& frame, CPageGroup& group, const PageRect& pane, const PageDay& day,
                 HourRowFill fill) {
  int step = pane.Height() / 11;
  PageRect row{pane.left, pane.top, pane.right, pane.top + step};
  int placed = 0;
  for (int hour = 8; hour <= 18; ++hour) {
    // The division drops a remainder of up to 10 units: a pane 1000 high gives rows of 90, and the
    // last one, starting at 900, is stretched to 1000.
    if (hour == 18) row.bottom = pane.bottom;
    placed += fill(frame, group, row, hour, day);
    row.top += step;
    row.bottom += step;
  }
  return placed;
}

}  // namespace day_pages
