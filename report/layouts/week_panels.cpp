/*
 * Turns a WeekPanelDesign of fractions, line counts and colours into week pages. LayoutWeekPanels
 * prepares the frame and sets the palette before it runs any page, since the drawing looks its
 * colours up through the frame by slot. For each anchor date BuildWeekPanelPage goes back to the
 * Monday, draws the side panel, then steps through seven panels while FillWeekPanelDay draws each
 * one and places that day's records. The texts, fills and lines drawn here gather in one group,
 * which goes to the current page at the end, and the sum of records placed is returned to the page
 * loop.
 */
#include "report/layouts/week_panels.h"

#include <string>

#include "report/layouts/day_records.h"

namespace {

constexpr int kDays = 7;

// The roles of the palette's slots. The day panels' bodies alternate between two; the marks
// (three bars on the side's spine, three rows of squares in the corner) take three in a row.
namespace panel_slot {
// Each value is an index into the 13 entries of a design's palette, so a slot moved here must move
// in all three designs too. The marks add 0 to 2 to kFirstMark and so take 8, 9 and 10.
enum Slot : int {
  kInk = 0,
  kDaysFill = 2,
  kHeaderFill = 3,
  kBodyFill = 4,
  kOtherBodyFill = 5,
  kFirstMark = 8,
  kSubtitleInk = 11,
  kEdgeLine = 12,
};
}  // namespace panel_slot

// Every panel's left edge below its header, the header with the day, the body.
void DrawPanel(const CReportFrame& frame, CPageGroup& group, const CMRect& rect,
               const CDateTime& day, int lines, ColorRef body) {
  // The edge starts one line down, at 0.05 of the height for 20 lines. The 1.0 matters: an integer
  // 1 / lines would be 0 and run the edge along the header.
  AddLine(group, rect.MapPoint(0, 1.0 / lines), rect.MapPoint(0, 1), 1,
          PaletteColor(frame, panel_slot::kEdgeLine));
  CMRect header = rect.GetCell(0, 0);
  AddFill(group, header, PaletteColor(frame, panel_slot::kHeaderFill));
  PageRect label = header.MapRect(0.05, 0.02, 0.98, 0.95);
  AddText(group, day.FormatDate("ddd. dd"), label, kWhite, TruncatedHeight(0.9, label.Height()),
          300, 0);
  CMRect first = rect.GetCell(0, 1);
  CMRect last = rect.GetCell(0, lines - 1);
  AddFill(group, {first.left, first.top, last.right, last.bottom}, body);
}

// The band takes the left 21% of the side and the mini months start at 25.2%, so they do not
// overlap. The seven tabs of three bars lie inside the band, between 5% and 15%.
void DrawAnniversarySide(CReportFrame& frame, CPageGroup& group, const CMRect& side,
                         const CMRect& days, const CDateTime& monday) {
  AddFill(group, side.MapRect(0, 0, 0.21, 1), PaletteColor(frame, panel_slot::kHeaderFill));
  frame.DrawMiniMonthColumn(monday, 0, 4, CMRect(side.MapRect(0.252, 0, 1, 1)), 0.1, kLayoutFace,
                            0);
  CMRect tabs(side.MapRect(0.05, 0.05, 0.15, 0.95));
  tabs.SetGrid(1, 7);
  tabs.SetGaps(0.05, 0.05);
  for (int tab = 0; tab < 7; ++tab) {
    CMRect cell = tabs.GetCell(0, tab);
    cell.SetGrid(1, 3);
    cell.SetGaps(0.1, 0.1);
    for (int part = 0; part < 3; ++part)
      AddFill(group, cell.GetCell(0, part), PaletteColor(frame, panel_slot::kFirstMark + part));
  }
  AddLine(group, days.MapPoint(0, 1), days.MapPoint(1, 1), 3,
          PaletteColor(frame, panel_slot::kEdgeLine));
}

void DrawFramedSide(CReportFrame& frame, CPageGroup& group, const CMRect& side, const CMRect& days,
                    const CDateTime& monday) {
  group.AddFrame(side, 0, 2, PaletteColor(frame, panel_slot::kInk));
  frame.DrawMiniMonthColumn(monday, 0, 4, CMRect(side.MapRect(0.1, 0.1, 0.9, 0.9)), 0.01,
                            kLayoutFace, 0);
  group.AddFrame(days, 0, 1, PaletteColor(frame, panel_slot::kEdgeLine));
  AddFill(group, days, PaletteColor(frame, panel_slot::kDaysFill));
}

}  // namespace

// The palette's zeros stand in slots this design does not draw with: slot 2, the fill behind the
// days, is read in DrawFramedSide, which sideOnRight = true passes over.
const WeekPanelDesign kAnniversary2Panels = {
    20,
    {0, 0, 0.85, 1},
    {0.85, 0, 1, 1},
    true,
    "Anniversary",
    0.24,
    0.07,
    0.9,
    0,
    {Rgb(0, 0, 0), 0, 0, Rgb(80, 80, 80), Rgb(243, 239, 209), Rgb(251, 249, 235), 0, 0,
     Rgb(197, 173, 197), Rgb(217, 206, 135), Rgb(150, 174, 210), Rgb(180, 180, 180),
     Rgb(204, 204, 204)},
};

// The side panel ends at 0.18 and the days start at 0.2, which leaves a gap of 2% of the content's
// width between them.
const WeekPanelDesign kCalendar7Panels = {
    15,
    {0.2, 0, 1, 1},
    {0, 0, 0.18, 1},
    false,
    "Week",
    0.14,
    0.08,
    0.7,
    kShowStart,
    {Rgb(0, 0, 0), 0, Rgb(218, 218, 218), Rgb(150, 174, 210), Rgb(245, 241, 245),
     Rgb(234, 236, 248), 0, 0, Rgb(197, 173, 197), Rgb(217, 206, 135), Rgb(150, 174, 210),
     Rgb(180, 180, 180), Rgb(204, 204, 204)},
};

