// The month grid layouts: Anniversary 3, Calendar 10, todo 5.
#include "report/layouts/layout_entries.h"
#include "report/layouts/month_grids.h"
#include "report/shell/report_frame.h"

void LayoutAnniversary3(CReportFrame& frame) {
  LayoutMonthGrids(frame, kAnniversary3Grid);
}

void LayoutCalendar10(CReportFrame& frame) {
  LayoutMonthGrids(frame, kCalendar10Grid);
}

void LayoutToDo5(CReportFrame& frame) {
  LayoutMonthGrids(frame, kToDo5Grid);
}
