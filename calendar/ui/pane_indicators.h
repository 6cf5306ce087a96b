// The side pane's four indicator buttons as commands (repeat, alarm, all-day, call) and the
// pane's alarm settings dialog.
#pragma once

#include <windows.h>

// command: IDC_CAL_REPEAT, IDC_CAL_ALARM, IDC_CAL_ALL_DAY or IDC_CAL_CALL.
void ToggleIndicator(HWND window, int command);
// "Alarm" of the pane: it always opens on "No sound" and 30 minutes. 1 on OK (the pane's alarm
// kind and lead set), 0 on Cancel.
int ShowAlarmSettingsDialog(HWND owner);
// After a change of the text: the call indicator shows whether it starts with the prefix.
void FollowCallPrefix();
