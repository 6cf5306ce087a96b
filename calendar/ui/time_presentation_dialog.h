// "Graphical Presentation of Time": a day's 5-minute steps between two hours, the busy ones
// barred in grey (the pane's Time button).
#pragma once

#include <windows.h>

void ShowTimePresentation(HWND owner);
