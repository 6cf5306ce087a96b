/*
 * Converts between colours and one-based table indexes, shifts brightness and plans gradients as
 * lists of solid bands. Brightness and gradient code splits a colour into integer channels, steps
 * them separately and joins them again. The channels are wider than a byte, so a step can pass a
 * limit before it is clamped or compared.
 */
#include "shell/common/color_math.h"

#include <algorithm>

namespace {

constexpr ColorValue kColorTable[kColorTableSize] = {
    MakeColor(255, 0, 0),     MakeColor(0, 255, 0),     MakeColor(0, 0, 255),
    MakeColor(255, 255, 0),   MakeColor(255, 0, 255),   MakeColor(0, 255, 255),
    MakeColor(0, 0, 0),       MakeColor(128, 128, 128), MakeColor(192, 192, 192),
    MakeColor(128, 128, 0),   MakeColor(128, 0, 128),   MakeColor(0, 128, 128),
    MakeColor(255, 255, 255),
};

struct Channels {
  int red;
  int green;
  int blue;
  bool operator==(const Channels&) const = default;
};

Channels Split(ColorValue color) {
  return {RedOf(color), GreenOf(color), BlueOf(color)};
}
ColorValue Join(const Channels& c) {
  return MakeColor(c.red, c.green, c.blue);
}

// The limit is tested by equality, so delta must be 1 towards it or a channel could miss it.
// Lightening (250, 255, 100) by 10 gives (255, 255, 110): a full channel waits while the others go
// on.
ColorValue StepTowards(ColorValue color, int steps, int limit, int delta) {
  Channels c = Split(color);
  for (int i = 0; i < steps; ++i) {
    if (c.red == limit && c.green == limit && c.blue == limit) break;
    for (int* channel : {&c.red, &c.green, &c.blue})
      if (*channel != limit) *channel += delta;
  }
  return Join(c);
}

// One step of the gradient's colour: up by one, then down to the target if it went past it.
int StepChannel(int channel, int target) {
  return std::min(channel + 1, target);
}

}  // namespace

int MapColorToIndex(ColorValue color) {
  for (int i = 0; i < kColorTableSize; ++i)
    if (kColorTable[i] == color) return i + 1;
  return kNoColorIndex;
}

ColorValue MapIndexToColor(int index) {
  // An index of 257 is read as 1 and gives the first colour; 0 and kNoColorIndex fall outside the
  // table and give kDefaultColor.
  int low = index & 0xFF;
  if (low < 1 || low > kColorTableSize) return kDefaultColor;
  return kColorTable[low - 1];
}

ColorValue LightenColor(ColorValue color, int steps) {
  return StepTowards(color, steps, 255, 1);
}

ColorValue DarkenColor(ColorValue color, int steps) {
  return StepTowards(color, steps, 0, -1);
}

std::vector<GradientBand> PlanGradient(int left, int top, int right, int bottom, ColorValue from,
                                       ColorValue to, int kind) {
  std::vector<GradientBand> bands;
  if (kind < kGradientTopDown || kind > kGradientRightLeft) return bands;
  bool vertical = kind == kGradientTopDown || kind == kGradientBottomUp;
  int low = vertical ? top : left;
  int high = vertical ? bottom : right;
  Channels color = Split(from);
  Channels target = Split(to);
  // The channel with the largest rise sets the number of steps. Falling channels add nothing,
  // because StepChannel drops them to the target in a single step.
  int excess =
      std::max({0, target.red - color.red, target.green - color.green, target.blue - color.blue});
  int count = excess + 1;
  if (kind == kGradientBottomUp) --count;
  // Equal colours going bottom-up would otherwise leave a count of 0 and a division by zero below.
  count = std::max(count, 1);
  double width = static_cast<double>(high - low) / count;
  bool forward = kind == kGradientTopDown || kind == kGradientLeftRight;

  // Captures color by reference, so a band gets the colour current at the call; the step must
  // follow the add for the first band to show from.
  auto add = [&](int start, int end) {
    bands.push_back(vertical ? GradientBand{left, start, right, end, Join(color)}
                             : GradientBand{start, top, end, bottom, Join(color)});
  };
  // The walk ends at the latest when the colour reaches the target, at most 256 steps.
  for (double p = forward ? low : high; forward ? p <= high : p >= low - width;
       p += forward ? width : -width) {
    if (forward)
      add(static_cast<int>(p), std::min(static_cast<int>(p + width), high));
    else
      add(std::max(static_cast<int>(p - width), low), static_cast<int>(p));
    color = {StepChannel(color.red, target.red), StepChannel(color.green, target.green),
             StepChannel(color.blue, target.blue)};
    if (color == target) break;
  }
  return bands;
}
