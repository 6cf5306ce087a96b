// The list pages with mini months: design A (a striped body under three circles, six months
// below it) and design B (a grey header band with the range line, a swatch band, the list with
// its column bands beside a column of seven bands, three months above).
#include <memory>
#include <string>
#include <utility>

#include "report/layouts/list_pages.h"
#include "report/shell/rect_grid.h"

namespace {

void Fill(CPageGroup& group, const PageRect& rect, ColorRef color) {
  group.AddField(MakeRectField(rect.left, rect.top, rect.right, rect.bottom, color, 0, 0));
}

// "Weekday MM.dd.yyyy - Weekday MM.dd.yyyy" of the page's first and last row.
std::string RangeText(const RowDates& dates) {
  // The string holds its own copy of the first date before FormatDate runs again, so the result
  // does not depend on how long the returned text stays valid. A page with a single row shows the
  // same date on both sides.
  std::string text = dates.FirstRowDate.FormatDate("dddd MM.dd.yyyy");
  text += " - ";
  text += dates.LastRowDate.FormatDate("dddd MM.dd.yyyy");
  return text;
}

}  // namespace

// The order of the steps matters: the page's own group is handed over first, then FillListRows
// appends the row groups and sets dates, and after that the range line and the mini months can be
// made from them. The result is the row count of FillListRows, unchanged.
int BuildStripedListPage(CReportFrame& frame, const char* title, int bodyFrameWidth,
                         const ListRowStyle& rows, RowDates& dates) {
  const FrameRectangle& real = frame.FrameRect;
  PageRect f = real.Truncated();
  int width = f.Width();
  int height = f.Height();
  auto owned = std::make_unique<CPageGroup>();
  // The plain pointer stays in use after AddGroup has taken ownership. Moving the unique_ptr
  // leaves the group at its address, so this holds as long as the page keeps the group alive.
  CPageGroup* group = owned.get();

  group->AddField(MakeTextFieldPt(
      title, {TruncateToUnit(real.left + width / 20), TruncateToUnit(real.top)},
      {TruncateToUnit(real.right - width / 20), TruncateToUnit(real.bottom)},
      frame.Colors[list_slots::kTitleInk], kDefaultFace, TruncateToUnit(height * 0.1), 400, 0, 0));

  // The right and bottom edges scale the frame's own coordinates.
  CMRect body(TruncateToUnit(real.left + 0.02 * width), TruncateToUnit(real.top + 0.15 * height),
              TruncateToUnit(0.98 * real.right), TruncateToUnit(0.85 * real.bottom));

  // Three circles shrinking from right to left, a quarter of the small radius apart.
  int y = TruncateToUnit(real.top + 0.06 * height);
  // The radii of the circles. With the frame's left at 0 and a width of 1000 they are 30, 40 and
  // 60: x1 is 940, so the large circle ends at the right edge, x2 is 940 - 107.5 cut to 832, and
  // x3 is 832 - 77.5 cut to 754.
  double d3 = 0.03 * width, d4 = 0.04 * width, d6 = 0.06 * width;
  int x1 = TruncateToUnit(real.left + width - d6);
  int x2 = TruncateToUnit(x1 - (d6 + d4 + d3 / 4));
  int x3 = TruncateToUnit(x2 - (d4 + d3 + d3 / 4));
  group->AddField(
      MakeCircleField(x1, y, TruncateToUnit(d6), frame.Colors[list_slots::kLargeCircle]));
  group->AddField(
      MakeCircleField(x2, y, TruncateToUnit(d4), frame.Colors[list_slots::kMiddleCircle]));
  group->AddField(
      MakeCircleField(x3, y, TruncateToUnit(d3), frame.Colors[list_slots::kSmallCircle]));
  frame.CurrentPage->AddGroup(std::move(owned));

  Fill(*group, body.MapRect(0, 0, 0.04, 1.0), frame.Colors[list_slots::kBodyLeftBand]);
  Fill(*group, body.MapRect(0.04, 0, 0.08, 1.0), frame.Colors[list_slots::kBodySecondBand]);
  Fill(*group, body.MapRect(0.96, 0, 1.0, 1.0), frame.Colors[list_slots::kBodyRightBand]);
  CMRect stripes(body.MapRect(0.08, 0, 0.96, 1.0));
  // One column of eleven rows: the even ones give six stripes, the odd ones the five between them.
  // The number is not taken from rows.rowsPerRect, by which the list rows divide the same body, so
  // a change to one count has to be checked against the other.
  stripes.SetGrid(1, 11);
  for (int i = 0; i <= 10; ++i) {
    CMRect cell = stripes.GetCell(0, i);
    if (i % 2 == 0) {
      Fill(*group, cell.MapRect(0, 0, 0.04, 1.0), frame.Colors[list_slots::kStripeMargin]);
      Fill(*group, cell.MapRect(0.04, 0, 1.0, 1.0), frame.Colors[list_slots::kStripe]);
    } else {
      PagePoint from = cell.MapPoint(0, 1.0), to = cell.MapPoint(1.0, 1.0);
      group->AddField(MakeLineField(from.x, from.y, to.x, to.y, 0, 3,
                                    frame.Colors[list_slots::kBetweenStripesLine]));
      Fill(*group, cell, frame.Colors[list_slots::kBetweenStripes]);
    }
  }

  int count = FillListRows(rows, *frame.Data, *frame.CurrentPage, frame.PrinterDC, body, dates);

  std::string range = RangeText(dates);
  auto line = MakeTextFieldPt(
      range.c_str(),
      {TruncateToUnit(real.left + width / 5), TruncateToUnit(real.top + 0.1 * height)},
      {TruncateToUnit(real.right - width / 20), TruncateToUnit(real.bottom)},
      frame.Colors[list_slots::kRangeInk], kDefaultFace, TruncateToUnit(height * 0.03), 1300, 0, 0);
  line->SetFormat(kTextSingleLine);
  group->AddField(std::move(line));

  // W/6 is an x coordinate, not a width: each month is W/6 - body.left wide, body.left apart.
  frame.MonthGridStyle = kGridWeekdayLine;
  PageRect month{body.left, TruncateToUnit(body.bottom + 0.03 * height), width / 6,
                 TruncateToUnit(real.bottom)};
  // From two months before the first row's month to three after it: a first row in May gives March
  // to August. With the frame's left at 0 and a width of 1200, body.left is 24 and the months span
  // 24 to 200, 224 to 400 and so on up to 1200.
  for (int k = -2; k <= 3; ++k) {
    CDateTime first(dates.FirstRowDate);
    frame.DrawMiniMonth(month.left, month.top, month.right, month.bottom, first, kDefaultFace, k,
                        kBlack);
    month.left += width / 6;
    month.right += width / 6;
  }

  group->AddFrame(body, 0, bodyFrameWidth, kBlack);
  return count;
}

