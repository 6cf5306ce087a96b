/*
 * Scales a picture length to pixels in 64 bits, so the product cannot overflow: 2540 at 96 gives
 * 96.
 */
#include "shell/common/picture_measure.h"

#include <cstdint>

int HimetricToPixels(int himetric, int pixelsPerInch) {
  std::int64_t product = static_cast<std::int64_t>(himetric) * pixelsPerInch;
  std::int64_t half = kHimetricPerInch / 2;
  std::int64_t result =
      product >= 0 ? (product + half) / kHimetricPerInch : (product - half) / kHimetricPerInch;
  return static_cast<int>(result);
}
