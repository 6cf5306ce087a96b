// Bitmaps of the program's resources and of the screen. Every bitmap a function returns
// belongs to the caller, who deletes it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/common/color_math.h"

// Copies the whole bitmap in its own size to (x, y) of dc, in dc's mapping mode.
void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y);
// The same, stretched into the rectangle (colour-on-colour stretching).
void StretchBitmap(HDC dc, HBITMAP bitmap, const RECT& rect);

// The bytes of a resource of the program's own module; false when it cannot be found.
bool ReadResourceBytes(const char* type, const char* name, std::vector<std::uint8_t>* bytes);

// Custom resources of type "DIBITMAP" hold whole bitmap files. A picture that is missing or
// malformed is never used: LoadDibResource answers null and DrawDibResource false, and error
// (when given) receives "Unable to find resource" or "Bad file format".
HBITMAP LoadDibResource(HDC dc, const char* type, const char* name, std::string* error = nullptr);
bool DrawDibResource(HDC dc, int x, int y, const char* type, const char* name,
                     std::string* error = nullptr);

// Replaces every pixel of colour from by colour to, in place. 1 when done (also when the
// colours are equal), 0 for an empty handle or when a context, brush or mask cannot be made.
int ReplaceBitmapColor(HBITMAP bitmap, ColorValue from, ColorValue to);

// A copy of the screen inside the rectangle (screen coordinates, cut to the screen); null for
// an empty rectangle.
HBITMAP CaptureScreenRect(const RECT& rect);
// A device context of the whole screen; the caller deletes it with DeleteDC.
HDC CreateDisplayDC();
