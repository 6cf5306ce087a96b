// Painting of the Globe section's city clocks: the main clock over the globe and the side
// clocks with their analogue faces.
#pragma once

#include <windows.h>

#include "globe/city_clocks.h"

// The city's name up to its first comma in the large font, its time in the small one, and the
// clock's menu button at its left.
void PaintMainClock(HDC dc, const CityClockEntry& clock, HFONT large, HFONT small);
// The strip with the menu button (moved while its menu is open) and the full city name, the
// time, the analogue face and the date, phone codes and population beside it.
void PaintSideClock(HDC dc, const CityClockEntry& clock, bool pressed);
// The analogue face in the square box of side 2 r at centre c.
void DrawClockFace(HDC dc, ClockPoint centre, int radius, int hour, int minute);
