// The address book's picture window ("dlg_Picture"): a small borderless window over the top
// right corner of the detail pane that shows the current contact's picture under the contact's
// name, or a text in its place, and lets the user choose or remove the contact's picture.
#pragma once

#include <windows.h>

// Creates and shows the window; nothing when it is open already.
void OpenPictureWindow(HWND owner);
bool IsPictureWindowOpen();
// The picture file (the sample pictures "vork1.bmp" .. "vork6.bmp" are read from the database
// folder) with the caption (null keeps it): 1 when it loaded, -1 (message 2046 shown, or the
// window closed) otherwise.
int ShowPictureFile(const char* fileName, const char* caption);
// A text in place of the picture, at the window's default place.
void ShowPictureMessage(const char* text, const char* caption);
// The hint for no selected contact (2045), both buttons disabled.
void ShowPictureHint(bool repaint);
void RepaintPictureWindow();
// Closes the window at once, or by a posted request.
void ClosePictureWindow();
void RequestClosePictureWindow();

// Shows (1) or hides (0) the address book's picture window.
void ShowPictureWindow(int show);
