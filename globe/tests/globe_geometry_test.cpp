/*
 * Checks the conversions between map pixels, angles and positions, then the day and night shading,
 * the drawing of the globe and the searches that turn a point under a pixel. Small 8-bit maps of
 * one value stand for the world map, so a changed pixel shows what the code did. The map offset
 * and the city tables are global, so tests that depend on them set them first. Texture positions
 * are fractions: u runs once round the globe and v from the south pole at 0 to the north pole at
 * 1.
 */
#include "globe/globe_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "globe/city_tables.h"
#include "globe/globe_sphere.h"

namespace {

constexpr int kMapW = 640, kMapH = 320;

// A column is 360 / 640 = 0.5625 degrees wide and rows count upward from the south. Column 0 would
// be -180 but is reported as 180.
TEST(GlobeGeometry, PixelsAndPositions) {
  SetMapOffset(kDefaultMapOffset);
  LatLong origin = PixelToLatLong(320, kMapW, 0, kMapH);
  EXPECT_DOUBLE_EQ(origin.longitude, 0.0) << "the offset column is longitude 0";
  EXPECT_DOUBLE_EQ(origin.latitude, -90.0) << "row 0 is the south pole";
  EXPECT_DOUBLE_EQ(PixelToLatLong(319, kMapW, 0, kMapH).longitude, -360.0 / kMapW);
  EXPECT_DOUBLE_EQ(PixelToLatLong(0, kMapW, kMapH, kMapH).longitude, 180.0);

  // Column 340 is 20 columns east, 20 x 0.5625 = 11.25 degrees or 11 15. Exactly zero counts as
  // West and South.
  struct Case {
    double x, y;
    bool shortForm;
    const char* text;
  } cases[] = {
      {320, 160, false, "0 0 West , 0 0 South"},  // the prime meridian and the equator
      {340, 240, false, "11 15 East , 45 0 North"},
      {300, 80, true, "11 15 W , 45 0 S"},
      {340, 240, true, "11 15 E , 45 0 N"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatPosition(c.x, c.y, kMapW, kMapH, c.shortForm), c.text) << c.x << "," << c.y;

  // Only the degrees carry the sign. The rest is cut down step by step: 0.2543 x 60 = 15.258
  // minutes, then 0.258 x 60 = 15.48 seconds.
  Dms west = DegreesToDms(-11.2543);
  EXPECT_EQ(west.degrees, -11);
  EXPECT_EQ(west.minutes, 15);
  EXPECT_EQ(west.seconds, 15);

  struct Back {
    double longitude, latitude;
    int x, y;
  } backs[] = {{0, 0, 320, 160},  {90, 45, 480, 240},  {-90, -90, 160, 0},
               {180, 0, 0, 160},  // the date line wraps onto the map's first column
               {-180, 0, 0, 160}, {179.5, 0, 639, 160}};
  for (const Back& b : backs) {
    MapPixel pixel = LatLongToMapPixel(kMapW, kMapH, b.longitude, b.latitude);
    EXPECT_EQ(pixel.x, b.x) << b.longitude;
    EXPECT_EQ(pixel.y, b.y) << b.latitude;
  }

  EXPECT_NEAR(WrapAngle(-0.5), 2 * kPi - 0.5, 1e-12);
  // One added turn is not enough here: three are needed to reach the range from 0 to 2 pi.
  EXPECT_NEAR(WrapAngle(-4 * kPi - 0.5), 2 * kPi - 0.5, 1e-12);
  EXPECT_NEAR(WrapAngle(7.0), 7.0 - 2 * kPi, 1e-12);
}

// The arguments are u and v of one point, then of the other. A quarter turn along the equator is
// 6370 x pi / 2, about 10006 km.
TEST(GlobeGeometry, GreatCircleDistances) {
  double same = GetGreatCircleDistance(0.3, 0.7, 0.3, 0.7);
  EXPECT_GT(same, 0.0) << "equal points are nudged apart";
  EXPECT_LT(same, 0.64);
  EXPECT_NEAR(GetGreatCircleDistance(0.1, 0.0, 0.6, 1.0), 6370 * kPi, 1.0) << "pole to pole";
  EXPECT_NEAR(GetGreatCircleDistance(0.0, 0.5, 0.25, 0.5), 6370 * kPi / 2, 1e-6);
  EXPECT_NEAR(GetGreatCircleDistance(0.0, 0.5, 0.5, 0.5), 6370 * kPi, 1.0) << "antipodes";
}

void FillMap(Dib* map, int width, int height, std::uint8_t value) {
  map->CreateDib(width, height, 8);
  // Filled row by row through GetDibScanLine, so the helper assumes nothing about how rows are
  // spaced in memory.
  for (int y = 0; y < height; ++y) std::memset(map->GetDibScanLine(y), value, width);
}

// Night is bit 0x80 on top of the colour index, so 5 becomes 0x85. ShadeMap returns whether it
// shaded anew; a sun move of pi / 800 is too small for that.
TEST(GlobeShading, NightBitFollowsTheSunAndSmallMovesKeepTheMap) {
  Dib map;
  FillMap(&map, 64, 32, 5);
  GlobeSphere sphere;
  ASSERT_TRUE(sphere.ShadeMap(map, 0.0, 0.0));
  EXPECT_EQ(*map.GetDibPixelAddress(0, 16), 0x85) << "column of angle 0 at hour angle 0";
  EXPECT_EQ(*map.GetDibPixelAddress(32, 16), 5) << "the opposite column";
  EXPECT_EQ(*map.GetDibPixelAddress(16, 16), 5) << "on the terminator the 0.01 keeps day";

  *map.GetDibPixelAddress(32, 16) = 7;  // a mark a new shading would not leave as it is
  EXPECT_FALSE(sphere.ShadeMap(map, kPi / 800, kPi / 800));
  EXPECT_EQ(*map.GetDibPixelAddress(32, 16), 7);
  EXPECT_TRUE(sphere.ShadeMap(map, kPi, 0.0)) << "half a turn";
  EXPECT_EQ(*map.GetDibPixelAddress(0, 16), 5);
  EXPECT_EQ(*map.GetDibPixelAddress(32, 16), 0x87) << "the low bits stay";
}

// Counts the pictures presented and keeps the mark positions, which arrive in window coordinates.
class MarkRecorder : public SphereCanvas {
 public:
  void PresentPicture(RenderContext&) override { ++presented; }
  void DrawCityMark(int x, int y) override { marks.push_back({x, y}); }
  int presented = 0;
  std::vector<std::pair<int, int>> marks;
};

CityRecord City(double latitude, double longitude, int shown) {
  CityRecord city = {};
  city.latitude = city.workLatitude = latitude;
  city.longitude = city.workLongitude = longitude;
  city.shown = shown;
  // A stale position, so that the -1 expected later proves the drawing reset it.
  city.markX = city.markY = 7;
  return city;
}

TEST(GlobeSphere, DrawsTheGlobeAndMarksTheFrontCities) {
  SetMapOffset(kDefaultMapOffset);
  ClearCityTables();
  AddCity(City(90, 0, 1));    // the north pole faces the viewer without tilt
  AddCity(City(-45, 10, 1));  // the back half
  AddCity(City(45, 10, 0));   // not shown on the globe
  Dib map;
  FillMap(&map, 64, 32, 3);
  RenderContext rc;
  rc.ResizeRenderContext(60, 60);
  // The 60 x 60 picture sits at (10, 20) in the window, so the pole at its centre (30, 30) is
  // marked at (40, 50).
  rc.targetRect = {10, 20, 70, 80};
  GlobeSphere sphere;
  MarkRecorder canvas;
  SphereView view;
  view.cityDisplay = true;
  view.hourAngle = 1.0;
  view.pick = false;
  sphere.DrawSphere(rc, &canvas, map, view);

  EXPECT_EQ(canvas.presented, 1);
  EXPECT_TRUE(sphere.HasGrid());
  EXPECT_EQ(*rc.colorBuffer.GetDibPixelAddress(0, 0), kGlobeBackground);
  EXPECT_EQ(*rc.colorBuffer.GetDibPixelAddress(59, 59), kGlobeBackground);
  int globe = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) globe += (*rc.colorBuffer.GetDibPixelAddress(x, y) & 0x7F) == 3;
  // A disc of radius 1.9 x 0.25 of the picture: pi x 28.5^2 = 2552 pixels.
  EXPECT_NEAR(globe, 2552, 150);
  EXPECT_EQ(rc.GetPickValue(30, 30), -1) << "no pick asked";
  EXPECT_EQ(rc.top, 0) << "both transforms popped";

  ASSERT_EQ(canvas.marks.size(), 1u);
  EXPECT_EQ(canvas.marks[0], std::make_pair(40, 50));
  EXPECT_EQ(GetCity(0)->markX, 40);
  EXPECT_EQ(GetCity(1)->markX, -1) << "a back-half city keeps -1";
  EXPECT_EQ(GetCity(2)->markY, -1);

  view.pick = true;
  sphere.DrawSphere(rc, &canvas, map, view);
  EXPECT_NE(rc.GetPickValue(30, 30), -1) << "pick asked";
  ClearCityTables();
}

TEST(GlobeSphere, MeasuringArcIsDrawnInTheBackgroundColour) {
  Dib map;
  FillMap(&map, 64, 32, 3);
  RenderContext rc;
  rc.ResizeRenderContext(80, 80);
  GlobeSphere sphere;
  SphereView view;
  // State 3 draws the arc between the two texels, state 2 does not. Row 24 of 32 is 45 degrees
  // north and the columns are half a turn apart, so the shortest way leads over the pole.
  view.measuring = 3;
  view.first = {0, 24};
  view.second = {32, 24};  // over the north pole, which faces the viewer
  sphere.DrawSphere(rc, nullptr, map, view);
  EXPECT_EQ(*rc.colorBuffer.GetDibPixelAddress(40, 40), kGlobeBackground)
      << "the arc crosses the pole at the picture's centre";
  view.measuring = 2;
  sphere.DrawSphere(rc, nullptr, map, view);
  EXPECT_NE(*rc.colorBuffer.GetDibPixelAddress(40, 40), kGlobeBackground);
}

TEST(GlobeSearch, TurnsThePointUnderThePixel) {
  RenderContext rc;
  rc.ResizeRenderContext(100, 100);
  // Gives the place in the picture of a texture point under the given angles. PushNormalView
  // leaves two matrices on the stack, so both are popped.
  auto seen = [&](double u, double v, double f1, double f2) {
    PushNormalView(rc, f1, f2, 0.0);
    Vector3 point = TransformPoint(rc.GetCurrentMatrix(), LatLongToVector(kGlobeRadius, u, v));
    rc.PopMatrix();
    rc.PopMatrix();
    return point;
  };
  double f1 = 0.0, f2 = -1.2;
  // This search changes both angles, while CentrePointAtPixel below gets the second by value and
  // can change only the first.
  AimPointAtPixel(rc, 0.3, 0.6, &f1, &f2, 0.0, {50, 50});
  Vector3 aimed = seen(0.3, 0.6, f1, f2);
  EXPECT_NEAR(aimed.x, 50, 2.0);
  EXPECT_NEAR(aimed.y, 50, 2.0);
  EXPECT_EQ(rc.top, 0);

  f1 = 0.4;
  CentrePointAtPixel(rc, 0.7, 0.5, &f1, -kPi / 2, 0.0, {50, 50});
  Vector3 centred = seen(0.7, 0.5, f1, -kPi / 2);
  EXPECT_GE(centred.z, 0.0);
  EXPECT_NEAR(centred.x, 50, 1.0);

  // Without tilt the southern half is never in front: the angle stays as it was.
  f1 = 1.234;
  CentrePointAtPixel(rc, 0.2, 0.1, &f1, 0.0, 0.0, {50, 50});
  EXPECT_DOUBLE_EQ(f1, 1.234);
}

}  // namespace
