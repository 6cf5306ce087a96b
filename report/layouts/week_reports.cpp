// The week layouts: day panels (Anniversary 2, Calendar 7, ToDo 3), day bands (Calendar 6, todo 4)
// and day cells (Calendar 5, Calendar 8).
#include "report/layouts/layout_entries.h"
#include "report/layouts/week_bands.h"
#include "report/layouts/week_cells.h"
#include "report/layouts/week_panels.h"
#include "report/shell/report_frame.h"

void LayoutAnniversary2(CReportFrame& frame) {
  LayoutWeekPanels(frame, kAnniversary2Panels);
}

void LayoutCalendar7(CReportFrame& frame) {
  LayoutWeekPanels(frame, kCalendar7Panels);
}

void LayoutToDo3(CReportFrame& frame) {
  LayoutWeekPanels(frame, kToDo3Panels);
}

void LayoutCalendar6(CReportFrame& frame) {
  LayoutWeekBands(frame, kCalendar6Bands);
}

void LayoutToDo4(CReportFrame& frame) {
  LayoutWeekBands(frame, kToDo4Bands);
}

void LayoutCalendar5(CReportFrame& frame) {
  LayoutWeekCells(frame, kCalendar5Cells);
}

void LayoutCalendar8(CReportFrame& frame) {
  LayoutWeekCells(frame, kCalendar8Cells);
}
