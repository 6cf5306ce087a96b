// Short line animations drawn straight onto a window or the screen: the fold over a hot-button
// panel, the zoom fan of a section switch and the rectangle that grows from the mouse cursor.
// The user's [Animate] settings switch them; the fan and the cursor rectangle invert the
// pixels they touch, so drawing them a second time erases them.
#pragma once

#include <windows.h>

constexpr int kHotButtonPanelOnly = -1;

// Mode -1: only the white panel. Otherwise, with animations on, requests event sound 8, runs
// the fold (mode 1 from the bottom-right corner, else from the top-left) and then draws the
// panel over it.
void DrawHotButtonFrame(HWND window, HDC dc, const RECT& rect, int mode);
// With [Animate] sec_animate 1: requests event sound 14 and runs the fan between the
// rectangle and the base segment (baseLeft, baseY) - (baseRight, baseY), in screen
// coordinates.
void AnimateZoomRect(const RECT& rect, int baseLeft, int baseY, int baseRight);
// With animations on: a rectangle grows from the cursor to rect (client coordinates of window,
// or screen coordinates without one) and is erased again.
void AnimateCurveFromCursor(HWND window, const RECT& rect);

// The fold's busy-loop count (10000 at the start, recalibrated after every fold) and the clock
// the recalibration reads (seconds; tests replace it).
int GetFoldCalibration();
using AnimationClock = double (*)();
AnimationClock SetAnimationClock(AnimationClock clock);  // returns the previous one
