// The caption strip above the MDI client: the current section's title on its colour and
// picture; and the frame's helpers for fonts and placing windows.
#pragma once

#include <windows.h>

// Paints the strip for a section (dc may be null) and makes it the caption section; a code
// outside the registry paints nothing.
void PaintCaptionStrip(HWND frame, HDC dc, int code);
void RepaintCaptionStrip();
// Line height (text height plus external leading) of a font.
int GetFontLineHeight(HFONT font);
// Draws a picture stretched into the rectangle: from the bitmap file when fromFile is set, else
// from the "DIBITMAP" resource of that name. Nothing for an empty name or a picture that
// cannot be loaded.
void DrawCaptionPicture(HDC dc, const RECT& rect, bool fromFile, const char* name);
// Moves the window, keeping its size and place in the stacking order, so that its centre is
// the centre of the screen.
void CenterWindow(HWND window);
