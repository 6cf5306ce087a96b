/*
 * Converts between map pixels, degrees and points on a sphere, and searches for the globe angles
 * that bring a map point to a chosen pixel. The degree conversions share one map offset, which
 * must be the same for both directions to agree. The sphere functions take plain map fractions and
 * do not use the offset. The two searches try angles by pushing a view, transforming the point and
 * popping the view again, refining around the best angle found so far.
 */
#include "globe/globe_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

int mapOffset = kDefaultMapOffset;

double SquaredLength(const Vector3& v) {
  return DotProduct(v, v);
}

// The angle between two vectors, both nudged apart when they are parallel.
double AngleBetween(Vector3* p, const Vector3& q, double nudge) {
  while (SquaredLength(CrossProduct(*p, q)) == 0.0) p->x += nudge;
  double product = SquaredLength(*p) * SquaredLength(q);
  if (product == 0.0) return 0.0;
  double k = DotProduct(*p, q) / std::sqrt(product);
  // Rounding can carry the quotient slightly past 1 or -1, where acos would return NaN.
  return std::acos(std::clamp(k, -1.0, 1.0));
}

// Depth is left out, and the square root too, since the searches only compare distances with each
// other.
double SquaredDistance(const Vector3& point, TargetPixel pixel) {
  double dx = point.x - pixel.x;
  double dy = point.y - pixel.y;
  return dx * dx + dy * dy;
}

}  // namespace

void SetMapOffset(int column) {
  mapOffset = column;
}

// With the offset 320 and a map 640 wide, column 480 is 160 / 640 of a turn, or 90 east. Column
// 160 gives -160, wraps to 480, becomes 270 degrees and ends as -90, 90 west. Row 0 is latitude
// -90.
LatLong PixelToLatLong(double x, int mapWidth, double y, int mapHeight) {
  LatLong position;
  position.latitude = (2.0 * y / mapHeight - 1.0) * 90.0;
  double column = x - mapOffset;
  if (column < 0) column += mapWidth;
  position.longitude = column / mapWidth * 360.0;
  if (position.longitude > 180.0) position.longitude -= 360.0;
  return position;
}

// The reverse of PixelToLatLong, cut to whole pixels. With the offset 320 and a width of 640,
// longitude -90 becomes 270, then column 320 + 480 = 800, which wraps to 160.
MapPixel LatLongToMapPixel(int mapWidth, int mapHeight, double longitude, double latitude) {
  MapPixel pixel;
  pixel.y = static_cast<int>((latitude / 90.0 + 1.0) * mapHeight * 0.5);
  double turn = longitude < 0 ? longitude + 360.0 : longitude;
  pixel.x = mapOffset + static_cast<int>(mapWidth * turn / 360.0);
  if (pixel.x >= mapWidth) pixel.x -= mapWidth;
  return pixel;
}

// Only the degrees carry the sign: -12.5 gives -12, 30, 0. For -0.5 the result is 0, 30, 0 and the
// sign is gone, so a caller that needs the hemisphere must look at the original value.
Dms DegreesToDms(double degrees) {
  double magnitude = std::fabs(degrees);
  double whole = std::floor(magnitude);
  Dms dms;
  dms.degrees = degrees < 0 ? -static_cast<int>(whole) : static_cast<int>(std::floor(degrees));
  double minutes = (magnitude - whole) * 60.0;
  dms.minutes = static_cast<int>(std::floor(minutes));
  dms.seconds = static_cast<int>(std::floor((minutes - dms.minutes) * 60.0));
  return dms;
}

std::string FormatPosition(double x, double y, int mapWidth, int mapHeight, bool shortForm) {
  LatLong position = PixelToLatLong(x, mapWidth, y, mapHeight);
  Dms longitude = DegreesToDms(position.longitude);
  Dms latitude = DegreesToDms(position.latitude);
  // The hemisphere is read from the unsplit position because DegreesToDms loses the sign between
  // -1 and 0.
  const char* east =
      position.longitude > 0 ? (shortForm ? "E" : "East") : (shortForm ? "W" : "West");
  const char* north =
      position.latitude > 0 ? (shortForm ? "N" : "North") : (shortForm ? "S" : "South");
  char text[96];
  std::snprintf(text, sizeof text, "%d %d %s , %d %d %s", std::abs(longitude.degrees),
                std::abs(longitude.minutes), east, std::abs(latitude.degrees),
                std::abs(latitude.minutes), north);
  return text;
}