// Keeps the order of BuildStripedListPage, group first, then rows, then whatever reads dates, but
// with the row style fixed to kToDo1Rows.
int BuildBandedListPage(CReportFrame& frame, RowDates& dates) {
  const FrameRectangle& real = frame.FrameRect;
  PageRect f = real.Truncated();
  int width = f.Width();
  int height = f.Height();
  auto owned = std::make_unique<CPageGroup>();
  CPageGroup* group = owned.get();

  group->AddField(
      MakeTextFieldPt("ToDo", {TruncateToUnit(real.left + 0.02 * width), TruncateToUnit(real.top)},
                      {TruncateToUnit(real.right - width / 20), TruncateToUnit(real.bottom)},
                      kBlack, kDefaultFace, TruncateToUnit(height * 0.1), 300, 0, 0));

  CMRect header(TruncateToUnit(real.left + 0.02 * width), TruncateToUnit(real.top + 0.12 * height),
                TruncateToUnit(0.65 * real.right), TruncateToUnit(real.top + 0.15 * height));
  group->AddFrame(header, 0, 5, kBlack);
  Fill(*group, header, frame.Colors[list_slots::kHeaderFill]);

  CMRect swatches(TruncateToUnit(0.67 * real.right), header.top,
                  TruncateToUnit(real.left + 0.98 * width), header.bottom);
  // The left edge scales the frame's right coordinate and the right edge its width, so they can
  // cross in a frame that lies mostly left of the origin: left -2000 and right 100 give 67 and 58.
  // The grid below needs them in order.
  if (swatches.left > swatches.right) std::swap(swatches.left, swatches.right);
  group->AddFrame(swatches, 0, 5, kBlack);
  swatches.SetGrid(7, 1);
  swatches.SetMargins(0.02, 0.1, 0.02, 0.1);
  swatches.SetGaps(0.01, 0.01);
  for (int i = 0; i < 7; ++i)
    Fill(*group, swatches.GetCell(i, 0), frame.Colors[list_slots::kFirstSwatch + i]);

  PageRect list{header.left, TruncateToUnit(header.bottom + 0.015 * height),
                TruncateToUnit(0.65 * real.right), TruncateToUnit(0.99 * real.bottom)};
  frame.CurrentPage->AddGroup(std::move(owned));

  // The list's column bands, under its rows.
  double w = list.Width();
  // Six edges bound five bands, and neighbours share an edge, so rounding leaves no gap between
  // them. A list from 0 to 1000 gives 0, 50, 100, 150, 950 and 1000: the fourth band takes what
  // the narrow ones leave.
  int edges[6] = {list.left,
                  TruncateToUnit(list.left + 0.05 * w),
                  TruncateToUnit(list.left + 0.1 * w),
                  TruncateToUnit(list.left + 0.15 * w),
                  TruncateToUnit(list.right - 0.05 * w),
                  list.right};
  for (int i = 0; i < 5; ++i)
    Fill(*group, {edges[i], list.top, edges[i + 1], list.bottom},
         frame.Colors[list_slots::kFirstColumnBand + i]);
  group->AddField(MakeLineField(list.left, list.top, list.right, list.top, 0, 3,
                                frame.Colors[list_slots::kListTopLine]));
  int count =
      FillListRows(kToDo1Rows, *frame.Data, *frame.CurrentPage, frame.PrinterDC, list, dates);

  // Three months above the swatches; the last ends at 0.98 of the frame's right edge.
  int a = width / 8, b = width / 20;
  // Counted back from the right: three months and two gaps. A frame from 0 to 800 gives a = 100
  // and b = 40, so left is 784 - 300 - 80 = 404 and the last month spans 684 to 784.
  int left = TruncateToUnit(0.98 * real.right - 3 * a - 2 * b);
  PageRect month{left, TruncateToUnit(real.top + 0.01 * height), left + a,
                 TruncateToUnit(0.12 * real.bottom)};
  frame.MonthGridStyle = kGridWeekdayLine;
  for (int k = -1; k <= 1; ++k) {
    CDateTime first(dates.FirstRowDate);
    frame.DrawMiniMonth(month.left, month.top, month.right, month.bottom, first, kDefaultFace, k,
                        kBlack);
    month.left += a + b;
    month.right += a + b;
  }

  // The column of seven bands, two colours alternating across its middle.
  PageRect column{TruncateToUnit(0.67 * real.right), list.top,
                  TruncateToUnit(real.left + 0.98 * width), list.bottom};
  // Kept as a fraction so that rounding does not add up over the bands: in a column 100 high the
  // fifth band starts at 57, where repeated whole steps of 14 would reach 56.
  double step = (column.bottom - column.top) / 7.0;
  int middle = (column.left + column.right) / 2;
  for (int i = 0; i < 7; ++i) {
    int y1 = TruncateToUnit(column.top + i * step);
    int y2 = TruncateToUnit(y1 + step);
    // The two halves take the slots in opposite order, and the order flips with each band, which
    // gives a checkerboard of two columns.
    ColorRef one = frame.Colors[list_slots::kColumnStripe + i % 2];
    ColorRef other = frame.Colors[list_slots::kColumnStripe + (i + 1) % 2];
    group->AddField(MakeRectFieldPt({column.left, y1}, {middle, y2}, one, 0, 0));
    group->AddField(MakeRectFieldPt({middle, y1}, {column.right, y2}, other, 0, 0));
    if (i > 0)
      group->AddField(MakeLineField(column.left, y1, column.right, y1, 0, 5,
                                    frame.Colors[list_slots::kColumnLine]));
  }
  group->AddField(MakeLineField(middle, column.top, middle, column.bottom, 0, 3,
                                frame.Colors[list_slots::kColumnLine]));
  group->AddFrame(column, 0, 1, kBlack);

  std::string range = RangeText(dates);
  // The range line goes into the header made at the start, but it can be added only here, since
  // its dates come from the placed rows.
  PageRect band = header.MapRect(0.15, 0, 0.99, 1.0);
  auto line = MakeTextField(range.c_str(), band.left, band.top, band.right, band.bottom, kWhite,
                            kDefaultFace, TruncateToUnit(header.Height() * 0.7), 1300, 0, 0);
  line->SetFormat(kTextSingleLine | kTextVerticalCenter);
  group->AddField(std::move(line));

  group->AddFrame(list, 0, 1, kBlack);
  return count;
}
