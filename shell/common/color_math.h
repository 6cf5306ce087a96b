// Colour values and the arithmetic the drawing helpers do on them. A colour value has red in
// the low byte, green in the second and blue in the third; the high byte is 0.
#pragma once

#include <cstdint>
#include <vector>

using ColorValue = std::uint32_t;
// Where a drawing function takes a colour, this value stands for the system colour that the
// argument is named after; MapIndexToColor answers it for an index outside the table.
constexpr ColorValue kDefaultColor = 0xFFFFFFFFu;

constexpr ColorValue MakeColor(int red, int green, int blue) {
  return static_cast<ColorValue>(red & 0xFF) | (static_cast<ColorValue>(green & 0xFF) << 8) |
         (static_cast<ColorValue>(blue & 0xFF) << 16);
}
constexpr int RedOf(ColorValue color) {
  return static_cast<int>(color & 0xFF);
}
constexpr int GreenOf(ColorValue color) {
  return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int BlueOf(ColorValue color) {
  return static_cast<int>((color >> 16) & 0xFF);
}

// The thirteen colours that calendar, planner and option dialogs store as one-byte indexes 1..13.
constexpr int kColorTableSize = 13;
constexpr int kNoColorIndex = 255;

// The index of an exact colour of the table, or 255.
int MapColorToIndex(ColorValue color);
// The colour of a table index (only the low byte of the argument counts), or kDefaultColor.
ColorValue MapIndexToColor(int index);

// Raise (lower) every channel that is not yet 255 (0) by one, up to steps times; stops early
// once all three channels are at the limit.
ColorValue LightenColor(ColorValue color, int steps);
ColorValue DarkenColor(ColorValue color, int steps);

// FillGradient's directions.
enum GradientKind : int {
  kGradientTopDown = 1,
  kGradientBottomUp = 2,
  kGradientLeftRight = 3,
  kGradientRightLeft = 4
};

// One solid band of a gradient: the rectangle to fill (right and bottom exclusive) and its
// colour.
struct GradientBand {
  int left;
  int top;
  int right;
  int bottom;
  ColorValue color;
};

// The bands FillGradient paints into the rectangle, in painting order. The colour walks from
// `from` towards `to` one step per band and the fill ends when it arrives, so `to` itself is
// painted only when it equals `from`. An unknown kind gives no bands.
std::vector<GradientBand> PlanGradient(int left, int top, int right, int bottom, ColorValue from,
                                       ColorValue to, int kind);
