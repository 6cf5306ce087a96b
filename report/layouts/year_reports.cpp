// The year layouts: the calendar year overview (Calendar 11) and the planner time line (Planner 2).
#include "report/layouts/layout_entries.h"

#include "report/shell/report_frame.h"

void LayoutCalendar11(CReportFrame&) {}

void LayoutPlanner2(CReportFrame&) {}
