#include "report/layouts/week_cells.h"

#include "report/layouts/day_records.h"

namespace {

// The first line of a day cell is its header, so a weekday takes 19 records and a weekend half 9.
// Half the lines in half the height keeps the line height the same. The to-do list has no header
// among its 40 lines.
constexpr int kCellLines = 20;  // a weekday cell; a weekend half has half of them
constexpr int kToDoLines = 40;

// The roles of the palette's slots. The day cells' bodies alternate between two; Calendar 5's
// headers and to-do pane spine take the header colour, Calendar 8's headers are three fills.
namespace cell_slot {
// Slots 4 and 5 have two names each, but the two uses do not meet on one page: the design with the
// pane paints bodies and a single header fill, the other paints three header fills and no body. A
// colour changed there therefore means something different in each design.
enum Slot : int {
  kInk = 0,
  kHeadingInk = 2,
  kHeaderFill = 3,
  kHeaderLowerFill = 4,
  kBodyFill = 4,
  kHeaderEndFill = 5,
  kOtherBodyFill = 5,
  kFirstSpineMark = 8,  // three bars a mark
};
}  // namespace cell_slot

// The marks on the to-do pane's spine: seven marks of three coloured bars.
void DrawSpineMarks(const CReportFrame& frame, CPageGroup& group, const CMRect& pane) {
  CMRect marks(pane.MapRect(0.05, 0.05, 0.15, 0.95));
  marks.SetGaps(0.05, 0.05);
  marks.SetGrid(1, 7);
  for (int mark = 0; mark < 7; ++mark) {
    CMRect cell = marks.GetCell(0, mark);
    cell.SetGaps(0.1, 0.1);
    cell.SetGrid(1, 3);
    // Parts 0 to 2 read slots 8 to 10, the last of the 11 palette entries, so every mark repeats
    // the same three colours.
    for (int part = 0; part < 3; ++part)
      AddFill(group, cell.GetCell(0, part), PaletteColor(frame, cell_slot::kFirstSpineMark + part));
  }
}

}  // namespace

const WeekCellDesign kCalendar5Cells = {
    true,
    3,
    {0.75, 0.02, 0.98, 0.12},
    0.05,
    0.1,
    {0.18, 0.03, 1, 1},
    0.07,
    {Rgb(0, 0, 0), 0, Rgb(218, 218, 218), Rgb(80, 80, 80), Rgb(245, 241, 245), Rgb(234, 236, 248),
     0, 0, Rgb(197, 173, 197), Rgb(217, 206, 135), Rgb(150, 174, 210)},
};

const WeekCellDesign kCalendar8Cells = {
    false,
    2,
    {0.65, 0.02, 0.98, 0.12},
    0.1,
    0.08,
    {0.1, 0.07, 1, 1},
    0.05,
    {Rgb(0, 0, 0), 0, Rgb(199, 199, 199), Rgb(221, 230, 208), Rgb(239, 244, 232),
     Rgb(184, 203, 157), 0, 0, 0, 0, 0},
};

int FillWeekCellDay(CReportFrame& frame, const WeekCellDesign& design, CPageGroup& group,
                    CMRect cell, CDateTime day, int lines, ColorRef body) {
  cell.SetGrid(1, lines);
  CMRect header = cell.GetCell(0, 0);
  PageRect label = header.MapRect(0.05, 0.02, 0.98, 0.95);
  int labelHeight = TruncatedHeight(0.9, label.Height());
  if (design.toDoPane) {
    AddFill(group, header, PaletteColor(frame, cell_slot::kHeaderFill));
    AddText(group, day.FormatDate("ddd. dd"), label, kWhite, labelHeight, 300, 0);
    CMRect first = cell.GetCell(0, 1);
    CMRect last = cell.GetCell(0, lines - 1);
    AddFill(group, {first.left, first.top, last.right, last.bottom}, body);
  } else {
    AddFill(group, header.MapRect(0, 0, 0.85, 0.5), PaletteColor(frame, cell_slot::kHeaderFill));
    AddFill(group, header.MapRect(0, 0.5, 0.85, 1),
            PaletteColor(frame, cell_slot::kHeaderLowerFill));
    AddFill(group, header.MapRect(0.85, 0, 1, 1), PaletteColor(frame, cell_slot::kHeaderEndFill));
    AddText(group, day.FormatDate("dd"), label, kBlack, labelHeight, 300,
            kTextSingleLine | kTextVerticalCenter | kTextCenter);
  }
  double recordHeight = design.toDoPane ? 0.9 : 0.6;
  int placed = PlaceRecordsWithin(
      *frame.Data, DayStart(day), NextDay(day), lines - 1, [&](CDataCalendarTpl& record, int k) {
        CMRect line = cell.GetCell(0, k + 1);
        record.SetDatePicture("");
        record.LayoutText(line.MapRect(0.01, 0.02, 1, 1), kRecordTextFormat, kShowStart,
                          frame.PrinterDC, frame.Data, TruncatedHeight(recordHeight, line.Height()),
                          group);
      });
  if (!design.toDoPane) group.AddFrame(cell, 0, 1, PaletteColor(frame, cell_slot::kInk));
  return placed;
}

