// The layout entries of the 31 built-in reports, one per report. Each lays CReportFrame::Data
// out into CReportFrame::Pages, in CReportFrame::FrameRect, through the frame's page loops
// (report/shell/report_frame.h says how an entry uses its context). The registry that
// dispatches to them by kind and "mode" is builtin_layouts.h. Their sources, by family:
//   list_reports.cpp      Anniversary 5, Calendar 12, todo 7 (lists); Anniversary 4, Planner 1,
//                         todo 6 (year lists); Anniversary 1, todo 2, todo 1 (lists with mini
//                         months)
//   address_reports.cpp   Address Book 1 to 3 (cards), 4 to 6 (labels and list)
//   week_reports.cpp      Anniversary 2, Calendar 7, ToDo 3 (panels); Calendar 6, todo 4
//                         (bands); Calendar 5, Calendar 8 (day cells)
//   month_reports.cpp     Anniversary 3, Calendar 10, todo 5 (month grids)
//   day_reports.cpp       Calendar 1, 2 (hours and side panes); Calendar 3, 4 (hours only)
//   year_reports.cpp      Calendar 11 (year overview), Planner 2 (time line)
#pragma once

class CReportFrame;

void LayoutCalendar1(CReportFrame& frame);
void LayoutCalendar2(CReportFrame& frame);
void LayoutCalendar3(CReportFrame& frame);
void LayoutCalendar4(CReportFrame& frame);
void LayoutCalendar5(CReportFrame& frame);
void LayoutCalendar6(CReportFrame& frame);
void LayoutCalendar7(CReportFrame& frame);
void LayoutCalendar8(CReportFrame& frame);
void LayoutCalendar10(CReportFrame& frame);
void LayoutCalendar11(CReportFrame& frame);
void LayoutCalendar12(CReportFrame& frame);

void LayoutToDo1(CReportFrame& frame);
void LayoutToDo2(CReportFrame& frame);
void LayoutToDo3(CReportFrame& frame);
void LayoutToDo4(CReportFrame& frame);
void LayoutToDo5(CReportFrame& frame);
void LayoutToDo6(CReportFrame& frame);
void LayoutToDo7(CReportFrame& frame);

void LayoutAnniversary1(CReportFrame& frame);
void LayoutAnniversary2(CReportFrame& frame);
void LayoutAnniversary3(CReportFrame& frame);
void LayoutAnniversary4(CReportFrame& frame);
void LayoutAnniversary5(CReportFrame& frame);

void LayoutPlanner1(CReportFrame& frame);
void LayoutPlanner2(CReportFrame& frame);

void LayoutAddressBook1(CReportFrame& frame);
void LayoutAddressBook2(CReportFrame& frame);
void LayoutAddressBook3(CReportFrame& frame);
void LayoutAddressBook4(CReportFrame& frame);
void LayoutAddressBook5(CReportFrame& frame);
void LayoutAddressBook6(CReportFrame& frame);
