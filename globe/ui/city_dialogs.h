// The six modal dialogs on the city table: the time difference and distance of two cities or
// measured points, the city list with its facts and Edit button, the city editor, the cities
// shown on the globe, the choice of one city for a clock, and the facts of one city. Changes
// go to the tables in memory at once; the globe view saves them when it is destroyed.
#pragma once

#include <windows.h>

#include <string>

// "GLOBE_DISTANCE": the two ends are the measured press and mouse cities (or points). The
// chosen unit is stored in the view's "DScale". Always IDOK.
INT_PTR ShowDistanceDialog(HWND owner, int mapWidth, int mapHeight);
// "GLOBE_CITYSELECT1": IDOK, or 0 after Cancel (current city -1; edits made stay).
INT_PTR ShowCitySelectDialog(HWND owner);
// "GLOBE_CITYEDIT1" on a copy of the city, written back after OK: IDOK or 0.
INT_PTR ShowCityEditDialog(int city, HWND owner);
// "GLOBE_CITYSHOWSELECT": IDOK, or 0 with the shown flags as they were.
INT_PTR ShowCityShowDialog(HWND owner);
// "GLOBE_ONECITYSELECT": the chosen city, or -1.
int PickCity(int city, HWND owner);
// "GLOBE_CITYINFO": IDOK or 0.
INT_PTR ShowCityInfoDialog(int city, HWND owner);

// The distance text of the two ends; with a dialog the ends are its two combos' cities and
// its unit buttons', and the three texts are shown in it.
std::string BuildDistanceText(HWND dialog, int mapWidth, int mapHeight);
