/*
 * Draws a calendar month as a grid page and puts the records of each day into that day's cell.
 * LayoutMonthGrids prepares the frame and hands BuildMonthGridPage to the frame's page loop, which
 * calls it with an anchor date. The page builder lays the month out as a table of day numbers,
 * walks the table row by row and calls FillMonthGridCell for each day. The frame carries the
 * shared state: the palette, which must be set before a page is built, the grid style and the data
 * file.
 */
#include "report/layouts/month_grids.h"

#include <string>

#include "report/layouts/day_records.h"

namespace {

// Must stay below the six lines that FillMonthGridCell cuts a cell into; the record's index picks
// its line, so the sixth line stays free.
constexpr int kCellRecords = 5;

// The roles of the palette's slots.
namespace grid_slot {
// The values are indexes into MonthGridDesign::palette, so each design must list its colours in
// this order. Slots 1 and 5 have no role here, and the designs set them to 0.
enum Slot : int {
  kTitleInk = 0,
  kNoDayFill = 2,  // a cell before the first or after the last day
  kOddDayFill = 3,
  kEvenDayFill = 4,
  kCellEdge = 6,
  kWeekdayFill = 7,
};
}  // namespace grid_slot

// Day numbers fill the table without gaps, so the first row without a day marks the end of the
// month for the page loop.
bool RowHoldsDay(const MonthTable& table, int row) {
  for (int day : table[static_cast<std::size_t>(row)])
    if (day != 0) return true;
  return false;
}

}  // namespace

const MonthGridDesign kAnniversary3Grid = {
    true,
    " :: MMMM",
    4,
    0.6,
    true,
    0,
    {Rgb(0, 0, 0), 0, Rgb(211, 224, 176), Rgb(244, 236, 184), Rgb(253, 249, 223), 0,
     Rgb(192, 192, 192), Rgb(168, 160, 160)},
};

const MonthGridDesign kCalendar10Grid = {
    false,
    "MMMM yyyy",
    4,
    0.6,
    false,
    kShowStart,
    {0, 0, Rgb(230, 218, 221), Rgb(226, 240, 226), Rgb(247, 246, 239), 0, Rgb(192, 192, 192),
     Rgb(131, 155, 191)},
};

const MonthGridDesign kToDo5Grid = {
    false,
    "ToDo :: MMMM yyyy",
    3,
    0.7,
    true,
    0,
    {0, 0, Rgb(168, 186, 212), Rgb(236, 222, 222), Rgb(247, 246, 239), 0, Rgb(192, 192, 192),
     Rgb(193, 154, 153)},
};

// Expects the first day of a month, because the count starts at 1 on that date's weekday. A month
// of 31 days that begins on a Saturday has 1 alone in row 0, 2 to 8 in row 1 and 30 and 31 in row
// 5, which is why six rows are needed.
MonthTable MakeMonthTable(const CDateTime& monthStart) {
  MonthTable table{};
  CDateTime day = monthStart;
  int days = DaysInMonth(monthStart.Year(), monthStart.Month());
  int row = 0;
  for (int n = 1; n <= days && row < kMonthRows; ++n) {
    int column = day.GetDayOfWeek() - 1;
    // A weekday outside 1 to 7 would index past the row; the table then keeps the days entered so
    // far.
    if (column < 0 || column >= kWeekColumns) break;
    table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = n;
    if (column == kWeekColumns - 1) ++row;
    day.AddDays(1);
  }
  return table;
}

int FillMonthGridCell(CReportFrame& frame, const MonthGridDesign& design, CPageGroup& group,
                      CMRect rect, CDateTime day) {
  rect.SetGrid(1, 6);
  return PlaceRecordsWithin(
      *frame.Data, DayStart(day), NextDay(day), kCellRecords, [&](CDataCalendarTpl& record, int k) {
        PageRect line = rect.GetCell(0, k).MapRect(0.02, 0, 1, 0.9);
        record.SetDatePicture("dd-MMM-yyyy");
        record.LayoutText(line, 0, design.showFlags, frame.PrinterDC, frame.Data,
                          TruncatedHeight(0.9, line.Height()), group);
      });
}

