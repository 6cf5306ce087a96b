// Day pages with an hour column only, Calendar 3 and 4: pages anchored on the first timed
// appointment not yet printed.
#include <algorithm>
#include <memory>
#include <string>

#include "report/layouts/day_hours.h"
#include "report/layouts/day_records.h"
#include "report/layouts/layout_entries.h"
#include "report/shell/rect_grid.h"
#include "report/shell/report_frame.h"

namespace {

using day_pages::AddText;
using day_pages::AmPm;
using day_pages::DayOf;
using day_pages::DrawMiniMonth;
using day_pages::FillHourRows;
using day_pages::HourLabel;
using day_pages::Number;
using day_pages::PageDay;
using day_pages::PlaceQuarter;
using day_pages::SetPalette;
using day_pages::Trunc;

// An entry's position is its slot number in calendar3::Slot: the sixth entry is slot 5,
// kHourStrip, the last one slot 22, kQuarterLine. An entry inserted or dropped shifts the role of
// each one after it.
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

// The roles of the palettes' slots. An hour row is strips from left to right: the hour, a
// narrow one or two, the items, and the row's end.
namespace calendar3 {
// A plain enum, so that a slot indexes frame.Colors without a cast and can take an offset, as in
// kFirstSwatch + i. The namespaces keep apart names that both designs use, such as kHourStrip.
enum Slot : int {
  kHourStrip = 5,
  kSecondStrip = 6,
  kThirdStrip = 7,
  kRowEndStrip = 8,
  kItemsStrip = 9,
  kRowLine = 10,
  kGridStripe = 11,  // and the next slot: the blank grid's stripes, alternating
  kBandFill = 13,
  kFirstSwatch = 14,  // seven in a row
  kGridLine = 21,
  kQuarterLine = 22,
};
}  // namespace calendar3
namespace calendar4 {
enum Slot : int {
  kTitleInk = 0,
  kSmallClock = 1,
  kMiddleClock = 2,
  kLargeClock = 3,
  kDateInk = 4,
  kHourStrip = 5,
  kQuarterStrip = 6,  // the quarters' numbers
  kOddHourStrip = 7,
  kRowEndStrip = 8,
  kOddHourItemsStrip = 9,
  kEvenHourItemsStrip = 10,
  kHourLine = 11,
  kItemsLine = 12,
};
}  // namespace calendar4

// The frame's edges as reals (L, T, Rt, B) and its size after cutting each edge (W, H).
struct FrameEdges {
  double l, t, r, b;
  int w, h;
};

// The size is the difference of the cut edges, not the cut difference: edges 10.6 and 20.4 give 20
// - 10 = 10, where cutting 9.8 would give 9.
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

// Draws one hour's row into the group and returns how many appointments its quarters took, the sum
// of PlaceQuarter's results. An hour without appointments still gets its strips, lines and
// numbers.
int FillHourOnlyRow(CReportFrame& frame, CPageGroup& group, const PageRect& rowRect, int hour,
                    const PageDay& day, HourDesign design) {
  const bool swatches = design == HourDesign::kSwatches;
  const int l = rowRect.left, t = rowRect.top, r = rowRect.right, b = rowRect.bottom;
  const double w = rowRect.Width();
  const int h = rowRect.Height();
  // The division drops the remainder, which falls to the last quarter: for h = 103, d is 25, the
  // quarters start at t + 1, t + 26, t + 51 and t + 76, and the last runs to b, 27 units high.
  const int d = h / 4;
  const int fh = Trunc(std::min(0.6 * h, 0.07 * w));
  AddText(group, HourLabel(hour), CutRect(l + 0.02 * w, t + 0.3 * h, r, b), kBlack, fh, 400, 0);
  AddText(group, AmPm(hour), CutRect(l + 0.04 * w, t + 0.1 * h, r, b), kBlack, Trunc(0.4 * fh), 400,
          0);

  // Strips over the row's height, each from where the previous one ends.
  const double itemsEnd = r - 0.05 * w;
  // The running edge stays real and is cut only for drawing, so rounding does not add up across
  // the strips. Each call of strip moves it on, so the order of the calls is the order on the
  // page.
  double x = l;
  auto strip = [&](double to, int slot) {
    AddFill(group, CutRect(x, t, to, b), frame.Colors[slot]);
    x = to;
  };
  if (swatches) {
    strip(x + 0.1 * w, calendar3::kHourStrip);
    strip(x + 0.05 * w, calendar3::kSecondStrip);
    strip(x + 0.05 * w, calendar3::kThirdStrip);
    strip(itemsEnd, calendar3::kItemsStrip);
    strip(r, calendar3::kRowEndStrip);
  } else {
    strip(x + 0.09 * w, calendar4::kHourStrip);
    strip(x + 0.03 * w, calendar4::kQuarterStrip);
    // Odd hours get one more narrow strip: the items strip of hour 9 starts at 0.15 w, that of
    // hour 10 at 0.12 w.
    if (hour % 2 == 1) {
      strip(x + 0.03 * w, calendar4::kOddHourStrip);
      strip(itemsEnd, calendar4::kOddHourItemsStrip);
    } else {
      strip(itemsEnd, calendar4::kEvenHourItemsStrip);
    }
    strip(r, calendar4::kRowEndStrip);
  }

  if (swatches) {
    AddLine(group, {l, t}, {r, t}, 3, frame.Colors[calendar3::kRowLine]);
  } else {
    AddLine(group, {l, t}, {Trunc(l + 0.15 * w), t}, 3, frame.Colors[calendar4::kHourLine]);
    AddLine(group, {Trunc(l + 0.15 * w), t}, {Trunc(itemsEnd), t}, 3,
            frame.Colors[calendar4::kItemsLine]);
  }

  // In Calendar 4 this is the right edge of the quarters' strip, 0.09 + 0.03; in Calendar 3 it is
  // the left edge of the third strip, 0.1 + 0.05. A change to the strip widths above has to be
  // made here too.
  const double qx = l + (swatches ? 0.15 : 0.12) * w;
  int placed = 0;
  for (int q = 0; q < 4; ++q) {
    const int top = t + 1 + q * d;
    const int bottom = q == 3 ? b : t + 1 + (q + 1) * d;
    // The first quarter starts at the row's own line, beside the hour, so only 15, 30 and 45 are
    // written.
    if (q > 0) {
      PageRect label = swatches ? CutRect(r - 0.04 * w, top - h / 8, r, top)
                                : CutRect(l + 0.097 * w, top - h / 8, qx, top);
      // The label's rectangle is h / 8 high but its text 0.2 h, 12 units against 20 in a row of
      // 100, so kTextNoClip lets the number run past the rectangle.
      AddText(group, Number(15 * q), label, kBlack, Trunc(0.2 * h), 400, kTextNoClip);
      if (swatches)
        AddLine(group, {Trunc(l + 0.2 * w), top}, {Trunc(itemsEnd), top}, 3,
                frame.Colors[calendar3::kQuarterLine]);
    }
    // The inset grows with the row's height through d: w = 1000 and h = 100 start the items at 150
    // + 25 + 10 = 185 in Calendar 3 and at 120 + 25 + 20 = 165 in Calendar 4.
    double x0 = qx + d + (swatches ? 0.01 : 0.02) * w;
    PageRect item = CutRect(x0, top, swatches ? itemsEnd : x0 + 0.78 * w, bottom);
    bool more = false;  // a further appointment waits for a further page of the day
    // The font follows this quarter's own height, so the last one can differ: for h = 103 the
    // factor 0.9 gives 22, 22, 22 and 24.
    placed += PlaceQuarter(frame, day, hour, q, item,
                           Trunc((swatches ? 0.7 : 0.9) * (bottom - top)), &more);
  }
  return placed;
}

// FillHourRows is given a row function without a design parameter, so this one and
// FillCalendar4Timed each fix a design.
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
  // The reference outlasts the move into the page below: moving the pointer leaves the group
  // itself in place, so the grid and the frames can still be added to it.
  auto owned = std::make_unique<CPageGroup>();
  CPageGroup& group = *owned;
  AddText(group, "Day", CutRect(e.l + 0.02 * e.w, e.t, e.r - e.w / 20, e.b), kBlack,
          Trunc(0.1 * e.h), 300, 0);

