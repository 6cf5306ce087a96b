// Painting the day cells of the week and month views: the item lines with their all-day boxes,
// link and overflow markers, and the selected day's frame. The Home view draws its item boxes
// with DrawItemBox too.
#pragma once

#include <windows.h>

#include "calendar/day_cells.h"
#include "calendar/ui/shortened_lines.h"

// Mode 0: the kind's box (fill, red outline) with its band; mode 1 (Home) frames the band too.
void DrawItemBox(HDC dc, const RECT& rect, int kind, int mode);
// Every cell's lines, overflow markers and the selected day's frame, in the item font; the
// lines' shortened texts are kept in `lines` from paint to paint.
void DrawCellItems(HDC dc, const DayCellSet& cells, HFONT itemFont, ShortenedLines& lines);
