// The time-track column drawn with GDI: rows with their hour labels, the day's boxes, overlap
// marks, the selected span and its "Add" button, in three colour themes.
#pragma once

#include <windows.h>

#include "shell/common/color_math.h"

constexpr int kTimeTrackColorSlots = 22;
constexpr int kTimeTrackThemes = 3;

// The colour of a slot of a theme (slots GDI does not use are black).
ColorValue TimeTrackGdiColor(int theme, int slot);

HWND CreateTimeTrackListGdi(HWND parent, int id, WNDPROC proc);
void SetTimeTrackWindow(HWND window);
// One frame into dc, or the window's own context when dc is null; the milliseconds spent.
// Nothing (0) without a window, while the render hold is set or without a device context.
int RenderTimeTrackGdi(HDC dc);
