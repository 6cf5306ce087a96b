// Centres a window on the screen (its position only; the size stays).
#pragma once

#include <windows.h>

void CenterOnScreen(HWND window);
