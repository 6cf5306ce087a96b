// The box an all-day event or a holiday is drawn in, in the colours of its kind.
#pragma once

#include <windows.h>

// A rectangle in the kind's fill colour, framed in its line colour, with an 8-pixel band in the
// kind's band colour along its left side when withBand is 1. Kind: the all-day kind of an
// appointment (1 an all-day event, 2 or more a holiday).
void DrawItemBox(HDC dc, const RECT& rect, int kind, int withBand);
