// The caption strip above the MDI client: the current section's title on its colour.
#pragma once

#include <windows.h>

HFONT CreateArialFont(int weight, int height);
// Paints the strip for a section (dc may be null) and makes it the caption section; a code
// outside the registry paints nothing.
void PaintCaptionStrip(HWND frame, HDC dc, int code);
void RepaintCaptionStrip();
// Line height (text height plus external leading) of a font.
int GetFontLineHeight(HFONT font);
