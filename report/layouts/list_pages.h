// The pages of the list-shaped layouts around the list-row routine: the plain list page (a
// title, the date range of the page's rows and the rows), the year list page (a coloured panel
// under a large year and a corner ornament) and the two designs of list pages with mini months.
// Each builder fills the frame's current page and returns the number of rows placed on it.
#pragma once

#include "report/layouts/list_rows.h"
#include "report/shell/report_frame.h"

// The roles of the palette's slots on these pages.
namespace list_slots {
enum Plain : int { kInk = 0 };
enum Year : int {
  kPanel = 1,          // the panel, the year, and the ornament's circle
  kOrnamentLines = 2,  // with their small circles
  kRowArea = 3,
};
enum Striped : int {
  kTitleInk = 0,
  kSmallCircle = 1,
  kMiddleCircle = 2,
  kLargeCircle = 3,
  kRangeInk = 4,
  kBodyLeftBand = 5,
  kBodySecondBand = 6,
  kStripeMargin = 7,
  kBodyRightBand = 8,
  kStripe = 9,
  kBetweenStripes = 10,
  kBetweenStripesLine = 11,
};
enum Banded : int {
  kFirstColumnBand = 5,  // five side by side under the list
  kListTopLine = 10,
  kColumnStripe = 11,  // and the next: the seven-band column's two colours
  kHeaderFill = 13,
  kFirstSwatch = 14,  // seven
  kColumnLine = 21,
};
}  // namespace list_slots

// Plain list: title, "first to last" range line, rows. Colour slot 0 for every text.
int BuildListPage(CReportFrame& frame, const char* title, const ListRowStyle& rows,
                  RowDates& dates);

// The year list page's corner ornament (also Calendar 11's): a circle of slot 1 touching the
// frame's top and right edges, two lines of slot 2 to the frame's middle ending in small
// circles; width is the frame's truncated width.
void AddOrnament(CPageGroup& group, const CReportFrame& frame, int width);

// Year list: panel frame width, title in the panel's top band; slots 1 to 3 of the palette.
int BuildYearListPage(CReportFrame& frame, const char* title, int panelFrameWidth,
                      const ListRowStyle& rows, RowDates& dates);

// Design A (Anniversary 1, todo 2): body with column bands and stripes, three circles, six
// mini months below; slots 0 to 11.
int BuildStripedListPage(CReportFrame& frame, const char* title, int bodyFrameWidth,
                         const ListRowStyle& rows, RowDates& dates);

// Design B (todo 1): header band with the range line, swatch band, the list with its column
// bands, a column of seven bands beside it and three mini months above; slots 5 to 21.
int BuildBandedListPage(CReportFrame& frame, RowDates& dates);
