// Lines, frames, bevels and panels of the program's three-dimensional look, and gradients.
// Rectangles are inclusive here: a frame on (10, 10, 20, 20) touches column 20 and row 20.
// A colour argument of kDefaultColor (-1) means the system colour the argument is named after.
// Every function restores the pen, brush and colours of the device context it was given.
#pragma once

#include <windows.h>

#include "shell/common/color_math.h"

// Left and top edges (with both left corners) in first (button shadow), right and bottom edges
// (with both right corners) in second (button highlight); one pixel wide.
void DrawSunkenFrame(HDC dc, const RECT& rect, ColorValue first = kDefaultColor,
                     ColorValue second = kDefaultColor);
void DrawSunkenEdge(HDC dc, const RECT& rect);
// The same outline, first defaulting to the button highlight and second to the button shadow.
void DrawRaisedFrame(HDC dc, const RECT& rect, ColorValue first = kDefaultColor,
                     ColorValue second = kDefaultColor);
// Two-pixel bevels; light defaults to the button highlight, shadow to the button shadow and
// dark to the 3-D dark shadow.
void DrawSunkenBevel(HDC dc, const RECT& rect, ColorValue light = kDefaultColor,
                     ColorValue shadow = kDefaultColor, ColorValue dark = kDefaultColor);
void DrawRaisedBevel(HDC dc, const RECT& rect, ColorValue light = kDefaultColor,
                     ColorValue shadow = kDefaultColor, ColorValue dark = kDefaultColor);
// White inside a one-pixel frame of the button face (the window is not used).
void DrawWhitePanel(HWND window, HDC dc, const RECT& rect);

// With the pen and drawing mode the caller selected; DrawLine returns 1.
int DrawLine(HDC dc, int x1, int y1, int x2, int y2);
void DrawXorRect(HDC dc, const RECT& rect);
// A one-pixel line in the colour.
void DrawColorLine(HDC dc, int x1, int y1, int x2, int y2, ColorValue color);

// A one-pixel frame inside the rectangle from the 8 x 8 checker pattern (bitmap 8033): black
// and, unless colour is kDefaultColor, the colour in place of the pattern's white.
void DrawPatternFrame(HDC dc, const RECT& rect, ColorValue color);
// The same pattern in dark (3-D dark shadow) and face (button face).
void DrawDottedFrame(HDC dc, const RECT& rect, ColorValue dark = kDefaultColor,
                     ColorValue face = kDefaultColor);
// The text drawn once in light (button highlight) one pixel right and down, then in grey (grey
// text) in place.
void DrawDisabledText(HDC dc, const char* text, const RECT& rect, UINT format,
                      ColorValue grey = kDefaultColor, ColorValue light = kDefaultColor);

// Bands shading from `from` towards `to` (kinds 1 top-down, 2 bottom-up, 3 left-right,
// 4 right-left; see PlanGradient); any other kind draws nothing.
void FillGradient(HDC dc, const RECT& rect, ColorValue from, ColorValue to, int kind);
