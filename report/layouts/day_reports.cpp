// Day pages with an hour column: Calendar 1 and 2 (hour rows beside or above a to-do pane and
// an "ALL DAY" pane, one or more pages for every day that holds a record) and Calendar 3 and 4
// (hour rows only, pages anchored on the first timed appointment not yet printed). Each hour
// row from 8 to 18 has four quarter-hour cells, each holding the first waiting appointment
// that starts in it; appointments before 08:00 or from 19:00 have no cell and are not printed.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "report/layouts/day_records.h"
#include "report/layouts/layout_entries.h"
#include "report/shell/rect_grid.h"
#include "report/shell/report_frame.h"

namespace {

constexpr const char* kFace = kDefaultFace;
constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kWhite = Rgb(255, 255, 255);

int Trunc(double value) {
  return TruncateToUnit(value);
}

CPageFieldTxt& AddText(CPageGroup& group, const std::string& text, const PageRect& rect,
                       ColorRef color, int height, int weight, unsigned format) {
  auto field = MakeTextField(text.c_str(), rect.left, rect.top, rect.right, rect.bottom, color,
                             kFace, height, weight, 0, 0);
  field->SetFormat(format);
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
  return Number(hour > 12 ? hour - 12 : hour);
}

const char* AmPm(int hour) {
  return hour < 12 ? "AM" : "PM";
}

// The records of a file that start from `from` up to, not including, `to`, as an index range.
// The entries keep their files in start order (KeepStartOrder), so they stand together and are
// found by halving.
struct RecordRange {
  int begin;
  int end;
};

RecordRange StartsBetween(const CDataFile& file, const CDateTime& from, const CDateTime& to) {
  const auto& records = file.Records;
  auto before = [](const auto& record, const CDateTime& t) { return record->Start.IsBefore(t); };
  auto low = std::lower_bound(records.begin(), records.end(), from, before);
  auto high = std::lower_bound(low, records.end(), to, before);
  return {static_cast<int>(low - records.begin()), static_cast<int>(high - records.begin())};
}

// The day a page is built for (time 00:00:00) and the records of the data file that start on
// it.
struct PageDay {
  CDateTime date;
  RecordRange records;
};

PageDay DayOf(const CDataFile& data, const CDateTime& date) {
  CDateTime next(date);
  next.AddDays(1);
  return {date, StartsBetween(data, date, next)};
}

// The window of a quarter hour: from minute 15q of the hour up to, not including, the next
// quarter (the next hour at minute 0 for the last quarter).
void QuarterWindow(const CDateTime& day, int hour, int quarter, CDateTime* from, CDateTime* to) {
  *from = day;
  from->SetTime(hour, 15 * quarter, 0);
  *to = day;
  if (quarter < 3)
    to->SetTime(hour, 15 * quarter + 15, 0);
  else
    to->SetTime(hour + 1, 0, 0);
}

// Lays out the first waiting timed appointment that starts in the quarter, as a group of its
// own on the page, and tells whether another one waits there. A void record of the day (the
// placeholder of an empty data file) is marked placed and counted at the first quarter, at
// whatever time it stands, so that the empty template still gets its page.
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
  if (data.VoidCount() == 0) {
    range = StartsBetween(data, from, to);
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

// ---- Calendar 1 and 2: hour rows with a to-do pane and an "ALL DAY" pane ----

constexpr ColorRef kCalendar1Palette[] = {Rgb(0, 0, 0),
                                          Rgb(255, 255, 255),
                                          Rgb(168, 160, 160),
                                          Rgb(241, 239, 225),
                                          Rgb(210, 221, 238),
                                          Rgb(230, 218, 221),
                                          0,
                                          Rgb(242, 245, 241),
                                          Rgb(241, 239, 225),
                                          Rgb(230, 218, 221),
                                          Rgb(210, 221, 238),
                                          Rgb(190, 190, 190),
                                          Rgb(162, 160, 160),
                                          0,
                                          Rgb(236, 226, 229),
                                          Rgb(213, 211, 211)};
constexpr ColorRef kCalendar2Palette[] = {Rgb(0, 0, 0),       Rgb(255, 255, 255),
                                          Rgb(150, 174, 210), Rgb(230, 218, 221),
                                          Rgb(241, 239, 225), Rgb(191, 181, 189),
                                          Rgb(216, 214, 212), Rgb(242, 245, 241),
                                          Rgb(180, 179, 178), 0,
                                          Rgb(213, 211, 211), Rgb(197, 173, 197),
                                          Rgb(217, 206, 135), Rgb(150, 174, 210),
                                          Rgb(236, 226, 229), Rgb(213, 211, 211),
                                          Rgb(241, 239, 225), Rgb(253, 252, 247),
                                          Rgb(212, 209, 188)};

enum class DayDesign { kPanesBeside, kPanesBelow };  // Calendar 1, Calendar 2

// One list of a day: the to-do items or the all-day appointments that start on the day.
struct DayList {
  int rows;
  double margin;
  int evenSlot;  // stripes: -1 for none
  int oddSlot;
  int lineSlot;
  bool textInset;  // the text 0.01 of the row in from the left
  double fontFactor;
  bool allDayOnly;
};
constexpr DayList kCalendar1ToDo = {25, 0, -1, -1, -1, true, 0.9, false};
constexpr DayList kCalendar2ToDo = {10, 0, 16, 17, 18, true, 0.7, false};
constexpr DayList kCalendar1AllDay = {16, 0.01, 9, 10, 11, false, 0.5, true};
constexpr DayList kCalendar2AllDay = {10, 0.01, -1, -1, -1, false, 0.7, true};

int FillDayList(CReportFrame& frame, CPageGroup& group, const PageRect& rect, const PageDay& day,
                const DayList& list, CDataFile& source) {
  CMRect area(rect);
  area.SetGrid(1, list.rows);
  area.SetMargins(list.margin, list.margin, list.margin, list.margin);
  area.SetGaps(0, 0);
  if (list.evenSlot >= 0) {
    for (int i = 0; i < list.rows; ++i) {
      CMRect row = area.GetCell(0, i);
      AddFill(group, row, frame.Colors[i % 2 == 0 ? list.evenSlot : list.oddSlot]);
      if (i > 0)
        AddLine(group, row.MapPoint(0.01, 0), row.MapPoint(0.99, 0), 1,
                frame.Colors[list.lineSlot]);
    }
  }
  CDateTime next(day.date);
  next.AddDays(1);
  RecordRange range = StartsBetween(source, day.date, next);
  range.begin = std::max(range.begin, static_cast<int>(source.FirstUnplacedIndex()));
  int k = 0;
  for (int i = range.begin; i < range.end; ++i) {
    CDataCalendarTpl& record = *source.GetRecord(i);
    if (k == list.rows) {
      frame.Unplaced = 0;  // full before the end of the file: another page of the day
      return k;
    }
    if (!record.StartsWithin(day.date, next, 1, 0) || record.IsPlaced()) continue;
    if (list.allDayOnly && !record.IsAllDay()) continue;
    CMRect row = area.GetCell(0, k);
    PageRect text = list.textInset ? row.MapRect(0.01, 0, 1.0, 1.0) : PageRect(row);
    frame.CurrentPage->AddGroup(record.LayoutText(text, 0, 0, frame.PrinterDC, frame.Data,
                                                  Trunc(list.fontFactor * row.Height())));
    ++k;
  }
  // Full with records of the file still after the day's: another page of the day.
  if (k == list.rows && range.end < source.GetRecordCount()) frame.Unplaced = 0;
  return k;
}

// The four quarter hours of a row: minute labels straddling the lines between them in the
// AM/PM cell, the lines in the item area, and in each the first waiting appointment. Another
// appointment waiting in a quarter asks for another page of the day.
int FillQuarters(CReportFrame& frame, CPageGroup& group, CMRect items, CMRect labels, int hour,
                 const PageDay& day, double fontFactor) {
  items.SetGrid(1, 4);
  labels.SetGrid(1, 4);
  int placed = 0;
  for (int q = 0; q < 4; ++q) {
    CMRect label = labels.GetCell(0, q);
    CMRect item = items.GetCell(0, q);
    if (q > 0)
      AddTextPt(group, Number(15 * q), label.MapPoint(0.3, -0.3), label.MapPoint(1.0, 0.5), kBlack,
                Trunc(0.8 * label.Height()), 400, 0);
    if (q < 3) AddLine(group, item.MapPoint(0, 1.0), item.MapPoint(1.0, 1.0), 2, frame.Colors[15]);
    bool more = false;
    placed += PlaceQuarter(frame, day, hour, q, item.MapRect(0.01, 0, 1.0, 1.0),
                           Trunc(fontFactor * item.Height()), &more);
    if (more) frame.Unplaced = 0;
  }
  return placed;
}

void AddHourLabels(CPageGroup& group, const CMRect& row, int hour) {
  int fh = Trunc(0.7 * row.Height());
  AddTextPt(group, HourLabel(hour), row.MapPoint(0.02, 0.25), {row.right, row.bottom}, kBlack, fh,
            400, 0);
  AddTextPt(group, AmPm(hour), row.MapPoint(0.06, 0.15), {row.right, row.bottom}, kBlack,
            Trunc(0.3 * fh), 400, 0);
}

// Calendar 1's hour row: hour cell, AM/PM cell over the page's strip, item area.
int FillCalendar1Timed(CReportFrame& frame, CPageGroup& group, const PageRect& rowRect, int hour,
                       const PageDay& day) {
  CMRect row(rowRect);
  AddHourLabels(group, row, hour);
  CMRect hourCell(row.MapRect(0, 0, 0.15, 1.0));
  CMRect ampmCell(row.MapRect(0.15, 0, 0.2, 1.0));
  CMRect items(row.MapRect(0.21, 0, 1.0, 1.0));
  AddFill(group, hourCell, frame.Colors[3]);
  AddFill(group, items, frame.Colors[7]);
  AddLine(group, hourCell.MapPoint(0, 1.0), hourCell.MapPoint(1.0, 1.0), 3, frame.Colors[11]);
  AddLine(group, ampmCell.MapPoint(0, 1.0), ampmCell.MapPoint(1.0, 1.0), 3, frame.Colors[11]);
  AddLine(group, items.MapPoint(0, 1.0), items.MapPoint(1.0, 1.0), 3, frame.Colors[12]);
  return FillQuarters(frame, group, items, ampmCell, hour, day, 0.7);
}

// Calendar 2's hour row: hour cell, filled AM/PM cell, item area and a right strip that holds
// three coloured squares in the even hours.
int FillCalendar2Timed(CReportFrame& frame, CPageGroup& group, const PageRect& rowRect, int hour,
                       const PageDay& day) {
  CMRect row(rowRect);
  AddHourLabels(group, row, hour);
  CMRect hourCell(row.MapRect(0, 0, 0.09, 1.0));
  CMRect ampmCell(row.MapRect(0.09, 0, 0.12, 1.0));
  CMRect items(row.MapRect(0.13, 0, 0.95, 1.0));
  CMRect strip(row.MapRect(0.95, 0, 1.0, 1.0));
  AddFill(group, hourCell, frame.Colors[3]);
  AddFill(group, ampmCell, frame.Colors[4]);
  AddFill(group, items, frame.Colors[7]);
  if (hour % 2 == 0) {
    AddFill(group, strip, frame.Colors[7]);
    CMRect squares(strip);
    squares.SetGrid(1, 3);
    squares.SetMargins(0.35, 0.1, 0.35, 0.1);
    squares.SetGaps(0, 0.1);
    for (int i = 0; i < 3; ++i) AddFill(group, squares.GetCell(0, i), frame.Colors[11 + i]);
  }
  AddLine(group, hourCell.MapPoint(1.0, 0), hourCell.MapPoint(1.0, 1.0), 3, frame.Colors[5]);
  AddLine(group, strip.MapPoint(0, 0), strip.MapPoint(0, 1.0), 3, frame.Colors[10]);
  if (hour != 18) {
    AddLine(group, hourCell.MapPoint(0, 1.0), hourCell.MapPoint(1.0, 1.0), 3, frame.Colors[5]);
    AddLine(group, ampmCell.MapPoint(0, 1.0), ampmCell.MapPoint(1.0, 1.0), 3, frame.Colors[6]);
    AddLine(group, items.MapPoint(0, 1.0), items.MapPoint(1.0, 1.0), 3, frame.Colors[8]);
    AddLine(group, strip.MapPoint(0, 1.0), strip.MapPoint(1.0, 1.0), 3, frame.Colors[10]);
  }
  return FillQuarters(frame, group, items, ampmCell, hour, day, 0.9);
}

template <std::size_t N>
void SetPalette(CReportFrame& frame, const ColorRef (&palette)[N]) {
  static_assert(N <= kFrameColorCount);
  for (std::size_t i = 0; i < N; ++i) frame.Colors[i] = palette[i];
}

using HourRowFill = int (*)(CReportFrame&, CPageGroup&, const PageRect&, int, const PageDay&);

// Rows for the hours 8 to 18 of equal height (whole-number division of the pane's height), the
// last reaching down to the pane's bottom.
int FillHourRows(CReportFrame& frame, CPageGroup& group, const PageRect& pane, const PageDay& day,
                 HourRowFill fill) {
  int step = pane.Height() / 11;
  PageRect row{pane.left, pane.top, pane.right, pane.top + step};
  int placed = 0;
  for (int hour = 8; hour <= 18; ++hour) {
    if (hour == 18) row.bottom = pane.bottom;
    placed += fill(frame, group, row, hour, day);
    row.top += step;
    row.bottom += step;
  }
  return placed;
}

// A pane's heading band with its text, and its body, both framed.
void AddPaneHeading(CReportFrame& frame, CPageGroup& group, const CMRect& heading,
                    const PageRect& body, const char* text, PagePoint textFrom, PagePoint textTo,
                    unsigned format, bool fillBody) {
  AddTextPt(group, text, textFrom, textTo, frame.Colors[1], Trunc(0.7 * heading.Height()), 1300,
            format);
  AddFill(group, heading, frame.Colors[2]);
  if (fillBody) AddFill(group, body, frame.Colors[14]);
  group.AddFrame(heading, 0, 5, frame.Colors[0]);
  group.AddFrame(body, 0, 2, frame.Colors[0]);
}

int BuildDayPanesPage(CReportFrame& frame, const PageDay& day, DayDesign design, CDataFile* toDo) {
  const bool beside = design == DayDesign::kPanesBeside;
  auto owned = std::make_unique<CPageGroup>();
  CPageGroup& group = *owned;
  CMRect r(frame.FrameRect.Truncated());
  const int h = r.Height();

  AddTextPt(group, "Day", r.MapPoint(0.02, 0), r.MapPoint(0.98, 1.0), frame.Colors[0],
            Trunc(0.1 * h), 400, 0);
  frame.MonthGridStyle = 4;
  DrawMiniMonth(frame, r.MapRect(0.66, 0.02, 0.8, 0.12), day.date, 0);
  DrawMiniMonth(frame, r.MapRect(0.84, 0.02, 0.98, 0.12), day.date, 1);

  CMRect band(r.MapRect(0.02, 0.13, 0.98, 0.16));
  group.AddFrame(band, 0, 5, frame.Colors[0]);
  AddFill(group, band, frame.Colors[2]);
  const int bandFont = Trunc(0.7 * band.Height());
  AddText(group, "TIME", band.MapRect(0.01, 0.05, 0.95, 1.0), frame.Colors[1], bandFont, 1300,
          kTextSingleLine | kTextVerticalCenter);
  std::string longDate = day.date.FormatLongDate();
  AddText(group, longDate, band.MapRect(0.01, 0.05, 0.99, 1.0), frame.Colors[1], bandFont, 1300,
          kTextSingleLine | kTextVerticalCenter | (beside ? kTextCenter : kTextRight));
  if (beside)
    AddText(group, "TODO", band.MapRect(0.01, 0.05, 0.99, 1.0), frame.Colors[1], bandFont, 1300,
            kTextSingleLine | kTextVerticalCenter | kTextRight);

  CMRect pane(beside ? r.MapRect(0.02, 0.17, 0.6, 0.98) : r.MapRect(0.02, 0.17, 0.98, 0.74));
  if (beside) {
    AddFill(group, pane.MapRect(0.15, 0, 0.2, 0.5), frame.Colors[4]);
    AddFill(group, pane.MapRect(0.15, 0.5, 0.2, 1.0), frame.Colors[5]);
  }
  frame.CurrentPage->AddGroup(std::move(owned));

  int placed =
      FillHourRows(frame, group, pane, day, beside ? FillCalendar1Timed : FillCalendar2Timed);
  group.AddFrame(pane.MapRect(0, 0, beside ? 0.2 : 0.12, 1.0), 0, 1, frame.Colors[0]);
  group.AddFrame(pane.MapRect(beside ? 0.21 : 0.13, 0, 1.0, 1.0), 0, 1, frame.Colors[0]);

  if (beside) {
    CMRect toDoPane(r.MapRect(0.62, 0.17, 0.98, 0.52));
    AddFill(group, toDoPane, frame.Colors[8]);
    group.AddFrame(toDoPane, 0, 2, frame.Colors[0]);
    if (toDo) placed += FillDayList(frame, group, toDoPane, day, kCalendar1ToDo, *toDo);
    CMRect allDay(r.MapRect(0.62, 0.53, 0.98, 0.98));
    CMRect heading(allDay.MapRect(0, 0, 1.0, 0.07));
    CMRect body(allDay.MapRect(0, 0.09, 1.0, 1.0));
    AddPaneHeading(frame, group, heading, body, "ALL DAY", {heading.left, heading.top},
                   heading.MapPoint(0.95, 1.0), kTextSingleLine | kTextVerticalCenter | kTextRight, true);
    placed += FillDayList(frame, group, body, day, kCalendar1AllDay, *frame.Data);
  } else {
    CMRect allDay(r.MapRect(0.51, 0.75, 0.98, 1.0));
    CMRect heading(allDay.MapRect(0, 0, 1.0, 0.1));
    CMRect body(allDay.MapRect(0, 0.12, 1.0, 1.0));
    AddPaneHeading(frame, group, heading, body, "ALL DAY", {heading.left, heading.top},
                   heading.MapPoint(0.95, 1.0), kTextSingleLine | kTextVerticalCenter | kTextRight, true);
    placed += FillDayList(frame, group, body, day, kCalendar2AllDay, *frame.Data);
    CMRect toDoPane(r.MapRect(0.02, 0.75, 0.5, 1.0));
    CMRect toDoHeading(toDoPane.MapRect(0, 0, 1.0, 0.1));
    CMRect toDoBody(toDoPane.MapRect(0, 0.12, 1.0, 1.0));
    AddPaneHeading(frame, group, toDoHeading, toDoBody, "TODO", toDoHeading.MapPoint(0.05, 0),
                   {toDoHeading.right, toDoHeading.bottom}, kTextSingleLine | kTextVerticalCenter, false);
    if (toDo) placed += FillDayList(frame, group, toDoBody, day, kCalendar2ToDo, *toDo);
  }
  return placed;
}

// Every day on which a record starts gets a page, and further pages while a page leaves
// something of the day waiting (the frame's date-driven loop).
void LayOutDays(CReportFrame& frame, DayDesign design) {
  frame.StartLayout();
  KeepStartOrder(*frame.Data);
  CDataFile* toDo = frame.FindToDoFile();
  if (toDo) {
    KeepStartOrder(*toDo);
    toDo->ResetPlaced();
  }
  if (design == DayDesign::kPanesBeside)
    SetPalette(frame, kCalendar1Palette);
  else
    SetPalette(frame, kCalendar2Palette);
  frame.RunDayPages([design, toDo](CReportFrame& f, const CDateTime& day) {
    return BuildDayPanesPage(f, DayOf(*f.Data, day), design, toDo);
  });
}

// ---- Calendar 3 and 4: hour rows only ----

constexpr ColorRef kCalendar3Palette[] = {0,
                                          0,
                                          0,
                                          0,
                                          0,
                                          Rgb(238, 227, 152),
                                          Rgb(244, 236, 184),
                                          Rgb(249, 244, 209),
                                          Rgb(249, 244, 209),
                                          Rgb(253, 249, 223),
                                          Rgb(231, 218, 129),
                                          Rgb(230, 218, 221),
                                          Rgb(210, 221, 238),
                                          Rgb(168, 160, 160),
                                          Rgb(245, 241, 212),
                                          Rgb(239, 235, 204),
                                          Rgb(230, 226, 190),
                                          Rgb(223, 217, 174),
                                          Rgb(216, 210, 158),
                                          Rgb(204, 196, 131),
                                          Rgb(192, 185, 108),
                                          Rgb(190, 190, 190),
                                          Rgb(243, 235, 181)};
constexpr ColorRef kCalendar4Palette[] = {
    Rgb(0, 0, 0),       Rgb(150, 174, 210), Rgb(197, 173, 197), Rgb(217, 206, 135),
    Rgb(171, 171, 171), Rgb(189, 205, 229), Rgb(204, 218, 238), Rgb(218, 238, 244),
    Rgb(197, 173, 197), Rgb(255, 255, 245), Rgb(252, 252, 224), Rgb(174, 192, 220),
    Rgb(226, 226, 226)};

enum class HourDesign { kSwatches, kClockMarks };  // Calendar 3, Calendar 4

// The frame's edges as reals (L, T, Rt, B) and its size after cutting each edge (W, H).
struct FrameEdges {
  double l, t, r, b;
  int w, h;
};

FrameEdges EdgesOf(const CReportFrame& frame) {
  FrameEdges e{frame.FrameRect.left,
               frame.FrameRect.top,
               frame.FrameRect.right,
               frame.FrameRect.bottom,
               0,
               0};
  e.w = Trunc(e.r) - Trunc(e.l);
  e.h = Trunc(e.b) - Trunc(e.t);
  return e;
}

PageRect CutRect(double left, double top, double right, double bottom) {
  return {Trunc(left), Trunc(top), Trunc(right), Trunc(bottom)};
}

int FillHourOnlyRow(CReportFrame& frame, CPageGroup& group, const PageRect& rowRect, int hour,
                    const PageDay& day, HourDesign design) {
  const bool swatches = design == HourDesign::kSwatches;
  const int l = rowRect.left, t = rowRect.top, r = rowRect.right, b = rowRect.bottom;
  const double w = rowRect.Width();
  const int h = rowRect.Height();
  const int d = h / 4;
  const int fh = Trunc(std::min(0.6 * h, 0.07 * w));
  AddText(group, HourLabel(hour), CutRect(l + 0.02 * w, t + 0.3 * h, r, b), kBlack, fh, 400, 0);
  AddText(group, AmPm(hour), CutRect(l + 0.04 * w, t + 0.1 * h, r, b), kBlack, Trunc(0.4 * fh), 400,
          0);

  // Strips over the row's height, each from where the previous one ends.
  const double itemsEnd = r - 0.05 * w;
  double x = l;
  auto strip = [&](double to, int slot) {
    AddFill(group, CutRect(x, t, to, b), frame.Colors[slot]);
    x = to;
  };
  if (swatches) {
    strip(x + 0.1 * w, 5);
    strip(x + 0.05 * w, 6);
    strip(x + 0.05 * w, 7);
    strip(itemsEnd, 9);
  } else {
    strip(x + 0.09 * w, 5);
    strip(x + 0.03 * w, 6);
    if (hour % 2 == 1) {
      strip(x + 0.03 * w, 7);
      strip(itemsEnd, 9);
    } else {
      strip(itemsEnd, 10);
    }
  }
  strip(r, 8);

  if (swatches) {
    AddLine(group, {l, t}, {r, t}, 3, frame.Colors[10]);
  } else {
    AddLine(group, {l, t}, {Trunc(l + 0.15 * w), t}, 3, frame.Colors[11]);
    AddLine(group, {Trunc(l + 0.15 * w), t}, {Trunc(itemsEnd), t}, 3, frame.Colors[12]);
  }

  const double qx = l + (swatches ? 0.15 : 0.12) * w;
  int placed = 0;
  for (int q = 0; q < 4; ++q) {
    const int top = t + 1 + q * d;
    const int bottom = q == 3 ? b : t + 1 + (q + 1) * d;
    if (q > 0) {
      PageRect label = swatches ? CutRect(r - 0.04 * w, top - h / 8, r, top)
                                : CutRect(l + 0.097 * w, top - h / 8, qx, top);
      AddText(group, Number(15 * q), label, kBlack, Trunc(0.2 * h), 400, kTextNoClip);
      if (swatches)
        AddLine(group, {Trunc(l + 0.2 * w), top}, {Trunc(itemsEnd), top}, 3, frame.Colors[22]);
    }
    double x0 = qx + d + (swatches ? 0.01 : 0.02) * w;
    PageRect item = CutRect(x0, top, swatches ? itemsEnd : x0 + 0.78 * w, bottom);
    bool more = false;  // a further appointment waits for a further page of the day
    placed += PlaceQuarter(frame, day, hour, q, item,
                           Trunc((swatches ? 0.7 : 0.9) * (bottom - top)), &more);
  }
  return placed;
}

int FillCalendar3Timed(CReportFrame& frame, CPageGroup& group, const PageRect& row, int hour,
                       const PageDay& day) {
  return FillHourOnlyRow(frame, group, row, hour, day, HourDesign::kSwatches);
}

int FillCalendar4Timed(CReportFrame& frame, CPageGroup& group, const PageRect& row, int hour,
                       const PageDay& day) {
  return FillHourOnlyRow(frame, group, row, hour, day, HourDesign::kClockMarks);
}

int BuildCalendar3Page(CReportFrame& frame, const PageDay& day) {
  const FrameEdges e = EdgesOf(frame);
  auto owned = std::make_unique<CPageGroup>();
  CPageGroup& group = *owned;
  AddText(group, "Day", CutRect(e.l + 0.02 * e.w, e.t, e.r - e.w / 20, e.b), kBlack,
          Trunc(0.1 * e.h), 300, 0);

  CMRect band(CutRect(e.l + 0.02 * e.w, e.t + 0.12 * e.h, 0.65 * e.r, e.t + 0.15 * e.h));
  const int bandFont = Trunc(0.7 * band.Height());
  group.AddFrame(band, 0, 5, kBlack);
  AddText(group, "TIME", band.MapRect(0.02, 0, 0.99, 1.0), kWhite, bandFont, 1300, kTextSingleLine | kTextVerticalCenter);
  AddFill(group, band, frame.Colors[13]);
  std::string longDate = day.date.FormatLongDate();
  AddText(group, longDate,
          CutRect(band.left + 0.02 * band.Width(), band.top + 0.07 * band.Height(),
                  band.right - 0.02 * e.w, band.bottom),
          kWhite, bandFont, 1300, kTextSingleLine | kTextVerticalCenter | kTextRight);

  CMRect swatchBand(CutRect(0.67 * e.r, band.top, e.l + 0.98 * e.w, band.bottom));
  group.AddFrame(swatchBand, 0, 5, kBlack);
  swatchBand.SetGrid(7, 1);
  swatchBand.SetMargins(0.02, 0.1, 0.02, 0.1);
  swatchBand.SetGaps(0.01, 0.01);
  for (int i = 0; i < 7; ++i) AddFill(group, swatchBand.GetCell(i, 0), frame.Colors[14 + i]);

  PageRect pane = CutRect(band.left, band.bottom + 0.015 * e.h, 0.65 * e.r, 0.99 * e.b);
  frame.CurrentPage->AddGroup(std::move(owned));
  int placed = FillHourRows(frame, group, pane, day, FillCalendar3Timed);

  const int q = e.w / 8;
  const int s = e.w / 20;
  PageRect month = CutRect(0.98 * e.r - 3 * q - 2 * s, e.t + 0.01 * e.h, 0, 0.12 * e.b);
  month.right = month.left + q;
  frame.MonthGridStyle = 4;
  for (int offset = -1; offset <= 1; ++offset) {
    DrawMiniMonth(frame, month, day.date, offset);
    month.left += q + s;
    month.right += q + s;
  }

  // The blank grid beside the hour rows: seven bands, two columns of alternating colours.
  PageRect grid = CutRect(0.67 * e.r, pane.top, e.l + 0.98 * e.w, pane.bottom);
  const double bandHeight = grid.Height() / 7.0;
  const int xm = (grid.left + grid.right) / 2;
  for (int i = 0; i < 7; ++i) {
    const int y0 = Trunc(grid.top + i * bandHeight);
    const int y1 = Trunc(grid.top + i * bandHeight + bandHeight);
    AddFill(group, {grid.left, y0, xm, y1}, frame.Colors[11 + i % 2]);
    AddFill(group, {xm, y0, grid.right, y1}, frame.Colors[11 + (i + 1) % 2]);
    if (i > 0) AddLine(group, {grid.left, y0}, {grid.right, y0}, 5, frame.Colors[21]);
  }
  AddLine(group, {xm, grid.top}, {xm, grid.bottom}, 3, frame.Colors[21]);
  group.AddFrame(grid, 0, 1, kBlack);
  group.AddFrame(pane, 0, 1, kBlack);
  return placed;
}

// A filled circle with two white hands from its centre.
void AddClockMark(CPageGroup& group, PagePoint centre, double radius, ColorRef color,
                  PagePoint hand1, PagePoint hand2) {
  group.AddField(MakeCircleField(centre.x, centre.y, Trunc(radius), color));
  AddLine(group, centre, hand1, 10, kWhite);
  AddLine(group, centre, hand2, 3, kWhite);
}

int BuildCalendar4Page(CReportFrame& frame, const PageDay& day) {
  const FrameEdges e = EdgesOf(frame);
  auto owned = std::make_unique<CPageGroup>();
  CPageGroup& group = *owned;
  AddText(group, "Day", CutRect(e.l + e.w / 20, e.t, e.r - e.w / 20, e.b), frame.Colors[0],
          Trunc(0.1 * e.h), 400, 0);
  std::string longDate = day.date.FormatLongDate();
  AddText(group, longDate, CutRect(e.l + 0.25 * e.w, e.t + 0.09 * e.h, e.r - e.w / 20, e.b),
          frame.Colors[4], Trunc(0.025 * e.h), 3000, 0);
  PageRect box = CutRect(e.l + 0.02 * e.w, e.t + 0.12 * e.h, 0.98 * e.r, 0.88 * e.b);
  group.AddFrame(box, 0, 1, kBlack);

  const double c = 0.06 * e.w, b = 0.04 * e.w, a = 0.03 * e.w;
  const PagePoint p1{Trunc(e.l + e.w - c), Trunc(e.t + 0.06 * e.h)};
  AddClockMark(group, p1, c, frame.Colors[3], {Trunc(p1.x + 0.6 * c), p1.y},
               {p1.x, Trunc(p1.y - 0.8 * c)});
  const PagePoint p2{Trunc(p1.x - (c + b + a / 4)), p1.y};
  AddClockMark(group, p2, b, frame.Colors[2], {p2.x, Trunc(p2.y + 0.6 * b)},
               {Trunc(p2.x - 0.8 * b), p2.y});
  const PagePoint p3{Trunc(p2.x - (b + a + a / 4)), p1.y};
  AddClockMark(group, p3, a, frame.Colors[1], {Trunc(p3.x - 0.4 * a), Trunc(p3.y - 0.4 * a)},
               {Trunc(p3.x + 0.7 * a), Trunc(p3.y - 0.7 * a)});

  frame.CurrentPage->AddGroup(std::move(owned));
  int placed = FillHourRows(frame, group, box, day, FillCalendar4Timed);

  // Six mini months along the bottom; the first one's right edge is the coordinate W div 6.
  const int sixth = e.w / 6;
  PageRect month{box.left, Trunc(box.bottom + 0.03 * e.h), sixth, Trunc(e.b)};
  frame.MonthGridStyle = 4;
  for (int offset = -2; offset <= 3; ++offset) {
    DrawMiniMonth(frame, month, day.date, offset);
    month.left += sixth;
    month.right += sixth;
  }
  return placed;
}

// Appointments that start before 08:00 or from 19:00 have no quarter: they are marked placed
// before the first page (a void record is kept).
void ExcludeOutOfHours(CDataFile& data) {
  for (int i = 0; i < data.GetRecordCount(); ++i) {
    CDataCalendarTpl& record = *data.GetRecord(i);
    if (record.IsVoid()) continue;
    CDateTime from(record.Start);
    from.SetTime(8, 0, 0);
    CDateTime to(record.Start);
    to.SetTime(19, 0, 0);
    if (record.Start.IsEqual(to) || record.Start.IsBefore(from) || record.Start.IsAfter(to))
      record.SetPlaced();
  }
}

// Pages anchored on the day of the first timed appointment not yet placed.
void LayOutHourDays(CReportFrame& frame, HourDesign design) {
  frame.StartLayout();
  if (design == HourDesign::kSwatches)
    SetPalette(frame, kCalendar3Palette);
  else
    SetPalette(frame, kCalendar4Palette);
  KeepStartOrder(*frame.Data);
  ExcludeOutOfHours(*frame.Data);
  PageLoopRecords timed;
  timed.Counts = [](const CDataCalendarTpl& record) { return !record.IsAllDay(); };
  frame.RunAnchoredPages(
      [design](CReportFrame& f, const CDateTime& anchor) {
        CDateTime day(anchor);
        day.SetTime(0, 0, 0);
        PageDay page = DayOf(*f.Data, day);
        return design == HourDesign::kSwatches ? BuildCalendar3Page(f, page)
                                               : BuildCalendar4Page(f, page);
      },
      timed);
}

}  // namespace

void LayoutCalendar1(CReportFrame& frame) {
  LayOutDays(frame, DayDesign::kPanesBeside);
}

void LayoutCalendar2(CReportFrame& frame) {
  LayOutDays(frame, DayDesign::kPanesBelow);
}

void LayoutCalendar3(CReportFrame& frame) {
  LayOutHourDays(frame, HourDesign::kSwatches);
}

void LayoutCalendar4(CReportFrame& frame) {
  LayOutHourDays(frame, HourDesign::kClockMarks);
}
