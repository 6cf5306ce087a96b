// The list layouts: plain lists (Anniversary 5, Calendar 12, todo 7), year lists (Anniversary 4,
// Planner 1, todo 6) and lists with mini months (Anniversary 1, todo 2, todo 1). Each keeps the
// dates of its rows for its headings; an entry starts them afresh, so that nothing of one
// render reaches the next.
#include "report/layouts/layout_entries.h"

#include "report/layouts/list_pages.h"
#include "report/shell/report_frame.h"

namespace {

// One object per report, at file scope: the page functions hold a reference to it and may run
// after the entry has returned, so it can't be a local. Separate objects keep one report's dates
// out of another's headings.
RowDates anniversary5Dates, calendar12Dates, toDo7Dates;
RowDates anniversary4Dates, planner1Dates, toDo6Dates;
RowDates anniversary1Dates, toDo2Dates, toDo1Dates;

// The common run of the plain lists. The dates are emptied here, once before the loop, and not for
// each page, so a page that lays out no record still has the dates of the page before it.
void RunList(CReportFrame& frame, const char* title, const ListRowStyle& rows, RowDates& dates) {
  frame.StartLayout();
  frame.Colors[list_slots::kInk] = kBlack;
  dates = RowDates();
  // The loop may run after this returns (pages laid out as they are asked for): nothing of
  // this call's own is taken by reference.
  frame.RunRecordPages(
      [title, &rows, &dates](CReportFrame& f) { return BuildListPage(f, title, rows, dates); });
}

// Slots 1 to 3 (list_slots::Year).
void RunYearList(CReportFrame& frame, const char* title, int panelFrameWidth,
                 const ColorRef (&colors)[3], const ListRowStyle& rows, RowDates& dates) {
  frame.StartLayout();
  // The colours are copied into the frame here, so the page function needs no hold on the array.
  // The parameter's type admits only arrays of three, which matches slots 1 to 3.
  for (int i = 0; i < 3; ++i) frame.Colors[list_slots::kPanel + i] = colors[i];
  dates = RowDates();
  // rows and dates are references already: capturing them by reference binds to the file-scope
  // objects they name, not to parameters that end with this call. The title pointer and the width
  // are copied.
  frame.RunRecordPages([title, panelFrameWidth, &rows, &dates](CReportFrame& f) {
    return BuildYearListPage(f, title, panelFrameWidth, rows, dates);
  });
}

// Slots 0 to 11 (list_slots::Striped).
void RunStripedList(CReportFrame& frame, const char* title, int bodyFrameWidth,
                    const ColorRef (&colors)[12], const ListRowStyle& rows, RowDates& dates) {
  frame.StartLayout();
  // kTitleInk is 0, so entry i goes to slot i: entry 9, for example, becomes kStripe.
  for (int i = 0; i < 12; ++i) frame.Colors[list_slots::kTitleInk + i] = colors[i];
  dates = RowDates();
  frame.RunRecordPages([title, bodyFrameWidth, &rows, &dates](CReportFrame& f) {
    return BuildStripedListPage(f, title, bodyFrameWidth, rows, dates);
  });
}

}  // namespace

// This entry and the next two differ only in title, row style and dates object; the page itself is
// drawn by BuildListPage.
void LayoutAnniversary5(CReportFrame& frame) {
  RunList(frame, "Anniversary list", kAnniversary5Rows, anniversary5Dates);
}

void LayoutCalendar12(CReportFrame& frame) {
  RunList(frame, "Appointments list", kCalendar12Rows, calendar12Dates);
}

void LayoutToDo7(CReportFrame& frame) {
  RunList(frame, "ToDo list", kToDo7Rows, toDo7Dates);
}

void LayoutAnniversary4(CReportFrame& frame) {
  // In slot order: the panel with its year and circle, the ornament's lines, the row area. The
  // three year lists share the row area's colour.
  static const ColorRef colors[3] = {Rgb(197, 169, 178), Rgb(237, 229, 231), Rgb(252, 247, 238)};
  RunYearList(frame, "ANNIVERSARY", 1, colors, kAnniversary4Rows, anniversary4Dates);
}

void LayoutPlanner1(CReportFrame& frame) {
  static const ColorRef colors[3] = {Rgb(217, 206, 135), Rgb(243, 239, 214), Rgb(252, 247, 238)};
  RunYearList(frame, "PLANNER", 1, colors, kPlanner1Rows, planner1Dates);
}

// Unlike the two year lists above, this one has a panel frame width of 6 instead of 1, and its row
// style shows the start without the end.
void LayoutToDo6(CReportFrame& frame) {
  static const ColorRef colors[3] = {Rgb(177, 203, 177), Rgb(149, 183, 149), Rgb(252, 247, 238)};
  RunYearList(frame, "TODO", 6, colors, kToDo6Rows, toDo6Dates);
}

void LayoutAnniversary1(CReportFrame& frame) {
  static const ColorRef colors[12] = {kBlack,
                                      Rgb(150, 174, 210),
                                      Rgb(197, 173, 197),
                                      Rgb(217, 206, 135),
                                      Rgb(171, 171, 171),
                                      Rgb(205, 185, 191),
                                      Rgb(224, 210, 215),
                                      Rgb(234, 224, 228),
                                      Rgb(234, 224, 228),
                                      Rgb(255, 255, 245),
                                      Rgb(223, 229, 239),
                                      Rgb(217, 220, 225)};
  RunStripedList(frame, "Anniversary", 1, colors, kAnniversary1Rows, anniversary1Dates);
}

void LayoutToDo2(CReportFrame& frame) {
  // Slot 8, the right band, repeats the colour of slot 3, the large circle.
  static const ColorRef colors[12] = {kBlack,
                                      Rgb(150, 174, 210),
                                      Rgb(197, 173, 197),
                                      Rgb(217, 206, 135),
                                      Rgb(171, 171, 171),
                                      Rgb(200, 218, 158),
                                      Rgb(215, 227, 181),
                                      Rgb(228, 236, 202),
                                      Rgb(217, 206, 135),
                                      Rgb(255, 255, 245),
                                      Rgb(236, 236, 236),
                                      Rgb(212, 212, 212)};
  RunStripedList(frame, "ToDo", 6, colors, kToDo2Rows, toDo2Dates);
}

void LayoutToDo1(CReportFrame& frame) {
  // Slots 5 to 21 (list_slots::Banded).
  static const ColorRef colors[17] = {Rgb(201, 176, 175), Rgb(223, 208, 205), Rgb(234, 220, 218),
                                      Rgb(246, 232, 230), Rgb(234, 220, 218), Rgb(222, 201, 208),
                                      Rgb(230, 230, 208), Rgb(200, 218, 158), Rgb(168, 160, 160),
                                      Rgb(234, 243, 215), Rgb(229, 240, 204), Rgb(219, 234, 186),
                                      Rgb(210, 229, 169), Rgb(200, 223, 151), Rgb(185, 215, 121),
                                      Rgb(171, 206, 94),  Rgb(190, 190, 190)};
  // Keeps the order of the shared functions above: start, colours, empty dates, then the loop.
  frame.StartLayout();
  // Entry i lands in slot 5 + i: entry 8 in kHeaderFill, entry 9 in kFirstSwatch, and the last,
  // entry 16, in kColumnLine, slot 21.
  for (int i = 0; i < 17; ++i) frame.Colors[list_slots::kFirstColumnBand + i] = colors[i];
  toDo1Dates = RowDates();
  frame.RunRecordPages([](CReportFrame& f) { return BuildBandedListPage(f, toDo1Dates); });
}