// u runs once around the z axis and v from the pole at -z (0) over the equator (0.5) to the pole
// at +z (1).
Vector3 LatLongToVector(double radius, double u, double v) {
  double a = 2.0 * kPi * u;
  double b = kPi * (v - 0.5);
  return SetVector3(radius * std::cos(b) * std::cos(a), radius * std::cos(b) * std::sin(a),
                    radius * std::sin(b));
}

double WrapAngle(double angle) {
  double turn = 2.0 * kPi;
  // fmod keeps the sign of its argument, so a negative angle is first raised by whole turns: -pi/2
  // gains one turn and becomes 3 pi/2.
  if (angle < 0) angle += std::ceil(-angle / turn) * turn;
  return std::fmod(angle, turn);
}

double GetGreatCircleDistance(double u1, double v1, double u2, double v2) {
  Vector3 p = LatLongToVector(1.0, u1, v1);
  Vector3 q = LatLongToVector(1.0, u2, v2);
  // On a unit sphere the angle in radians is the arc length, so a quarter turn gives about 10006
  // km.
  return AngleBetween(&p, q, 0.0001) * kEarthRadiusKm;
}

void PushNormalView(RenderContext& rc, double f1, double f2, double f3) {
  rc.PushMatrix(MultiplyMatrix(MakeScale(kNormalViewScale, kNormalViewScale, kNormalViewScale),
                               MakeTranslation(0.5, 0.5, 0.0)));
  rc.PushMatrix(
      MultiplyMatrix(MultiplyMatrix(MakeRotationZ(f1), MakeRotationX(f2)), MakeRotationZ(f3)));
}

void AimPointAtPixel(RenderContext& rc, double u, double v, double* f1, double* f2, double f3,
                     TargetPixel pixel) {
  Vector3 point = LatLongToVector(kGlobeRadius, u, v);
  // The first pass covers 90 degrees either way in steps of 9, the second 45 degrees in steps of
  // 4.5 around the first one's best pair. Both angles are tried together, about 400 pairs a pass.
  // The z of the transformed point is not looked at here.
  for (double half : {kPi / 2, kPi / 4}) {
    double step = half / 10;
    double best = std::numeric_limits<double>::max();
    double best1 = *f1, best2 = *f2;
    for (double a1 = *f1 - half; a1 < *f1 + half; a1 += step) {
      for (double a2 = *f2 - half; a2 < *f2 + half; a2 += step) {
        PushNormalView(rc, a1, a2, f3);
        double distance = SquaredDistance(TransformPoint(rc.GetCurrentMatrix(), point), pixel);
        rc.PopMatrix();
        rc.PopMatrix();
        if (distance < best) {
          best = distance;
          best1 = a1;
          best2 = a2;
        }
      }
    }
    *f1 = best1;
    *f2 = best2;
  }
}

void CentrePointAtPixel(RenderContext& rc, double u, double v, double* f1, double f2, double f3,
                        TargetPixel pixel) {
  Vector3 point = LatLongToVector(kGlobeRadius, u, v);
  struct Pass {
    double half;
    int steps;
  };
  // The passes cover 180 degrees either way in steps of 18, then 36 in steps of 1.8, then 3.6 in
  // steps of 0.036. Each range is two steps of the pass before, so the true best between two tried
  // angles stays within reach.
  for (Pass pass : {Pass{kPi, 10}, Pass{kPi / 5, 20}, Pass{kPi / 50, 100}}) {
    double step = pass.half / pass.steps;
    double best = std::numeric_limits<double>::max();
    double bestAngle = *f1;
    for (double a = *f1 - pass.half; a < *f1 + pass.half; a += step) {
      PushNormalView(rc, a, f2, f3);
      Vector3 seen = TransformPoint(rc.GetCurrentMatrix(), point);
      rc.PopMatrix();
      rc.PopMatrix();
      // A negative z is the far half of the globe. The view is popped before this test, so
      // skipping an angle leaves the matrix stack balanced.
      if (seen.z < 0) continue;
      double distance = SquaredDistance(seen, pixel);
      if (distance < best) {
        best = distance;
        bestAngle = a;
      }
    }
    *f1 = bestAngle;
  }
}
