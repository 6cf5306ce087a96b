// The rectangle of a row of a list view, in the view's pixels.
#pragma once

#include <cstdint>

// All -1 when there is none.
struct RowRect {
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;
  std::int32_t bottom;
  bool operator==(const RowRect&) const = default;
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y < bottom; }
};
inline constexpr RowRect kNoRect{-1, -1, -1, -1};
