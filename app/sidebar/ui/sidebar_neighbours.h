// The globe as the side bar sees it: its control panel on the side bar, and its window (null
// while it is not open). Until the globe is built, sidebar_neighbours.cpp holds plain stand-ins
// under these names.
#pragma once

#include <windows.h>

HWND CreateGlobePanel(HWND parent);
HWND GetGlobeWindow();
