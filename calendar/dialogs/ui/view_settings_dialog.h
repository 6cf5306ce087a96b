// The modal "Settings" dialog of the calendar's week and month views: their background and font
// size in "user.mli". The views read them again when it was confirmed.
#pragma once

#include <windows.h>

constexpr int kSettingsBoth = 0;   // both looks
constexpr int kSettingsWeek = 1;   // the week's look only
constexpr int kSettingsMonth = 2;  // the month's look only
// 1 after OK, 0 after Cancel.
int ShowViewSettingsDialog(HWND owner, int mode);
