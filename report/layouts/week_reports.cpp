// The week layouts: day panels (Anniversary 2, Calendar 7, ToDo 3), day bands (Calendar 6, todo 4)
// and day cells (Calendar 5, Calendar 8).
#include "report/layouts/layout_entries.h"

#include "report/shell/report_frame.h"

void LayoutAnniversary2(CReportFrame&) {}

void LayoutCalendar7(CReportFrame&) {}

void LayoutToDo3(CReportFrame&) {}

void LayoutCalendar6(CReportFrame&) {}

void LayoutToDo4(CReportFrame&) {}

void LayoutCalendar5(CReportFrame&) {}

void LayoutCalendar8(CReportFrame&) {}
