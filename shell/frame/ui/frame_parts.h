// The parts of the program's frame (the side bar, app/sidebar/ui, and the address book's picture
// window) that the section windows use, one table per relation. The program installs the real
// ones at start-up; until then each does nothing.
#pragma once

#include <windows.h>

#include "platform/hook_table.h"

// The side bar's month calendar: repainted after a change of the calendar, the day under the
// mouse cursor (1 when the cursor is on a day), the month it shows; and the side bar's month for
// the notes.
struct SidebarCalendarHooks {
  void (*repaintMiniCalendar)() = [] {};
  int (*getMiniCalendarDayAtCursor)(int* day, int* month, int* year) = [](int*, int*, int*) {
    return 0;
  };
  void (*getMiniCalendarMonth)(int* year, int* month) = [](int*, int*) {};
  void (*getSidebarMonthYear)(int* year, int* month) = [](int*, int*) {};
};

// The planner's year list on the side bar.
struct PlannerYearListHooks {
  void (*selectPlannerYear)(int year) = [](int) {};
};

// The expenses' report button on the side bar.
struct ExpensesButtonHooks {
  HWND (*getExpensesSidebarButton)() = [] { return HWND{}; };
};

// The frame the side bar's painter draws around a control.
struct ControlFrameHooks {
  void (*drawControlFrame)(HDC dc, HWND parent, HWND control, int mode) = [](HDC, HWND, HWND, int) {
  };
};

// The address book's picture window, which other sections hide.
struct PictureWindowHooks {
  void (*showPictureWindow)(int show) = [](int) {};
};
