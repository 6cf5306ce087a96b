// The program's MDI frame window.
#pragma once

#include <windows.h>

constexpr char kFrameClassName[] = "_Orvane_FrameClass_";

bool RegisterFrameClass(HINSTANCE instance);
HWND CreateFrameWindow(HINSTANCE instance);
// The MDI client of the frame (null before the frame exists).
HWND GetMdiClient();
