// The units of a report page: coordinates in tenths of a millimetre (x to the right, y downward
// from the page's top left corner, signed 32-bit), and colours as 0x00BBGGRR values.
#pragma once

#include <algorithm>
#include <cstdint>

// A coordinate computed wider, clamped to the 32-bit range.
inline std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int red, int green, int blue) {
  return static_cast<ColorRef>(red & 0xFF) | (static_cast<ColorRef>(green & 0xFF) << 8) |
         (static_cast<ColorRef>(blue & 0xFF) << 16);
}
constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kWhite = Rgb(255, 255, 255);

constexpr int RedOf(ColorRef color) {
  return static_cast<int>(color & 0xFF);
}
constexpr int GreenOf(ColorRef color) {
  return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int BlueOf(ColorRef color) {
  return static_cast<int>((color >> 16) & 0xFF);
}

struct PagePoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct PageRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
  // Left not greater than right, top not greater than bottom.
  PageRect Normalized() const;
  bool operator==(const PageRect&) const = default;
};

// A real coordinate to a whole unit: RoundToUnit adds 0.5 and truncates toward zero (so -2.3
// gives -1), TruncateToUnit only truncates. Both saturate at the 32-bit range; a value that is
// not a number gives 0.
std::int32_t RoundToUnit(double value);
std::int32_t TruncateToUnit(double value);
