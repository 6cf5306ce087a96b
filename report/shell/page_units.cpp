/*
 * Puts the edges of a page rectangle in order and turns real coordinates into whole page units;
 * rounding goes through the truncation and so shares its limits.
 */
#include "report/shell/page_units.h"

#include <algorithm>
#include <cmath>
#include <limits>

PageRect PageRect::Normalized() const {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right),
          std::max(top, bottom)};
}

std::int32_t TruncateToUnit(double value) {
  if (std::isnan(value)) return 0;
  // Tested before the cast, since converting a double outside the target range is undefined.
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  if (value <= kLowest) return std::numeric_limits<std::int32_t>::min();
  if (value >= kHighest) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

std::int32_t RoundToUnit(double value) {
  return TruncateToUnit(value + 0.5);
}
