// The globe's geometry: map pixels to longitude and latitude and back, degree texts, map
// fractions to points on the sphere, great-circle distances, and the searches that turn the
// globe until a map point lies under a chosen pixel of the render target.
#pragma once

#include <string>

#include "globe/render_context.h"
#include "globe/vector_math.h"

constexpr double kGlobeRadius = 1.9;  // model units
constexpr double kEarthRadiusKm = 6370.0;
constexpr int kDefaultMapOffset = 320;  // the map column of longitude 0
constexpr double kNormalViewScale = 0.25;
constexpr double kFlightViewScale = 0.7;

// The map column of longitude 0 (the view's "MapXOfs" setting), shared by every conversion.
void SetMapOffset(int column);

struct LatLong {
  double longitude, latitude;  // degrees, east and north positive
};
struct MapPixel {
  int x, y;  // y counted from the map's bottom row (the south pole)
};
struct Dms {
  int degrees, minutes, seconds;
};

LatLong PixelToLatLong(double x, int mapWidth, double y, int mapHeight);
// Always a column inside the map (longitude 180 east wraps to the column of 180 west).
MapPixel LatLongToMapPixel(int mapWidth, int mapHeight, double longitude, double latitude);
Dms DegreesToDms(double degrees);
// "12 30 East , 51 30 North" (short form "E", "W", "N", "S"); longitude 0 says West.
std::string FormatPosition(double x, double y, int mapWidth, int mapHeight, bool shortForm);
// u and v are fractions of the map's width and height.
Vector3 LatLongToVector(double radius, double u, double v);
// The angle brought into [0, 2 pi).
double WrapAngle(double angle);
// Kilometres between two points given as map fractions.
double GetGreatCircleDistance(double u1, double v1, double u2, double v2);

// Pushes the two transforms of the normal view (globe turned by f1 about the pole, tilted by
// f2, turned by f3 in the picture plane, scaled and centred); the caller pops both.
void PushNormalView(RenderContext& rc, double f1, double f2, double f3);

// A pixel of the render target, y counted from its bottom line.
struct TargetPixel {
  double x, y;
};
// Turns the globe (f1 and f2) so that the map point (u, v) is drawn as near to the pixel as
// the two-angle search finds.
void AimPointAtPixel(RenderContext& rc, double u, double v, double* f1, double* f2, double f3,
                     TargetPixel pixel);
// Turns the globe about its pole alone (f1) so that the map point comes as near to the pixel
// as it can while on the front half. A point no turn brings to the front leaves f1 as it was.
void CentrePointAtPixel(RenderContext& rc, double u, double v, double* f1, double f2, double f3,
                        TargetPixel pixel);
