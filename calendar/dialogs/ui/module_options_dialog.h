// The options dialogs of the calendar, the To Do list and the planner.
#pragma once

#include <windows.h>

// The options dialog of the calendar (150), the to-do list (151) or the planner (153): 1 after
// OK, 0 after Cancel, -1 without a dialog for another section.
int ShowModuleOptions(HWND owner, int code);
// 1 when the last Calendar Options dialog changed a working-hour list (even if cancelled).
int CalendarOptionsChanged();
