/*
 * Checks the arithmetic that moves the globe: speed limits, manual turns, timer steps, the sun's
 * angles and bringing a city to the front. GlobeViewState carries the angles, the speed and the
 * time of the last paint from one call to the next, so the order of the steps within a test
 * matters. Times are passed in as plain numbers, so nothing waits.
 */
#include "globe/globe_view_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "globe/globe_geometry.h"

namespace {

TEST(GlobeView, SpeedLimitsAndTurns) {
  struct Case {
    int given, speed;
  } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {37, 37}, {100, 100}, {500, 100}};
  for (const Case& c : cases) EXPECT_EQ(ClampGlobeSpeed(c.given), c.speed) << c.given;

  GlobeViewState state;
  state.speed = 5;
  ASSERT_TRUE(TurnGlobe(&state, kGlobeTurnEastCommand));
  EXPECT_DOUBLE_EQ(state.f1, 0.1);
  EXPECT_EQ(state.autoTurn, 0) << "a manual turn stops the automatic one";
  ASSERT_TRUE(TurnGlobe(&state, kGlobeTiltDownCommand));
  EXPECT_DOUBLE_EQ(state.f2, kDefaultF2 - 0.1);
  EXPECT_FALSE(TurnGlobe(&state, kGlobeNoCommand));
}

TEST(GlobeView, StepsTurnAndRepaintAtLeastEachMinute) {
  GlobeViewState state;
  // The paint at 1150 becomes the new last paint, while the refused step at 1300 does not. The
  // interval must be exceeded: 1150 plus the interval is still too early, one millisecond more
  // repaints.
  state.lastPaintMs = 1000;
  EXPECT_TRUE(StepGlobe(&state, 1150, false, false));
  EXPECT_DOUBLE_EQ(state.f1, 0.005) << "speed 1 turns 0.005 a tick";
  EXPECT_FALSE(StepGlobe(&state, 1300, false, true)) << "no turn while the mouse is held";

  state.animate = 0;
  EXPECT_FALSE(StepGlobe(&state, 1150 + kRepaintIntervalMs, false, false));
  EXPECT_TRUE(StepGlobe(&state, 1151 + kRepaintIntervalMs, false, false))
      << "still repainted after a minute, so the terminator moves";
  EXPECT_DOUBLE_EQ(state.f1, 0.005);
  // Only 1 ms after the previous paint, so nothing but the forcing can cause this one.
  EXPECT_TRUE(StepGlobe(&state, 1152 + kRepaintIntervalMs, true, false)) << "forced";
}

TEST(GlobeView, SunAngles) {
  GlobeViewState state;
  // This offset and 4200 add up to one day of 86400 seconds, so a whole day gives angle 0.
  state.f4Ofs = 86400 - 4200;
  EXPECT_DOUBLE_EQ(GetSunAngles(state, 86400).hourAngle, 0.0) << "a whole day";
  EXPECT_NEAR(GetSunAngles(state, 43200).hourAngle, -kPi, 1e-9) << "half a day";
  state.f5Ofs = 0;
  EXPECT_NEAR(GetSunAngles(state, 0).declination, 23.5 * kPi / 180, 1e-9);
  // Half a year of 365.25 days later the sun stands at the opposite limit.
  EXPECT_NEAR(GetSunAngles(state, 365.25 * 86400 / 2).declination, -23.5 * kPi / 180, 1e-9);
  EXPECT_EQ(GetGlobeSquare(400, 300), 300);
  EXPECT_EQ(GetGlobeSquare(200, 300), 200);
}

TEST(GlobeView, BringingACityToTheFrontCentresItAndRestartsTheTurning) {
  RenderContext rc;
  rc.ResizeRenderContext(300, 300);
  GlobeViewState state;
  state.f2 = 0.7;
  state.f3 = 1.0;
  state.animate = 0;
  state.speed = 40;
  CityRecord city = {};
  city.workLongitude = 31.25;  // Cairo
  city.workLatitude = 30.05;
  // The two tilts go back to their defaults, which leaves f1 as the angle that must bring the city
  // to the middle column.
  BringCityToFront(&state, rc, city, 640, 320);
  EXPECT_EQ(state.animate, 1);
  EXPECT_EQ(state.speed, 1);
  EXPECT_DOUBLE_EQ(state.f2, kDefaultF2);
  EXPECT_DOUBLE_EQ(state.f3, kDefaultF3);
  MapPixel pixel = LatLongToMapPixel(640, 320, city.workLongitude, city.workLatitude);
  PushNormalView(rc, state.f1, state.f2, state.f3);
  Vector3 seen = TransformPoint(rc.GetCurrentMatrix(),
                                LatLongToVector(kGlobeRadius, pixel.x / 640.0, pixel.y / 320.0));
  rc.PopMatrix();
  rc.PopMatrix();
  EXPECT_GE(seen.z, 0.0) << "on the front half";
  EXPECT_NEAR(seen.x, 150, 2.0) << "in the middle column";
}

}  // namespace
