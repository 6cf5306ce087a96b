// The globe control panel ("SpeedAndRotateClass") on the side bar's globe page: seven speed
// buttons (faster, slower, four turns, animation on and off), the speed display, "Reset all"
// and the switch of the city marks. It sends its commands (2205 to 2214, 1039) to its parent,
// the side bar, which passes them on to the Globe section.
#pragma once

#include <windows.h>

constexpr char kGlobePanelClass[] = "SpeedAndRotateClass";
constexpr double kPanelMaxSpeed = 100.0;

// A visible child of size 0 x 0 that the side bar places. Takes the stored speed and city
// display and posts the speed (2209) to the parent.
HWND CreateGlobePanel(HWND parent);
// Speed 1 again, shown at once (the main clock's city changed).
void ResetGlobePanelSpeed();

// What the panel shows: its speed and the display text ("05").
double GetGlobePanelSpeed();
int GetGlobePanelCityDisplay();
// "0%d" below 10, "%d" from 10 on, of the truncated speed.
void FormatPanelSpeed(double speed, char* buffer, int size);
