// A small picture button ("SpeedBtnClass") that sends its command to the parent at the press
// and every 100 ms while held (not command 7), sends 1039 at every release, and shows a
// tooltip when the cursor rests on it. The globe's control panel is made of them.
#pragma once

#include <windows.h>

constexpr char kSpeedButtonClassName[] = "SpeedBtnClass";
constexpr int kSpeedButtonReleaseCommand = 1039;
constexpr int kSpeedButtonNoRepeatCommand = 7;
constexpr UINT kSpeedRepeatMs = 100;
constexpr UINT kSpeedHoverMs = 100;
constexpr UINT_PTR kSpeedHoverTimerBase = 6442;  // hover timer id = command id + this

// A visible child of size 0 without id, placed by the parent.
HWND CreateSpeedButton(HWND parent, int commandId, int tooltipId, int bitmapId, int value1,
                       int value2);
// True while the button's tooltip is up.
bool IsSpeedButtonTooltipShown(HWND button);