  // The factors 0.65 and 0.67 scale the right edge's coordinate, not the width: in a frame from
  // 100 to 1100 the band ends at 715, not 750, and the swatches and the blank grid start at 737.
  CMRect band(CutRect(e.l + 0.02 * e.w, e.t + 0.12 * e.h, 0.65 * e.r, e.t + 0.15 * e.h));
  const int bandFont = Trunc(0.7 * band.Height());
  group.AddFrame(band, 0, 5, kBlack);
  AddText(group, "TIME", band.MapRect(0.02, 0, 0.99, 1.0), kWhite, bandFont, 1300,
          kTextSingleLine | kTextVerticalCenter);
  AddFill(group, band, frame.Colors[calendar3::kBandFill]);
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
  // Slots 14 to 20; an eighth swatch would take slot 21, the colour of the grid's lines.
  for (int i = 0; i < 7; ++i)
    AddFill(group, swatchBand.GetCell(i, 0), frame.Colors[calendar3::kFirstSwatch + i]);

  PageRect pane = CutRect(band.left, band.bottom + 0.015 * e.h, 0.65 * e.r, 0.99 * e.b);
  frame.CurrentPage->AddGroup(std::move(owned));
  int placed = FillHourRows(frame, group, pane, day, FillCalendar3Timed);

