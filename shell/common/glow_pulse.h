// The pulse of a glow button: its red level runs 150 .. 255 .. 150 in steps of 8, and the
// colours of the glowing look follow from it.
#pragma once

#include "shell/common/color_math.h"

constexpr int kGlowLow = 150;
constexpr int kGlowHigh = 255;
constexpr int kGlowStep = 8;

struct GlowLevel {
  int brightness;
  bool rising;
};
GlowLevel NextGlowLevel(GlowLevel level);

struct GlowColors {
  ColorValue face;
  ColorValue light;
  ColorValue shadow;
  ColorValue darkShadow;
  ColorValue text;
};
GlowColors GlowColorsFor(int brightness);
