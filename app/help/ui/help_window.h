// The help window: a small modeless window without a caption that lists the help topics of the
// section in front and of the program as a whole, finds topics by words and opens a topic's
// page in the help viewer. The frame's Help commands open and close it.
#pragma once

#include <windows.h>

// Creates the window (owned by the frame) when it is not open.
void ShowHelpWindow(HWND frame);
// Stops its timer, destroys it and frees the index and the hits.
void CloseHelpWindow();
int IsHelpWindowOpen();
// The window, null while closed (for tests).
HWND GetHelpWindow();
