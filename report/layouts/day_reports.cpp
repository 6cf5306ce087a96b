// The day layouts: hour column with side panes (Calendar 1, 2) and hour column only (Calendar 3,
// 4).
#include "report/layouts/layout_entries.h"

#include "report/shell/report_frame.h"

void LayoutCalendar1(CReportFrame&) {}

void LayoutCalendar2(CReportFrame&) {}

void LayoutCalendar3(CReportFrame&) {}

void LayoutCalendar4(CReportFrame&) {}
