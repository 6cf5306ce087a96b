/*
 * Draws a week as day bands stacked down a page, each with up to five records and a label line.
 * LayoutWeekBands puts the records in start order, sets the palette and hands BuildWeekBandPage to
 * the frame's page loop. For the anchor date it gets, the builder finds that week's Monday and
 * calls FillWeekBandDay for the seven days in turn. Both read their colours from the frame's
 * palette, so it has to be set before a page is built. The counts of placed records are summed
 * from day to page and returned to the loop.
 */
#include "report/layouts/week_bands.h"

#include <string>

#include "report/layouts/day_records.h"

namespace {

constexpr int kBandRecords = 5;
constexpr int kBandLines = 6;  // five for records, the last for the day's label
constexpr double kWeekdayStrip = 0.05;

// The roles of the palette's slots. The weekdays' strips alternate between two.
namespace band_slot {
enum Slot : int {
  kInk = 0,
  kTitleInk = 1,
  kTitleFill = 2,
  kStrip = 3,  // the weekend's halves too
  kOtherStrip = 4,
  kStripLine = 6,
  kLineFill = 7,  // under each record's line
};
}  // namespace band_slot

// Indexed by band_slot; slot 5 has no role here and holds 0. The count given to SetPalette has to
// match this length.
constexpr ColorRef kPalette[8] = {Rgb(0, 0, 0),       Rgb(255, 255, 255), Rgb(128, 128, 128),
                                  Rgb(230, 222, 184), Rgb(211, 227, 211), 0,
                                  Rgb(197, 197, 197), Rgb(241, 241, 241)};

}  // namespace

const WeekBandDesign kCalendar6Bands = {"Week", kShowStart | kShowEnd};
const WeekBandDesign kToDo4Bands = {"ToDo", 0};

int FillWeekBandDay(CReportFrame& frame, const WeekBandDesign& design, CPageGroup& group,
                    CMRect band, CDateTime day, double stripWidth, ColorRef stripColor) {
  CMRect strip(band.MapRect(0, 0, stripWidth, 1));
  CMRect lined(band.MapRect(stripWidth, 0, 1, 1));
  lined.SetGrid(1, kBandLines);
  // The 5/6 used here is tied to kBandLines being 6. In a band 120 high each line is 20, so the
  // strip's fill stops at 100, where the cross line runs, and the label's line gets no fill.
  // Record lines are filled to 0.9 of their height, 18 of 20, which leaves a gap between them.
  if (stripWidth > 0) {
    AddFill(group, strip.MapRect(0, 0, 1, 1 - 1.0 / 6), stripColor);
    AddLine(group, strip.MapPoint(1, 0), strip.MapPoint(1, 1), 5,
            PaletteColor(frame, band_slot::kStripLine));
    AddLine(group, strip.MapPoint(0, 5.0 / 6), strip.MapPoint(1, 5.0 / 6), 5,
            PaletteColor(frame, band_slot::kStripLine));
    for (int line = 0; line < kBandRecords; ++line)
      AddFill(group, lined.GetCell(0, line).MapRect(0, 0, 1, 0.9),
              PaletteColor(frame, band_slot::kLineFill));
  } else {
    AddFill(group, band, PaletteColor(frame, band_slot::kLineFill));
  }
  group.AddFrame(band, 0, 3, PaletteColor(frame, band_slot::kInk));
  int placed = PlaceRecordsWithin(
      *frame.Data, DayStart(day), NextDay(day), kBandRecords, [&](CDataCalendarTpl& record, int k) {
        PageRect text = lined.GetCell(0, k).MapRect(0.02, 0, 1, 0.9);
        record.SetDatePicture("dd-MMM-yyyy");
        record.LayoutText(text, 0, design.showFlags, frame.PrinterDC, frame.Data,
                          TruncatedHeight(0.8, text.Height()), group);
      });
  PageRect label = lined.GetCell(0, kBandLines - 1).MapRect(0, 0, 0.98, 1);
  AddText(group, day.FormatDate("dd, dddd"), label, kBlack, TruncatedHeight(0.9, label.Height()),
          300, kTextRight);
  return placed;
}

int BuildWeekBandPage(CReportFrame& frame, const WeekBandDesign& design, CDateTime date) {
  CMRect work(FrameRectOf(frame).MapRect(0.02, 0.02, 0.98, 0.98));
  int height = work.Height();
  CDateTime monday = WeekMonday(date);
  CDateTime sunday = monday;
  sunday.AddDays(6);
  PageRect titleBand = work.MapRect(0, 0.09, 1, 0.12);
  CMRect days(work.MapRect(0, 0.12, 1, 1));
  PageRect outline = work.MapRect(0, 0.09, 1, 1);

  auto group = std::make_unique<CPageGroup>();
  frame.DrawMiniMonthRow(monday, 0, 2, CMRect(work.MapRect(0.7, 0, 1, 0.08)), 0.1, kLayoutFace,
                         kBlack);
  // The negative top offsets the work area's inset: 0.02 - 0.02 * 0.96 puts the heading at about
  // 0.0008 of the page height, almost at the edge.
  AddText(*group, design.heading, work.MapRect(0, -0.02, 1, 1), kBlack,
          TruncatedHeight(0.1, height), 300, 0);
  days.SetGrid(1, 6);
  int placed = 0;
  CDateTime day = monday;
  for (int row = 0; row < 5; ++row, day.AddDays(1)) {
    placed +=
        FillWeekBandDay(frame, design, *group, days.GetCell(0, row), day, kWeekdayStrip,
                        PaletteColor(frame, row % 2 ? band_slot::kOtherStrip : band_slot::kStrip));
  }
  // The loop also advances the day after Friday's band, so it stands on Saturday here. A strip
  // width of 0 gives the records the whole width of each half.
  CMRect weekend = days.GetCell(0, 5);
  placed += FillWeekBandDay(frame, design, *group, CMRect(weekend.MapRect(0, 0, 0.5, 1)), day, 0,
                            PaletteColor(frame, band_slot::kStrip));
  day.AddDays(1);
  placed += FillWeekBandDay(frame, design, *group, CMRect(weekend.MapRect(0.5, 0, 1, 1)), day, 0,
                            PaletteColor(frame, band_slot::kStrip));
  std::string title = monday.FormatDate("dddd MM.dd.yyyy");
  title += " - ";
  title += sunday.FormatDate("dddd MM.dd.yyyy");
  PageRect titleText = CMRect(titleBand).MapRect(0.02, 0, 1, 1);
  AddText(*group, title.c_str(), titleText, PaletteColor(frame, band_slot::kTitleInk),
          TruncatedHeight(0.9, titleBand.Height()), 100, kTextSingleLine);
  AddFill(*group, titleBand, PaletteColor(frame, band_slot::kTitleFill));
  group->AddFrame(outline, 0, 6, kBlack);
  frame.CurrentPage->AddGroup(std::move(group));
  return placed;
}

void LayoutWeekBands(CReportFrame& frame, const WeekBandDesign& design) {
  frame.StartLayout();
  if (frame.Data) KeepStartOrder(*frame.Data);
  SetPalette(frame, kPalette, 8);
  frame.RunAnchoredPages([&design](CReportFrame& self, const CDateTime& anchor) {
    return BuildWeekBandPage(self, design, anchor);
  });
}