  const int q = e.w / 8;
  const int s = e.w / 20;
  // Worked back from 0.98 of the right edge, where three months and two gaps end: in a frame from
  // 0 to 800, 784 - 300 - 80 = 404, and the months start at 404, 544 and 684. The 0 is replaced on
  // the next line, so that the width is exactly q.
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
  // Real division spreads the bands over the full height: 100 units from 0 give tops at 0, 14, 28,
  // 42, 57, 71 and 85, where bands of a whole 14 would leave 2 units over.
  const double bandHeight = grid.Height() / 7.0;
  const int xm = (grid.left + grid.right) / 2;
  for (int i = 0; i < 7; ++i) {
    const int y0 = Trunc(grid.top + i * bandHeight);
    const int y1 = Trunc(grid.top + i * bandHeight + bandHeight);
    AddFill(group, {grid.left, y0, xm, y1}, frame.Colors[calendar3::kGridStripe + i % 2]);
    // The right column takes the other colour, which makes a checkerboard: slots 11 and 12 in band
    // 0, 12 and 11 in band 1.
    AddFill(group, {xm, y0, grid.right, y1}, frame.Colors[calendar3::kGridStripe + (i + 1) % 2]);
    if (i > 0)
      AddLine(group, {grid.left, y0}, {grid.right, y0}, 5, frame.Colors[calendar3::kGridLine]);
  }
  AddLine(group, {xm, grid.top}, {xm, grid.bottom}, 3, frame.Colors[calendar3::kGridLine]);
  group.AddFrame(grid, 0, 1, kBlack);
  group.AddFrame(pane, 0, 1, kBlack);
  return placed;
}

// A filled circle with two white hands from its centre.
void AddClockMark(CPageGroup& group, PagePoint centre, double radius, ColorRef color,
                  PagePoint hand1, PagePoint hand2) {
  // The circle goes in before its hands. The first hand is the thick one, and the callers give it
  // the shorter reach.
  group.AddField(MakeCircleField(centre.x, centre.y, Trunc(radius), color));
  AddLine(group, centre, hand1, 10, kWhite);
  AddLine(group, centre, hand2, 3, kWhite);
}

