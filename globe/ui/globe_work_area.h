// The Globe section's work area ("GlobeWorkChild"): the globe view on its left two thirds under
// a row of four buttons, the main city's clock over the globe, five city clocks in the right
// third, each with its city menu, and the status line of the globe.
#pragma once

#include <windows.h>

#include "globe/city_clocks.h"

constexpr char kGlobeWorkClass[] = "GlobeWorkChild";

HWND CreateGlobeWorkChild(HWND parent);
// The work area while it exists, else null.
HWND GetGlobeWorkArea();

// Sets every clock from its city's local time now and repaints the clocks.
void RefreshCityClocks();
// The clock of a slot (0 the main clock) as last updated and laid out.
const CityClockEntry& GetCityClock(int slot);
// The globe view's status line, word-wrapped under the main clock (none: the line cleared).
void ShowGlobeStatus(const char* text);
