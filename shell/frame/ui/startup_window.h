// The start-up window shown while the program starts, the wait cursor, and the notice shown
// while the sample database is open.
#pragma once

#include <windows.h>

void ShowSplash();
void HideSplash();
void RepaintSplash();

void ShowWaitCursor();
void RestoreCursor();

// The modeless notice (dialog IDD_SAMPLE_NOTICE) over the frame, naming the fixed today of the
// sample data.
HWND ShowSampleNotice(HWND frame);
