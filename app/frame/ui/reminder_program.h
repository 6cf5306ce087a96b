// The background reminder program "Reminder.exe" of the program folder.
#pragma once

#include <windows.h>

// On the first start of the installation (no users file yet) starts the reminder program and,
// when it runs, greys the frame's menu item IDM_START_BACKGROUND.
void StartTollbelOnFirstRun(HWND frame);
// 1 when the reminder program is registered to start with Windows (its short path is in WIN.INI
// [windows] "load"), else 0.
int IsTollbelAutostarted();