int BuildMonthGridPage(CReportFrame& frame, const MonthGridDesign& design, CDateTime date) {
  CMRect page = FrameRectOf(frame);
  CMRect content(page.MapRect(0.02, 0.02, 0.98, 0.98));
  CMRect grid(content.MapRect(0, 0.2, 1, 1.3));
  CDateTime month = date;
  month.SetMonthStart();
  MonthTable table = MakeMonthTable(month);
  // The weekday names of the columns, from the month's first week.
  std::array<std::string, kWeekColumns> names;
  CDateTime day = month;
  // Seven days in a row meet each weekday once, whichever weekday the month begins on.
  for (int n = 0; n < kWeekColumns; ++n, day.AddDays(1)) {
    int column = day.GetDayOfWeek() - 1;
    if (column >= 0 && column < kWeekColumns)
      names[static_cast<std::size_t>(column)] = day.FormatDate("dddd");
  }
  int width = grid.Width() / kWeekColumns;
  // The rectangle is 1.1 times as high as the content, so a row takes 1.1 / 8 = 0.1375 of the
  // content, and a month of five weeks ends at 0.2 + 5 * 0.1375 = 0.8875 of it.
  int height = grid.Height() / 8;
  if (design.anniversaryHeadings) frame.MonthGridStyle = kGridOuterBox;

  auto group = std::make_unique<CPageGroup>();
  if (!design.anniversaryHeadings) {
    AddText(*group, month.FormatDate(design.titlePicture), content, kBlack,
            TruncatedHeight(0.1, content.Height()), 400, kTextSingleLine);
  }
  int placed = 0;
  for (int row = 0; row < kMonthRows && RowHoldsDay(table, row); ++row) {
    int y = grid.top + row * height;
    if (row == 0 && (frame.MonthGridStyle & kGridWeekdayLine))
      AddLine(*group, {grid.left, y}, {grid.right, y}, 1, kBlack);
    for (int column = 0; column < kWeekColumns; ++column) {
      int x = grid.left + column * width;
      if (row == 0) {
        PageRect header = CMRect(x, y - height, x + width, y).MapRect(0, 0.7, 1, 1);
        AddText(*group, names[static_cast<std::size_t>(column)].c_str(), header, kWhite,
                TruncatedHeight(0.7, header.Height()), 400,
                kTextSingleLine | kTextVerticalCenter | kTextCenter);
        AddFill(*group, header, PaletteColor(frame, grid_slot::kWeekdayFill));
        if (design.outlineWeekdays)
          group->AddFrame(header, 0, 1, PaletteColor(frame, grid_slot::kWeekdayFill));
      }
      CMRect cell(x, y, x + width, y + height);
      group->AddFrame(cell, 0, 1, PaletteColor(frame, grid_slot::kCellEdge));
      int n = table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (n == 0) {
        AddFill(*group, cell, PaletteColor(frame, grid_slot::kNoDayFill));
        continue;
      }
      // The day below is seven later and so has the other parity, as have the days beside it: full
      // weeks form a checkerboard.
      AddFill(*group, cell,
              PaletteColor(frame, n % 2 ? grid_slot::kOddDayFill : grid_slot::kEvenDayFill));
      PageRect number = cell.MapRect(0.05, 0.01, 1, 0.15);
      AddText(*group, std::to_string(n).c_str(), number, kBlack, number.Height(), 400,
              kTextSingleLine);
      // The zeros keep the year and month of date; only the day changes.
      CDateTime cellDay = date;
      cellDay.SetDate(0, 0, n);
      placed +=
          FillMonthGridCell(frame, design, *group, CMRect(cell.MapRect(0, 0.15, 1, 1)), cellDay);
    }
  }
  if (design.anniversaryHeadings) {
    int titleHeight = TruncatedHeight(0.08, content.Height());
    AddText(*group, "Anniversary", content.MapRect(0.02, 0, 1, 1),
            PaletteColor(frame, grid_slot::kTitleInk), titleHeight, 400, 0);
    AddText(*group, month.FormatDate(design.titlePicture), content.MapRect(0.25, 0, 1, 1),
            PaletteColor(frame, grid_slot::kTitleInk), titleHeight, 100, kTextSingleLine);
  }
  frame.DrawMiniMonthRow(date, 0, design.miniMonths,
                         CMRect(content.MapRect(design.miniMonthsLeft, 0, 1, 0.12)), 0.05,
                         kLayoutFace, 0);
  frame.CurrentPage->AddGroup(std::move(group));
  return placed;
}

void LayoutMonthGrids(CReportFrame& frame, const MonthGridDesign& design) {
  frame.StartLayout();
  if (frame.Data) KeepStartOrder(*frame.Data);
  // The count must match the size of MonthGridDesign::palette.
  SetPalette(frame, design.palette, 8);
  frame.RunAnchoredPages([&design](CReportFrame& self, const CDateTime& anchor) {
    return BuildMonthGridPage(self, design, anchor);
  });
}
