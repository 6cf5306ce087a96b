// The parts of the program's frame that the section windows use: the side bar's month calendar
// (the day under the mouse cursor, 1 when the cursor is on a day; the month it shows), the
// planner's year list, the notes' month, the expenses' report button, the frame it draws around
// a control, and the address book's picture window that other sections hide. The program
// installs the real ones at start-up; until then each does nothing.
#pragma once

#include <windows.h>

#include "shell/frame/ui/hook_table.h"

struct FramePartsHooks {
  void (*repaintMiniCalendar)() = [] {};
  int (*getMiniCalendarDayAtCursor)(int* day, int* month, int* year) = [](int*, int*, int*) {
    return 0;
  };
  void (*getMiniCalendarMonth)(int* year, int* month) = [](int*, int*) {};
  void (*selectPlannerYear)(int year) = [](int) {};
  void (*getSidebarMonthYear)(int* year, int* month) = [](int*, int*) {};
  HWND (*getExpensesSidebarButton)() = [] { return HWND{}; };
  void (*drawControlFrame)(HDC dc, HWND parent, HWND control, int mode) = [](HDC, HWND, HWND, int) {
  };
  void (*showPictureWindow)(int show) = [](int) {};
};

// The installed hooks (the defaults until InstallFrameParts).
inline const FramePartsHooks& FrameParts() {
  return InstalledHooks<FramePartsHooks>();
}
inline void InstallFrameParts(const FramePartsHooks& hooks) {
  InstalledHooks<FramePartsHooks>() = hooks;
}
