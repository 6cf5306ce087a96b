// The "Holidays" dialog: the user marks up to five countries of the shipped holiday table, and
// OK brings the calendar's holiday appointments in line with the marks, with a progress window
// while the calendar store walks the years. The frame's command 168 opens it.
#pragma once

#include <windows.h>

#include <functional>

#include "platform/hook_table.h"

// 1 when the user pressed OK and the holidays were applied, else 0.
int ShowHolidaysDialog(HWND parent);
// Called with the progress window after each step of the bar is drawn; nothing watches but a
// test.
struct HolidayProgressHooks {
  std::function<void(HWND window, int total, int done)> stepDrawn;
};
