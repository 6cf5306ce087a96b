// Day pages with an hour column, Calendar 1 and 2: hour rows beside or above a to-do pane and an
// "ALL DAY" pane, one or more pages for every day that holds a record.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "report/layouts/day_hours.h"
#include "report/layouts/day_records.h"
#include "report/layouts/layout_entries.h"
#include "report/shell/rect_grid.h"
#include "report/shell/report_frame.h"

namespace {

using day_pages::AddText;
using day_pages::AddTextPt;
using day_pages::AmPm;
using day_pages::DayOf;
using day_pages::DrawMiniMonth;
using day_pages::FillHourRows;
using day_pages::HourLabel;
using day_pages::Number;
using day_pages::PageDay;
using day_pages::PlaceQuarter;
using day_pages::RecordRange;
using day_pages::SetPalette;
using day_pages::StartsBetween;
using day_pages::Trunc;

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

// The roles of the palettes' slots; a name with "Cal1" or "Cal2" is that design's only.
enum Slot : int {
  kInk = 0,  // the title and the frames
  kBandInk = 1,
  kBandFill = 2,
  kHourFill = 3,
  kAmPmFill = 4,  // Calendar 1: the morning's half of the column
  kCal1AfternoonFill = 5,
  kCal2HourLine = 5,
  kCal2AmPmLine = 6,
  kItemsFill = 7,
  kCal1ToDoFill = 8,
  kCal2ItemsLine = 8,
  kCal1AllDayEvenRow = 9,
  kCal1AllDayOddRow = 10,
  kCal2StripLine = 10,
  kCal1HourLine = 11,
  kCal1AllDayLine = 11,
  kCal2FirstSquare = 11,  // three, one above the other
  kCal1ItemsLine = 12,
  kAllDayFill = 14,
  kQuarterLine = 15,
  kCal2ToDoEvenRow = 16,
  kCal2ToDoOddRow = 17,
  kCal2ToDoLine = 18,
};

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
constexpr DayList kCalendar2ToDo = {
    10, 0, kCal2ToDoEvenRow, kCal2ToDoOddRow, kCal2ToDoLine, true, 0.7, false};
constexpr DayList kCalendar1AllDay = {
    16, 0.01, kCal1AllDayEvenRow, kCal1AllDayOddRow, kCal1AllDayLine, false, 0.5, true};
constexpr DayList kCalendar2AllDay = {10, 0.01, -1, -1, -1, false, 0.7, true};

// The positions of a file's all-day records, in file order: the all-day pane finds a day's
// among them by halving instead of passing every timed appointment of the day on every page.
// Made once a layout run and never changed, so the runs kept to go on from share it.
using AllDayIndex = std::shared_ptr<const std::vector<int>>;

AllDayIndex IndexAllDay(const CDataFile& data) {
  auto index = std::make_shared<std::vector<int>>();
  for (int i = 0; i < data.GetRecordCount(); ++i)
    if (data.GetRecord(i)->IsAllDay()) index->push_back(i);
  return index;
}

// The positions of the records a list may take for the day: every record that starts on the
// day, or its all-day ones. A list places its records front to back, so the placed ones lead
// and the first unplaced one is found by halving too.
std::vector<int> DayListCandidates(const CDataFile& source, const RecordRange& range,
                                   const AllDayIndex& allDay, int rows) {
  std::vector<int> positions;
  auto placed = [&source](int i) { return source.GetRecord(i)->IsPlaced(); };
  if (allDay) {
    auto low = std::lower_bound(allDay->begin(), allDay->end(), range.begin);
    auto high = std::lower_bound(low, allDay->end(), range.end);
    for (auto at = std::partition_point(low, high, placed); at != high; ++at) {
      if (placed(*at)) continue;
      positions.push_back(*at);
      if (static_cast<int>(positions.size()) == rows) break;
    }
    return positions;
  }
  int first = range.begin, last = range.end;
  while (first < last) {  // the first unplaced of the day: the placed ones lead
    int middle = first + (last - first) / 2;
    if (placed(middle)) {
      first = middle + 1;
    } else {
      last = middle;
    }
  }
  for (int i = first; i < range.end; ++i) {
    if (placed(i)) continue;
    positions.push_back(i);
    if (static_cast<int>(positions.size()) > rows) break;
  }
  return positions;
}

int FillDayList(CReportFrame& frame, CPageGroup& group, const PageRect& rect, const PageDay& day,
                const DayList& list, CDataFile& source, const AllDayIndex& allDay) {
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
  range.end = std::max(range.begin, range.end);
  std::vector<int> candidates =
      DayListCandidates(source, range, list.allDayOnly ? allDay : nullptr, list.rows);
  int k = 0;
  int after = range.begin;  // the position after the last record placed
  for (int i : candidates) {
    if (k == list.rows) break;
    CDataCalendarTpl& record = *source.GetRecord(i);
    CMRect row = area.GetCell(0, k);
    PageRect text = list.textInset ? row.MapRect(0.01, 0, 1.0, 1.0) : PageRect(row);
    frame.CurrentPage->AddGroup(record.LayoutText(text, 0, 0, frame.PrinterDC, frame.Data,
                                                  Trunc(list.fontFactor * row.Height())));
    ++k;
    after = i + 1;
  }
  // Full with records of the file still after it: another page of the day.
  if (k == list.rows && after < source.GetRecordCount()) frame.Unplaced = 0;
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
    if (q < 3)
      AddLine(group, item.MapPoint(0, 1.0), item.MapPoint(1.0, 1.0), 2, frame.Colors[kQuarterLine]);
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
  AddFill(group, hourCell, frame.Colors[kHourFill]);
  AddFill(group, items, frame.Colors[kItemsFill]);
  AddLine(group, hourCell.MapPoint(0, 1.0), hourCell.MapPoint(1.0, 1.0), 3,
          frame.Colors[kCal1HourLine]);
  AddLine(group, ampmCell.MapPoint(0, 1.0), ampmCell.MapPoint(1.0, 1.0), 3,
          frame.Colors[kCal1HourLine]);
  AddLine(group, items.MapPoint(0, 1.0), items.MapPoint(1.0, 1.0), 3, frame.Colors[kCal1ItemsLine]);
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
  AddFill(group, hourCell, frame.Colors[kHourFill]);
  AddFill(group, ampmCell, frame.Colors[kAmPmFill]);
  AddFill(group, items, frame.Colors[kItemsFill]);
  if (hour % 2 == 0) {
    AddFill(group, strip, frame.Colors[kItemsFill]);
    CMRect squares(strip);
    squares.SetGrid(1, 3);
    squares.SetMargins(0.35, 0.1, 0.35, 0.1);
    squares.SetGaps(0, 0.1);
    for (int i = 0; i < 3; ++i)
      AddFill(group, squares.GetCell(0, i), frame.Colors[kCal2FirstSquare + i]);
  }
  AddLine(group, hourCell.MapPoint(1.0, 0), hourCell.MapPoint(1.0, 1.0), 3,
          frame.Colors[kCal2HourLine]);
  AddLine(group, strip.MapPoint(0, 0), strip.MapPoint(0, 1.0), 3, frame.Colors[kCal2StripLine]);
  if (hour != 18) {
    AddLine(group, hourCell.MapPoint(0, 1.0), hourCell.MapPoint(1.0, 1.0), 3,
            frame.Colors[kCal2HourLine]);
    AddLine(group, ampmCell.MapPoint(0, 1.0), ampmCell.MapPoint(1.0, 1.0), 3,
            frame.Colors[kCal2AmPmLine]);
    AddLine(group, items.MapPoint(0, 1.0), items.MapPoint(1.0, 1.0), 3,
            frame.Colors[kCal2ItemsLine]);
    AddLine(group, strip.MapPoint(0, 1.0), strip.MapPoint(1.0, 1.0), 3,
            frame.Colors[kCal2StripLine]);
  }
  return FillQuarters(frame, group, items, ampmCell, hour, day, 0.9);
}

// A pane's heading band with its text, and its body, both framed.
void AddPaneHeading(CReportFrame& frame, CPageGroup& group, const CMRect& heading,
                    const PageRect& body, const char* text, PagePoint textFrom, PagePoint textTo,
                    unsigned format, bool fillBody) {
  AddTextPt(group, text, textFrom, textTo, frame.Colors[kBandInk], Trunc(0.7 * heading.Height()),
            1300, format);
  AddFill(group, heading, frame.Colors[kBandFill]);
  if (fillBody) AddFill(group, body, frame.Colors[kAllDayFill]);
  group.AddFrame(heading, 0, 5, frame.Colors[kInk]);
  group.AddFrame(body, 0, 2, frame.Colors[kInk]);
}

int BuildDayPanesPage(CReportFrame& frame, const PageDay& day, DayDesign design, CDataFile* toDo,
                      const AllDayIndex& allDayIndex) {
  const bool beside = design == DayDesign::kPanesBeside;
  auto owned = std::make_unique<CPageGroup>();
  CPageGroup& group = *owned;
  CMRect r(frame.FrameRect.Truncated());
  const int h = r.Height();

  AddTextPt(group, "Day", r.MapPoint(0.02, 0), r.MapPoint(0.98, 1.0), frame.Colors[kInk],
            Trunc(0.1 * h), 400, 0);
  frame.MonthGridStyle = 4;
  DrawMiniMonth(frame, r.MapRect(0.66, 0.02, 0.8, 0.12), day.date, 0);
  DrawMiniMonth(frame, r.MapRect(0.84, 0.02, 0.98, 0.12), day.date, 1);

  CMRect band(r.MapRect(0.02, 0.13, 0.98, 0.16));
  group.AddFrame(band, 0, 5, frame.Colors[kInk]);
  AddFill(group, band, frame.Colors[kBandFill]);
  const int bandFont = Trunc(0.7 * band.Height());
  AddText(group, "TIME", band.MapRect(0.01, 0.05, 0.95, 1.0), frame.Colors[kBandInk], bandFont,
          1300, kTextSingleLine | kTextVerticalCenter);
  std::string longDate = day.date.FormatLongDate();
  AddText(group, longDate, band.MapRect(0.01, 0.05, 0.99, 1.0), frame.Colors[kBandInk], bandFont,
          1300, kTextSingleLine | kTextVerticalCenter | (beside ? kTextCenter : kTextRight));
  if (beside)
    AddText(group, "TODO", band.MapRect(0.01, 0.05, 0.99, 1.0), frame.Colors[kBandInk], bandFont,
            1300, kTextSingleLine | kTextVerticalCenter | kTextRight);

  CMRect pane(beside ? r.MapRect(0.02, 0.17, 0.6, 0.98) : r.MapRect(0.02, 0.17, 0.98, 0.74));
  if (beside) {
    AddFill(group, pane.MapRect(0.15, 0, 0.2, 0.5), frame.Colors[kAmPmFill]);
    AddFill(group, pane.MapRect(0.15, 0.5, 0.2, 1.0), frame.Colors[kCal1AfternoonFill]);
  }
  frame.CurrentPage->AddGroup(std::move(owned));

  int placed =
      FillHourRows(frame, group, pane, day, beside ? FillCalendar1Timed : FillCalendar2Timed);
  group.AddFrame(pane.MapRect(0, 0, beside ? 0.2 : 0.12, 1.0), 0, 1, frame.Colors[kInk]);
  group.AddFrame(pane.MapRect(beside ? 0.21 : 0.13, 0, 1.0, 1.0), 0, 1, frame.Colors[kInk]);

  if (beside) {
    CMRect toDoPane(r.MapRect(0.62, 0.17, 0.98, 0.52));
    AddFill(group, toDoPane, frame.Colors[kCal1ToDoFill]);
    group.AddFrame(toDoPane, 0, 2, frame.Colors[kInk]);
    if (toDo) placed += FillDayList(frame, group, toDoPane, day, kCalendar1ToDo, *toDo, nullptr);
    CMRect allDay(r.MapRect(0.62, 0.53, 0.98, 0.98));
    CMRect heading(allDay.MapRect(0, 0, 1.0, 0.07));
    CMRect body(allDay.MapRect(0, 0.09, 1.0, 1.0));
    AddPaneHeading(frame, group, heading, body, "ALL DAY", {heading.left, heading.top},
                   heading.MapPoint(0.95, 1.0), kTextSingleLine | kTextVerticalCenter | kTextRight,
                   true);
    placed += FillDayList(frame, group, body, day, kCalendar1AllDay, *frame.Data, allDayIndex);
  } else {
    CMRect allDay(r.MapRect(0.51, 0.75, 0.98, 1.0));
    CMRect heading(allDay.MapRect(0, 0, 1.0, 0.1));
    CMRect body(allDay.MapRect(0, 0.12, 1.0, 1.0));
    AddPaneHeading(frame, group, heading, body, "ALL DAY", {heading.left, heading.top},
                   heading.MapPoint(0.95, 1.0), kTextSingleLine | kTextVerticalCenter | kTextRight,
                   true);
    placed += FillDayList(frame, group, body, day, kCalendar2AllDay, *frame.Data, allDayIndex);
    CMRect toDoPane(r.MapRect(0.02, 0.75, 0.5, 1.0));
    CMRect toDoHeading(toDoPane.MapRect(0, 0, 1.0, 0.1));
    CMRect toDoBody(toDoPane.MapRect(0, 0.12, 1.0, 1.0));
    AddPaneHeading(frame, group, toDoHeading, toDoBody, "TODO", toDoHeading.MapPoint(0.05, 0),
                   {toDoHeading.right, toDoHeading.bottom}, kTextSingleLine | kTextVerticalCenter,
                   false);
    if (toDo) placed += FillDayList(frame, group, toDoBody, day, kCalendar2ToDo, *toDo, nullptr);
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
  AllDayIndex allDay = IndexAllDay(*frame.Data);
  frame.RunDayPages([design, toDo, allDay](CReportFrame& f, const CDateTime& day) {
    return BuildDayPanesPage(f, DayOf(*f.Data, day), design, toDo, allDay);
  });
}

}  // namespace

void LayoutCalendar1(CReportFrame& frame) {
  LayOutDays(frame, DayDesign::kPanesBeside);
}

void LayoutCalendar2(CReportFrame& frame) {
  LayOutDays(frame, DayDesign::kPanesBelow);
}