const WeekPanelDesign kToDo3Panels = {
    20,
    {0.2, 0, 1, 1},
    {0, 0, 0.18, 1},
    false,
    "ToDo",
    0.15,
    0.08,
    0.9,
    0,
    {Rgb(0, 0, 0), 0, Rgb(218, 218, 218), Rgb(103, 103, 103), Rgb(243, 239, 215),
     Rgb(234, 224, 224), 0, 0, Rgb(197, 173, 197), Rgb(217, 206, 135), Rgb(150, 174, 210),
     Rgb(180, 180, 180), Rgb(204, 204, 204)},
};

// The header uses up one line, so a panel of 20 lines offers room for 19 records. rect is a copy,
// so the grid set here does not reach the caller's rectangle, but it must be set before DrawPanel,
// which asks for its cells.
int FillWeekPanelDay(CReportFrame& frame, const WeekPanelDesign& design, CPageGroup& group,
                     CMRect rect, CDateTime day, int lines, ColorRef body) {
  rect.SetGrid(1, lines);
  DrawPanel(frame, group, rect, day, lines, body);
  return PlaceRecordsWithin(
      *frame.Data, DayStart(day), NextDay(day), lines - 1, [&](CDataCalendarTpl& record, int k) {
        CMRect line = rect.GetCell(0, k + 1);
        record.SetDatePicture("");
        record.LayoutText(line.MapRect(0.01, 0.02, 1, 1), kRecordTextFormat, design.showFlags,
                          frame.PrinterDC, frame.Data,
                          TruncatedHeight(design.recordHeight, line.Height()), group);
      });
}

int BuildWeekPanelPage(CReportFrame& frame, const WeekPanelDesign& design, CDateTime date) {
  CMRect page = FrameRectOf(frame);
  int height = page.Height();
  CDateTime monday = WeekMonday(date);
  CMRect content(page.MapRect(0.02, 0.13, 0.98, 0.98));
  const double* d = design.daysArea;
  const double* s = design.sidePanel;
  CMRect days(content.MapRect(d[0], d[1], d[2], d[3]));
  CMRect side(content.MapRect(s[0], s[1], s[2], s[3]));
  auto group = std::make_unique<CPageGroup>();
  if (design.sideOnRight) {
    DrawAnniversarySide(frame, *group, side, days, monday);
  } else {
    DrawFramedSide(frame, *group, side, days, monday);
  }

  struct Panel {
    int column, row;
    double top, bottom;  // of the cell
    bool half;
    int bodySlot;
  };
  // The order is Monday to Sunday, because the loop below adds one day per entry; reordering the
  // entries would put dates in the wrong panels. Saturday and Sunday name the same cell, split at
  // 0.5, and share one body colour.
  static constexpr Panel kPanels[kDays] = {
      {0, 0, 0, 1, false, panel_slot::kBodyFill},
      {1, 0, 0, 1, false, panel_slot::kOtherBodyFill},
      {2, 0, 0, 1, false, panel_slot::kBodyFill},
      {0, 1, 0, 1, false, panel_slot::kOtherBodyFill},
      {1, 1, 0, 1, false, panel_slot::kBodyFill},
      {2, 1, 0, 0.5, true, panel_slot::kOtherBodyFill},
      {2, 1, 0.5, 1, true, panel_slot::kOtherBodyFill},
  };
  days.SetGrid(3, 2);
  int placed = 0;
  CDateTime day = monday;
  for (const Panel& panel : kPanels) {
    CMRect cell = days.GetCell(panel.column, panel.row);
    CMRect rect(cell.MapRect(0, panel.top, 1, panel.bottom));
    // Integer division: 20 lines give a weekend half 10, so 9 records under its header; 15 lines
    // give it 7, so 6 records.
    int lines = panel.half ? design.fullLines / 2 : design.fullLines;
    placed += FillWeekPanelDay(frame, design, *group, rect, day, lines,
                               PaletteColor(frame, panel.bodySlot));
    day.AddDays(1);
  }

  int titleHeight = TruncatedHeight(design.titleHeight, height);
  AddText(*group, design.title, page.MapRect(0.02, 0.01, 1, 1),
          PaletteColor(frame, panel_slot::kInk), titleHeight, 400, 0);
  // The Monday alone decides month and year: the week from Monday 30 December 2024 is headed
  // December 2024, though five of its days fall in 2025.
  std::string subtitle = std::string(":: ") + monday.FormatDate("MMMM, yyyy");
  AddText(*group, subtitle.c_str(), page.MapRect(design.subtitleLeft, 0.01, 1, 1),
          PaletteColor(frame, panel_slot::kSubtitleInk), titleHeight, 400, 0);
  CMRect squares(page.MapRect(0.9, 0.02, 0.98, 0.08));
  squares.SetGrid(4, 3);
  squares.SetGaps(0.08, 0.08);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column)
      AddFill(*group, squares.GetCell(column, row),
              PaletteColor(frame, panel_slot::kFirstMark + row));
  }
  // The move empties the pointer, so whatever is to be drawn through the group must come before
  // this.
  frame.CurrentPage->AddGroup(std::move(group));
  return placed;
}

void LayoutWeekPanels(CReportFrame& frame, const WeekPanelDesign& design) {
  frame.StartLayout();
  if (frame.Data) KeepStartOrder(*frame.Data);
  SetPalette(frame, design.palette, 13);
  frame.RunAnchoredPages([&design](CReportFrame& self, const CDateTime& anchor) {
    return BuildWeekPanelPage(self, design, anchor);
  });
}
