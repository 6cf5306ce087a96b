// "Type of Alarm" (3082): the wave file each of the alarm sounds "Alarm1" .. "Alarm5" plays.
#pragma once

#include <windows.h>

// 1 after OK (the five files written to the settings), 0 after Cancel. Opening writes the
// default file of every sound the settings do not name yet, whatever the user then does.
int ShowAlarmSoundsDialog(HWND owner);
