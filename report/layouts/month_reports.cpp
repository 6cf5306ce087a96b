// The month grid layouts: Anniversary 3, Calendar 10, todo 5.
#include "report/layouts/layout_entries.h"

#include "report/shell/report_frame.h"

void LayoutAnniversary3(CReportFrame&) {}

void LayoutCalendar10(CReportFrame&) {}

void LayoutToDo5(CReportFrame&) {}