int FillWeekToDoList(CReportFrame& frame, const CDataFile& toDo, CPageGroup& group, CMRect list,
                     CDateTime monday) {
  list.SetGrid(1, kToDoLines);
  CDateTime nextMonday = DayStart(monday);
  nextMonday.AddDays(7);
  // The list covers the whole week at once, from Monday's start to the start of the next Monday,
  // and doesn't separate the days. The returned count covers at most 40 items.
  return PlaceRecordsWithin(
      toDo, DayStart(monday), nextMonday, kToDoLines, [&](CDataCalendarTpl& item, int k) {
        CMRect line = list.GetCell(0, k);
        item.SetDatePicture("");
        item.LayoutText(line.MapRect(0.01, 0, 1, 1), kTextSingleLine | kTextVerticalCenter, 0,
                        frame.PrinterDC, frame.Data, TruncatedHeight(0.9, line.Height()), group);
      });
}

int BuildWeekCellPage(CReportFrame& frame, const WeekCellDesign& design, const CDataFile* toDo,
                      CDateTime date) {
  CMRect page = FrameRectOf(frame);
  int height = page.Height();
  CDateTime monday = WeekMonday(date);
  CMRect days(page.MapRect(0.02, 0.13, 0.98, 0.98));
  // With the pane, the days take the left three quarters and the pane the rest; without it, the
  // grid keeps the full width and the pane rectangle goes unused.
  CMRect grid = design.toDoPane ? CMRect(days.MapRect(0, 0, 0.75, 1)) : days;
  CMRect pane(days.MapRect(0.75, 0, 1, 1));

  auto group = std::make_unique<CPageGroup>();
  struct Cell {
    int column, row;
    double top, bottom;
    int lines;
    int bodySlot;
  };
  // The entries must stay in date order, Monday first, because the loop below moves the day on by
  // one for each entry. Saturday and Sunday share column 2 of row 1, as its upper and lower
  // halves. Both take the same body slot, while the weekdays alternate.
  static constexpr Cell kCells[7] = {
      {0, 0, 0, 1, kCellLines, cell_slot::kBodyFill},
      {1, 0, 0, 1, kCellLines, cell_slot::kOtherBodyFill},
      {2, 0, 0, 1, kCellLines, cell_slot::kBodyFill},
      {0, 1, 0, 1, kCellLines, cell_slot::kOtherBodyFill},
      {1, 1, 0, 1, kCellLines, cell_slot::kBodyFill},
      {2, 1, 0, 0.5, kCellLines / 2, cell_slot::kOtherBodyFill},
      {2, 1, 0.5, 1, kCellLines / 2, cell_slot::kOtherBodyFill},
  };
  grid.SetGrid(3, 2);
  int placed = 0;
  CDateTime day = monday;
  for (const Cell& cell : kCells) {
    CMRect rect(grid.GetCell(cell.column, cell.row).MapRect(0, cell.top, 1, cell.bottom));
    placed += FillWeekCellDay(frame, design, *group, rect, day, cell.lines,
                              PaletteColor(frame, cell.bodySlot));
    day.AddDays(1);
  }
  if (design.toDoPane)
    AddFill(*group, pane.MapRect(0, 0, 0.21, 1), PaletteColor(frame, cell_slot::kHeaderFill));
  const double* m = design.miniMonthsArea;
  frame.DrawMiniMonthRow(monday, 0, design.miniMonths, CMRect(page.MapRect(m[0], m[1], m[2], m[3])),
                         design.miniMonthsGap, kLayoutFace, kBlack);
  if (design.toDoPane) {
    DrawSpineMarks(frame, *group, pane);
    CMRect list(pane.MapRect(0.23, 0, 1, 1));
    group->AddFrame(list, 0, 1, kBlack);
    CMRect title(list.MapRect(0, 0, 1, 0.03));
    auto todo = MakeTextFieldPt("TODO", title.MapPoint(0.05, 0), {title.right, title.bottom},
                                PaletteColor(frame, cell_slot::kInk), kLayoutFace,
                                TruncatedHeight(0.7, title.Height()), 1300, 0, 0);
    todo->SetFormat(kTextSingleLine | kTextVerticalCenter | kTextCenter);
    group->AddField(std::move(todo));
    // A missing to-do file leaves the pane with its frame and title but no items. Items placed
    // here count towards the page's total just as the day records do.
    if (toDo)
      placed += FillWeekToDoList(frame, *toDo, *group, CMRect(list.MapRect(0, 0.03, 1, 1)), monday);
  }
  AddText(*group, "Week", page.MapRect(0.02, 0.01, 1, 1), PaletteColor(frame, cell_slot::kInk),
          TruncatedHeight(design.weekHeight, height), 400, 0);
  const double* h = design.headingArea;
  AddText(*group, monday.FormatDate("MMMM, yyyy"), page.MapRect(h[0], h[1], h[2], h[3]),
          PaletteColor(frame, cell_slot::kHeadingInk),
          TruncatedHeight(design.headingHeight, height), 400, 0);
  frame.CurrentPage->AddGroup(std::move(group));
  return placed;
}

void LayoutWeekCells(CReportFrame& frame, const WeekCellDesign& design) {
  frame.StartLayout();
  CDataFile* toDo = design.toDoPane ? frame.FindToDoFile() : nullptr;
  if (frame.Data) KeepStartOrder(*frame.Data);
  // The to-do file is a second source beside the frame's data, so its placed state is reset and
  // its records are put in start order here, before the first page reads them.
  if (toDo) {
    toDo->ResetPlaced();
    KeepStartOrder(*toDo);
  }
  SetPalette(frame, design.palette, 11);
  PageLoopRecords records;
  // Hands the to-do file to the page loop along with the frame's data; it is null for a design
  // without the pane or when no such file is found.
  records.Also = toDo;
  frame.RunAnchoredPages(
      [&design, toDo](CReportFrame& self, const CDateTime& anchor) {
        return BuildWeekCellPage(self, design, toDo, anchor);
      },
      records);
}
