// The list layouts: plain lists (Anniversary 5, Calendar 12, todo 7), year lists (Anniversary 4,
// Planner 1, todo 6) and lists with mini months (Anniversary 1, todo 2, todo 1).
#include "report/layouts/layout_entries.h"

#include "report/shell/report_frame.h"

void LayoutAnniversary5(CReportFrame&) {}

void LayoutCalendar12(CReportFrame&) {}

void LayoutToDo7(CReportFrame&) {}

void LayoutAnniversary4(CReportFrame&) {}

void LayoutPlanner1(CReportFrame&) {}

void LayoutToDo6(CReportFrame&) {}

void LayoutAnniversary1(CReportFrame&) {}

void LayoutToDo2(CReportFrame&) {}

void LayoutToDo1(CReportFrame&) {}
