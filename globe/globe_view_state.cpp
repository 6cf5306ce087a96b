/*
 * Works out the sun's angles and changes the view state for turn commands, timer steps and a
 * chosen city. The automatic turning needs both autoTurn and animate, and TurnGlobe switches off
 * only the first.
 */
#include "globe/globe_view_state.h"

#include <algorithm>
#include <cmath>

#include "globe/globe_geometry.h"

SunAngles GetSunAngles(const GlobeViewState& state, double t) {
  SunAngles sun;
  // The last factor is 2 / 86400, so a day is one full turn; a remainder of 43200 seconds gives
  // -pi.
  sun.hourAngle = -(std::fmod(state.f4Ofs + t + 4200, 86400) * kPi * 2.3148148148148147e-05);
  // The declination swings by 0.41 radians, about 23.5 degrees, over a period of some 31.56
  // million seconds, one year.
  sun.declination = 0.4101523742187 * std::cos((state.f5Ofs + t) * kPi * 6.337752928185389e-8);
  return sun;
}

int ClampGlobeSpeed(int speed) {
  return std::clamp(speed, 1, 100);
}

bool TurnGlobe(GlobeViewState* state, int command) {
  double step = state->speed * 0.02;
  switch (command) {
    case kGlobeTiltUpCommand:
      state->f2 += step;
      break;
    case kGlobeTiltDownCommand:
      state->f2 -= step;
      break;
    case kGlobeTurnEastCommand:
      state->f1 += step;
      break;
    case kGlobeTurnWestCommand:
      state->f1 -= step;
      break;
    default:
      // An unknown command leaves before autoTurn is cleared, so the state stays untouched.
      return false;
  }
  state->autoTurn = 0;
  return true;
}

bool StepGlobe(GlobeViewState* state, std::int64_t nowMs, bool force, bool captured) {
  bool changed = false;
  if (!captured && state->autoTurn && state->animate) {
    state->f1 += state->speed * 0.005;
    changed = true;
  }
  if (nowMs - state->lastPaintMs > kRepaintIntervalMs || force || changed) {
    state->lastPaintMs = nowMs;
    return true;
  }
  return false;
}

int GetGlobeSquare(int width, int height) {
  return std::min(width, height);
}

void BringCityToFront(GlobeViewState* state, RenderContext& rc, const CityRecord& city,
                      int mapWidth, int mapHeight) {
  MapPixel pixel = LatLongToMapPixel(mapWidth, mapHeight, city.workLongitude, city.workLatitude);
  // The tilt and picture turn are set first because the search for f1 below is made with them.
  state->f2 = kDefaultF2;
  state->f3 = kDefaultF3;
  CentrePointAtPixel(rc, static_cast<double>(pixel.x) / mapWidth,
                     static_cast<double>(pixel.y) / mapHeight, &state->f1, state->f2, state->f3,
                     {rc.GetRenderWidth() / 2.0, rc.GetRenderHeight() / 2.0});
  state->animate = 1;
  state->speed = 1;
}
