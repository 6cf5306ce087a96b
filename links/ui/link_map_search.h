// The "Search link item" bar over the Links window's map: finds the boxes whose item contains a
// text and selects them one after the other.
#pragma once

#include <windows.h>

// Modal over the Links window, placed right above the map pane.
void ShowLinkMapSearch(HWND manager, HWND map);
