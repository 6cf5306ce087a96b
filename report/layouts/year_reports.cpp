// The year layouts: the calendar year overview (Calendar 11: appointments beside to-do items
// under the year number) and the planner time line (Planner 2: one chart of the projects of
// the year of the earliest start).
#include <algorithm>
#include <memory>
#include <string>

#include "report/layouts/layout_entries.h"
#include "report/layouts/list_pages.h"
#include "report/layouts/list_rows.h"
#include "report/layouts/planner_chart.h"
#include "report/shell/rect_grid.h"
#include "report/shell/report_frame.h"

namespace {

// ---- Calendar 11: the calendar year overview ----

// The roles of its palette's slots; slots 1 and 2 are the ornament's (list_slots::Year).
enum Calendar11Slot : int {
  kEdgeInk = 0,
  kYearInk = 1,
  kInsideFill = 3,
  kPanelFill = 4,
  kHeadingInk = 5,
};
constexpr ColorRef kCalendar11Palette[] = {Rgb(0, 0, 0),       Rgb(189, 205, 229),
                                           Rgb(213, 219, 228), Rgb(252, 247, 238),
                                           Rgb(149, 174, 211), Rgb(255, 255, 255)};
const ListRowStyle kCalendar11ToDoRows = {60, 0.01, 1.0, 0.9, kShowStart, "MM.dd.yy"};

bool IsAllDayRecord(const CDataCalendarTpl& record) {
  return record.IsAllDay();
}
bool IsTimedRecord(const CDataCalendarTpl& record) {
  return !record.IsAllDay();
}

// Whether an unplaced record is one accept takes: the look ends at the first found.
template <typename Accept>
bool AnyWaiting(const CDataFile& file, Accept accept) {
  for (std::size_t i = file.FirstUnplacedIndex(); i < file.Records.size(); ++i) {
    const CDataCalendarTpl& record = *file.Records[i];
    if (!record.IsPlaced() && accept(record)) return true;
  }
  return false;
}

// The calendar panel: the all-day appointments, then under them the timed ones (date and text
// only); once a row does not fit the panel takes no more on this page. The first record
// handled gives the row dates.
int FillCalendar11List(CReportFrame& frame, const PageRect& rect, RowDates* dates) {
  CDataFile& data = *frame.Data;
  const bool allDayWaiting = AnyWaiting(data, IsAllDayRecord);
  RowDates allDayDates;
  int placed = FillListRows(kCalendar11Rows, data, *frame.CurrentPage, frame.PrinterDC, rect,
                            allDayDates, IsAllDayRecord);
  if (allDayWaiting) *dates = allDayDates;
  if (allDayWaiting && AnyWaiting(data, IsAllDayRecord)) return placed;  // the panel is full
  const bool timedWaiting = AnyWaiting(data, IsTimedRecord);
  ListRowStyle timed = kCalendar11Rows;
  timed.showFlags = kShowDate;
  RowDates timedDates;
  placed += FillListRows(timed, data, *frame.CurrentPage, frame.PrinterDC, rect, timedDates,
                         IsTimedRecord, placed);
  if (!allDayWaiting && timedWaiting) *dates = timedDates;
  return placed;
}

// The to-do panel: the items of the file named "ToDo"; their first handled item gives the row
// dates anew.
int FillCalendar11ToDo(CReportFrame& frame, CDataFile* toDo, const PageRect& rect,
                       RowDates* dates) {
  if (!toDo) return 0;
  auto any = [](const CDataCalendarTpl&) { return true; };
  const bool waiting = AnyWaiting(*toDo, any);
  RowDates toDoDates;
  int placed = FillListRows(kCalendar11ToDoRows, *toDo, *frame.CurrentPage, frame.PrinterDC, rect,
                            toDoDates);
  if (waiting) *dates = toDoDates;
  return placed;
}

void AddPanelEdges(CPageGroup& group, const CMRect& panel, ColorRef color) {
  auto edge = [&](double x1, double y1, double x2, double y2, int width) {
    PagePoint from = panel.MapPoint(x1, y1);
    PagePoint to = panel.MapPoint(x2, y2);
    group.AddField(MakeLineField(from.x, from.y, to.x, to.y, 0, width, color));
  };
  edge(0, 0, 0, 1.0, 3);
  edge(0, 0, 1.0, 0, 3);
  edge(0, 1.0, 1.0, 1.0, 3);
  edge(1.0, 0, 1.0, 1.0, 1);
}

void AddHeading(CPageGroup& group, const char* text, const PageRect& panel, int interiorTop,
                ColorRef color) {
  auto field =
      MakeTextField(text, panel.left, panel.top, panel.right, interiorTop, color, kDefaultFace,
                    TruncateToUnit((interiorTop - panel.top) * 0.9), 700, 0, 0);
  field->SetFormat(kTextSingleLine | kTextVerticalCenter | kTextCenter);
  group.AddField(std::move(field));
}

int BuildCalendar11Page(CReportFrame& frame, CDataFile* toDo) {
  CMRect f(frame.FrameRect.Truncated());
  CMRect calendarPanel(f.MapRect(0.02, 0.15, 0.4, 0.98));
  CMRect toDoPanel(f.MapRect(0.42, 0.15, 0.8, 0.98));
  auto owned = std::make_unique<CPageGroup>();
  CPageGroup& group = *owned;
  AddOrnament(group, frame, f.Width());
  frame.CurrentPage->AddGroup(std::move(owned));

  // The interiors keep the panels' inner sides: no border along the gap between them.
  CMRect calendarInside(calendarPanel.InsetByHeight(0.03));
  calendarInside.right = calendarPanel.right;
  CMRect toDoInside(toDoPanel.InsetByHeight(0.03));
  toDoInside.left = toDoPanel.left;
  for (const PageRect* fill : {&calendarPanel, &calendarInside, &toDoPanel, &toDoInside}) {
    ColorRef color =
        frame.Colors[fill == &calendarPanel || fill == &toDoPanel ? kPanelFill : kInsideFill];
    group.AddField(MakeRectField(fill->left, fill->top, fill->right, fill->bottom, color, 0, 0));
  }
  PageRect word = calendarInside.MapRect(0, 0, 1.0, 0.03);
  auto planner =
      MakeTextField("PLANNER", word.left, word.top, word.right, word.bottom, Rgb(255, 255, 255),
                    kDefaultFace, TruncateToUnit(calendarPanel.Height() * 0.025), 400, 0, 0);
  planner->SetFormat(kTextSingleLine | kTextVerticalCenter | kTextCenter);
  group.AddField(std::move(planner));

  RowDates dates;
  int placed = FillCalendar11List(frame, calendarInside.MapRect(0, 0, 0.98, 1.0), &dates);
  placed += FillCalendar11ToDo(frame, toDo, toDoInside.MapRect(0.02, 0, 1.0, 1.0), &dates);

  AddPanelEdges(group, calendarPanel, frame.Colors[kEdgeInk]);
  AddPanelEdges(group, toDoPanel, frame.Colors[kEdgeInk]);
  std::string year = dates.FirstRowDate.FormatDate("yyyy");
  group.AddField(MakeTextFieldPt(year.c_str(), f.MapPoint(0.05, 0), f.MapPoint(0.95, 1.0),
                                 frame.Colors[kYearInk], kDefaultFace,
                                 TruncateToUnit(f.Height() * 0.15), 400, 0, 0));
  AddHeading(group, "CALENDAR", calendarPanel, calendarInside.top, frame.Colors[kHeadingInk]);
  AddHeading(group, "TODO", toDoPanel, toDoInside.top, frame.Colors[kHeadingInk]);
  return placed;
}

// ---- Planner 2: the planner time line ----

enum Planner2Slot : int { kPlanner2Ink = 0 };  // the heading

constexpr const char kTimelineFace[] = "Tahoma";
constexpr ColorRef kWeekdayCell = Rgb(220, 220, 255);
constexpr ColorRef kWeekendCell = Rgb(255, 220, 220);
constexpr ColorRef kCellLine = Rgb(183, 190, 255);
constexpr int kLegendEntries = 18;
constexpr int kLegendRows = 6;
constexpr int kLegendLine = 66;  // 400 / 6

void AddTimelineText(CPageGroup& group, const std::string& text, const PageRect& rect, int height,
                     unsigned format) {
  auto field = MakeTextField(text.c_str(), rect.left, rect.top, rect.right, rect.bottom,
                             Rgb(0, 0, 0), kTimelineFace, height, 400, 0, 0);
  field->SetFormat(format);
  group.AddField(std::move(field));
}

void AddKeptFill(CPageGroup& group, const PageRect& rect, ColorRef color) {
  auto field = MakeRectField(rect.left, rect.top, rect.right, rect.bottom, color, 0, 0);
  field->KeepOrder = 1;
  group.AddField(std::move(field));
}

// A project's band in slot s of a cell (the upper, middle or lower half, overlapping by a
// quarter), and its progress bar for the day the cell shows.
void AddBand(CPageGroup& group, const PageRect& cell, int slot, const CDataCalendarTpl& project,
             int year, int month, int day) {
  const int h = cell.Height();
  PageRect band = cell;
  band.bottom = band.top + TruncateToUnit(h * 0.5);
  const int shift = TruncateToUnit(h * 0.25 * slot);
  band.top += shift;
  band.bottom += shift;
  AddKeptFill(group, band, project.BarColor);

  const double done = static_cast<double>(ProjectDayCount(project)) * 0.01 * project.Percent;
  const double index = static_cast<double>(ProjectDayIndex(project, year, month, day));
  if (index > done) return;
  const int inset = TruncateToUnit(band.Height() * 0.4);
  PageRect bar{band.left, band.top + inset, band.right, band.bottom - inset};
  if (index + 1 > done) bar.right -= TruncateToUnit(band.Width() * (1 - (done - index)));
  AddKeptFill(group, bar, project.ProgressColor);
}

// The chart of the year of the earliest start into the area (a, b, c, d), with the legend
// of the first 18 projects under it; one group on the page. The chart year's first day is
// returned in start.
void FillPlanner2Timeline(CReportFrame& frame, const PageRect& area, CDateTime* start) {
  const CDataFile& data = *frame.Data;
  *start = data.GetRecord(0)->Start;
  auto chart = std::make_unique<PlannerChart>();
  BuildPlannerChart(data, *start, chart.get());

  const int a = area.left, b = area.top, c = area.right, d = area.bottom;
  const int gridLeft = a + 350, gridTop = b + 60;
  const int rowHeight = (d - 500 - gridTop) / kChartMonths;
  const int columnWidth = (c - gridLeft) / (chart->lastColumn + 1);
  auto group = std::make_unique<CPageGroup>();
  for (int r = 0; r < kChartMonths; ++r) {
    for (int k = 0; k <= chart->lastColumn; ++k) {
      PageRect cell{gridLeft + columnWidth * k, gridTop + rowHeight * r,
                    gridLeft + columnWidth * (k + 1), gridTop + rowHeight * (r + 1)};
      if (r == 0)
        AddTimelineText(*group, chart->columnHeaders[k], {cell.left, b, cell.right, gridTop},
                        TruncateToUnit((gridTop - b) * 0.9),
                        kTextNoClip | kTextSingleLine | kTextCenter);
      if (k == 0)
        AddTimelineText(*group, chart->monthLabels[r], {a + 70, cell.top, a + 350, cell.bottom},
                        TruncateToUnit(cell.Height() * 0.9),
                        kTextNoClip | kTextSingleLine | kTextCenter);
      const TimelineDayCell& day = chart->cells[r][k];
      if (day.day == 0) continue;
      group->AddField(MakeRectField(cell.left, cell.top, cell.right, cell.bottom,
                                    k % 7 >= 5 ? kWeekendCell : kWeekdayCell, 0, 0));
      group->AddFrame(cell, 0, 1, kCellLine);
      for (int s = 0; s < kChartSlots; ++s) {
        if (day.slots[s]) AddBand(*group, cell, s, *day.slots[s], chart->year, r + 1, day.day);
      }
    }
  }

  int entry = 0;
  for (int i = 0; i < data.GetRecordCount() && entry < kLegendEntries; ++i) {
    const CDataCalendarTpl& project = *data.GetRecord(i);
    if (project.IsVoid()) continue;
    const int column = entry / kLegendRows;
    const int row = entry % kLegendRows;
    const int left = a + (column * (c - a)) / 3;
    const int top = d - 400 + kLegendLine * row;
    const int right = left + (c - a) / 3;
    const int bottom = top + kLegendLine;
    group->AddField(MakeRectField(left + 22, top + 22, left + kLegendLine - 22,
                                  top + kLegendLine - 22, project.BarColor, 0, 0));
    AddTimelineText(*group, project.Text, {left + kLegendLine, top, right, bottom},
                    TruncateToUnit(kLegendLine * 0.6), kRecordTextFormat);
    ++entry;
  }
  frame.CurrentPage->AddGroup(std::move(group));
}

int BuildPlanner2Page(CReportFrame& frame) {
  CMRect outer(frame.FrameRect.Truncated());
  CMRect inner(outer.MapRect(0.02, 0.02, 0.98, 0.98));
  CDateTime start;
  FillPlanner2Timeline(frame, inner.MapRect(0, 0.1, 1.0, 1.0), &start);
  std::string heading = std::string("Planner ") + start.FormatDate("yyyy");
  PageRect where = inner.MapRect(0.05, 0, 0.95, 0.1);
  auto group = std::make_unique<CPageGroup>();
  group->AddField(MakeTextField(heading.c_str(), where.left, where.top, where.right, where.bottom,
                                frame.Colors[kPlanner2Ink], kDefaultFace,
                                TruncateToUnit(inner.Height() * 0.08), 400, 0, 0));
  frame.CurrentPage->AddGroup(std::move(group));
  return 1;
}

}  // namespace

// Pages until every appointment and every item of the file named "ToDo" is placed.
void LayoutCalendar11(CReportFrame& frame) {
  CDataFile* toDo = frame.FindToDoFile();
  frame.StartLayout();
  if (toDo) toDo->ResetPlaced();
  for (std::size_t i = 0; i < std::size(kCalendar11Palette); ++i)
    frame.Colors[i] = kCalendar11Palette[i];
  PageLoopRecords both;
  both.Also = toDo;
  frame.RunRecordPages([toDo](CReportFrame& f) { return BuildCalendar11Page(f, toDo); }, both);
}

// One page, whatever the file holds: the chart places no record.
void LayoutPlanner2(CReportFrame& frame) {
  frame.StartLayout();
  frame.Colors[kPlanner2Ink] = Rgb(0, 0, 0);
  frame.Unplaced = frame.Data->GetRecordCount();
  if (frame.Data->GetRecordCount() == 0) return;
  frame.TakeNextPage();
  BuildPlanner2Page(frame);
}
