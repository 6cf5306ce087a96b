/*
 * Steps a brightness up and down between two limits and derives a button's colours from it; the
 * caller keeps the level between steps.
 */
#include "shell/common/glow_pulse.h"

#include <algorithm>

namespace {

int Channel(int value) {
  return std::clamp(value, 0, 255);
}

}  // namespace

GlowLevel NextGlowLevel(GlowLevel level) {
  if (level.rising) {
    level.brightness += kGlowStep;
    // From 150 the level climbs to 254; the next step, 262, is cut to 255 and turns the direction.
    if (level.brightness > kGlowHigh) {
      level.brightness = kGlowHigh;
      level.rising = false;
    }
  } else {
    level.brightness -= kGlowStep;
    if (level.brightness < kGlowLow) {
      level.brightness = kGlowLow;
      level.rising = true;
    }
  }
  return level;
}

GlowColors GlowColorsFor(int b) {
  return {MakeColor(Channel(b), 0, 0), MakeColor(std::min(b + 100, 255), 100, 100),
          MakeColor(Channel(b - 60), 0, 0), MakeColor(Channel(b - 100), 0, 0),
          MakeColor(255, 255, 255)};
}
