// The program's standard fonts and text measures.
#pragma once

#include <windows.h>

// "Small Fonts" at height -9 with the weight and italic flag.
HFONT CreateSmallFont(int weight, BOOL italic);
// "MS Sans Serif" with the given height, width, weight and italic flag.
HFONT CreateSansSerifFont(int weight, int height, int width, BOOL italic);
// Fills a font description (no font is made) with italic "Times New Roman" at -13.
void InitTimesFont(LOGFONTA* description);
// Deletes a font, pen, brush or bitmap.
void DeleteGdiObject(HGDIOBJ object);

// The font's height plus its external leading.
int GetLineHeight(HDC dc, HFONT font);
// The font's metrics on the screen (the system font's for null).
TEXTMETRICA GetScreenFontMetrics(HFONT font);
// The extent of the first length characters in the selected font: height in the high 16 bits,
// width in the low 16 bits; 0 when the measurement fails.
DWORD MeasureText(HDC dc, const char* text, int length);
