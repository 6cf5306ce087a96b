// Picture sizes: pictures measure themselves in hundredths of a millimetre.
#pragma once

constexpr int kHimetricPerInch = 2540;

// size x pixelsPerInch / 2540, rounded to the nearest pixel (halves away from zero).
int HimetricToPixels(int himetric, int pixelsPerInch);
