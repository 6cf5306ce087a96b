// Pictures of windows for looking at the layouts: saved only when ORVANE_SHOT_DIR names a
// folder.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Saves what the screen shows of the window (with its frame) as NAME.bmp in ORVANE_SHOT_DIR.
void SaveWindowShot(HWND window, const std::string& name);
// The same for a dialog, painted first; one of another process is given a while to reach the
// screen (only when pictures are kept).
void SaveDialogShot(HWND dialog, const std::string& name);

// The colours the screen shows in a rectangle of the window's client area, row by row: for
// comparing what a window painted with what it paints afresh.
std::vector<COLORREF> ShownPixels(HWND window, const RECT& box);
// How many of the pixels the rectangle shows now differ from the earlier ones.
std::size_t CountChangedPixels(HWND window, const RECT& box, const std::vector<COLORREF>& earlier);