int BuildCalendar4Page(CReportFrame& frame, const PageDay& day) {
  const FrameEdges e = EdgesOf(frame);
  auto owned = std::make_unique<CPageGroup>();
  CPageGroup& group = *owned;
  AddText(group, "Day", CutRect(e.l + e.w / 20, e.t, e.r - e.w / 20, e.b),
          frame.Colors[calendar4::kTitleInk], Trunc(0.1 * e.h), 400, 0);
  std::string longDate = day.date.FormatLongDate();
  AddText(group, longDate, CutRect(e.l + 0.25 * e.w, e.t + 0.09 * e.h, e.r - e.w / 20, e.b),
          frame.Colors[calendar4::kDateInk], Trunc(0.025 * e.h), 3000, 0);
  PageRect box = CutRect(e.l + 0.02 * e.w, e.t + 0.12 * e.h, 0.98 * e.r, 0.88 * e.b);
  group.AddFrame(box, 0, 1, kBlack);

  // The radii of the three clocks, from right to left. In a frame from 0 to 1000 they are 60, 40
  // and 30: the first centre is one radius in from the edge, at 940, and each next one both radii
  // and a / 4 further left, at 832 and 754.
  const double c = 0.06 * e.w, b = 0.04 * e.w, a = 0.03 * e.w;
  const PagePoint p1{Trunc(e.l + e.w - c), Trunc(e.t + 0.06 * e.h)};
  AddClockMark(group, p1, c, frame.Colors[calendar4::kLargeClock], {Trunc(p1.x + 0.6 * c), p1.y},
               {p1.x, Trunc(p1.y - 0.8 * c)});
  const PagePoint p2{Trunc(p1.x - (c + b + a / 4)), p1.y};
  AddClockMark(group, p2, b, frame.Colors[calendar4::kMiddleClock], {p2.x, Trunc(p2.y + 0.6 * b)},
               {Trunc(p2.x - 0.8 * b), p2.y});
  const PagePoint p3{Trunc(p2.x - (b + a + a / 4)), p1.y};
  AddClockMark(group, p3, a, frame.Colors[calendar4::kSmallClock],
               {Trunc(p3.x - 0.4 * a), Trunc(p3.y - 0.4 * a)},
               {Trunc(p3.x + 0.7 * a), Trunc(p3.y - 0.7 * a)});

  frame.CurrentPage->AddGroup(std::move(owned));
  int placed = FillHourRows(frame, group, box, day, FillCalendar4Timed);

  // Six mini months along the bottom; the first one's right edge is the coordinate W div 6.
  const int sixth = e.w / 6;
  // In a frame from 0 to 1000, box.left is 20 and sixth is 166, so the first month is 146 wide.
  // The loop moves both edges by 166, which keeps that width and leaves 20 between months.
  PageRect month{box.left, Trunc(box.bottom + 0.03 * e.h), sixth, Trunc(e.b)};
  frame.MonthGridStyle = 4;
  for (int offset = -2; offset <= 3; ++offset) {
    DrawMiniMonth(frame, month, day.date, offset);
    month.left += sixth;
    month.right += sixth;
  }
  return placed;
}

// All-day appointments and those that start before 08:00 or from 19:00 have no quarter: they
// are marked placed before the first page (a void record is kept), so that the pages run on
// the file's own count of what is left, as the other layouts do.
void ExcludeUnquartered(CDataFile& data) {
  for (const auto& record : data.Records) {
    if (record->IsVoid()) continue;
    // Before 08:00:00.000 is an hour under 8; from 19:00:00.000 on, an hour of 19 or more.
    const int hour = record->Start.Hour();
    // The hour alone decides for a timed record: 07:59 has hour 7 and is marked, 18:59 has hour 18
    // and stays, 19:00 is marked. An all-day record is marked whatever its start.
    if (record->IsAllDay() || hour < 8 || hour >= 19) record->SetPlaced();
  }
}

// Pages anchored on the day of the first timed appointment not yet placed.
void LayOutHourDays(CReportFrame& frame, HourDesign design) {
  frame.StartLayout();
  // Two calls, because the palettes are arrays of different lengths, 23 and 13: a conditional
  // expression would turn both into pointers and lose the length.
  if (design == HourDesign::kSwatches)
    SetPalette(frame, kCalendar3Palette);
  else
    SetPalette(frame, kCalendar4Palette);
  // Both steps come before the loop: a page's anchor is the first record not yet placed, so the
  // records' order and these marks decide which day it shows.
  KeepStartOrder(*frame.Data);
  ExcludeUnquartered(*frame.Data);
  frame.RunAnchoredPages([design](CReportFrame& f, const CDateTime& anchor) {
    // The anchor is const, so a copy is set back to midnight: an anchor at 14:30 gives DayOf the
    // day from 00:00, not the moment.
    CDateTime day(anchor);
    day.SetTime(0, 0, 0);
    PageDay page = DayOf(*f.Data, day);
    return design == HourDesign::kSwatches ? BuildCalendar3Page(f, page)
                                           : BuildCalendar4Page(f, page);
  });
}

}  // namespace

void LayoutCalendar3(CReportFrame& frame) {
  LayOutHourDays(frame, HourDesign::kSwatches);
}

void LayoutCalendar4(CReportFrame& frame) {
  LayOutHourDays(frame, HourDesign::kClockMarks);
}
