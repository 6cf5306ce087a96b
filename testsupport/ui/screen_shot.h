// Pictures of windows for looking at the layouts: saved only when ORVANE_SHOT_DIR names a
// folder.
#pragma once

#include <windows.h>

#include <string>

// Saves what the screen shows of the window (with its frame) as NAME.bmp in ORVANE_SHOT_DIR.
void SaveWindowShot(HWND window, const std::string& name);
