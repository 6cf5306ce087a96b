/*
 * Draws the globe in one pass per band of rows: DrawSphere shades the map if the sun has moved,
 * sets up the view's matrices, draws the whole grid and the arc into each band, presents the
 * picture and then places the city marks. It also records the transform and size of that drawing,
 * from which PickRow can later rebuild the picks of a band that has been overwritten. The grid is
 * built once and its quads point at the map, so the map must outlive the grid.
 */
#include "globe/globe_sphere.h"

#include <cmath>

#include "globe/city_tables.h"
#include "globe/globe_geometry.h"

namespace {

// The arc runs 5% outside the sphere, so that on the near side it lies in front of the surface.
constexpr double kArcRadius = kGlobeRadius * 1.05;
constexpr double kArcStep = 0.03;
constexpr double kArcHalfWidth = 0.002 * kArcRadius;

}  // namespace

bool GlobeSphere::ShadeMap(Dib& map, double hourAngle, double declination) {
  // Only the angles are remembered, not the map they were applied to, so the same map has to be
  // passed each time. The starting declination of -1 is beyond what GetSunAngles yields (about
  // 0.41 either way), so the first call shades.
  if (std::fabs(hourAngle - shadedHour_) <= kShadeThreshold &&
      std::fabs(declination - shadedDeclination_) <= kShadeThreshold)
    return false;
  shadedHour_ = hourAngle;
  shadedDeclination_ = declination;
  int width = map.GetDibWidth();
  int height = map.GetDibHeight();
  if (static_cast<int>(columnCos_.size()) != width) {
    columnCos_.resize(static_cast<std::size_t>(width));
    columnSin_.resize(static_cast<std::size_t>(width));
    // Each column's cosine and sine come from turning the previous pair by one step, which needs
    // just one cos and sin call for the whole table. It is rebuilt only when the width changes.
    double stepCos = std::cos(2 * kPi / width), stepSin = std::sin(2 * kPi / width);
    double c = 1.0, s = 0.0;
    for (int x = 0; x < width; ++x) {
      columnCos_[static_cast<std::size_t>(x)] = c;
      columnSin_[static_cast<std::size_t>(x)] = s;
      double turned = c * stepCos - s * stepSin;
      s = c * stepSin + s * stepCos;
      c = turned;
    }
  }
  double cosD = std::cos(declination), sinD = std::sin(declination);
  double cosT = std::cos(hourAngle), sinT = std::sin(hourAngle);
  for (int row = 0; row < height; ++row) {
    double latitude = row * kPi / height - kPi / 2;
    double cosF = std::cos(latitude), sinF = std::sin(latitude);
    // With these factors the sum tested below equals cosF * cosD * cos(column angle - hourAngle) +
    // sinF * sinD - 0.01. On the equator at declination 0 it is 0.99 in the column at hourAngle
    // and -1.01 opposite. Only bit 7 changes, so the map's colour in the low seven bits survives
    // repeated shading.
    double a = cosF * cosD * cosT, b = cosF * cosD * sinT, c = sinF * sinD - 0.01;
    std::uint8_t* pixel = map.GetDibScanLine(row);
    for (int x = 0; x < width; ++x) {
      std::size_t i = static_cast<std::size_t>(x);
      if (a * columnCos_[i] + b * columnSin_[i] + c > 0)
        pixel[x] = static_cast<std::uint8_t>(pixel[x] | 0x80);
      else
        pixel[x] = static_cast<std::uint8_t>(pixel[x] & 0x7F);
    }
  }
  return true;
}

void GlobeSphere::BuildGrid(const Dib& map) {
  int width = map.GetDibWidth(), height = map.GetDibHeight();
  grid_.reserve(kGlobeGridSize * kGlobeGridSize);
  auto texel = [&](double u, double v) {
    // Scaling by the size less one keeps u = 1 inside the map: a width of 100 gives column 99.
    return TexturePoint{static_cast<std::int32_t>(u * (width - 1)),
                        static_cast<std::int32_t>(v * (height - 1))};
  };
  for (int column = 0; column < kGlobeGridSize; ++column) {
    for (int row = 0; row < kGlobeGridSize; ++row) {
      double uL = static_cast<double>(column) / kGlobeGridSize;
      double uH = static_cast<double>(column + 1) / kGlobeGridSize;
      double vL = static_cast<double>(row) / kGlobeGridSize;
      double vH = static_cast<double>(row + 1) / kGlobeGridSize;
      // The corners go round the quad in the same order as the vectors below, as the split along
      // A-C requires.
      TexturePoint corners[4] = {texel(uL, vL), texel(uH, vL), texel(uH, vH), texel(uL, vH)};
      grid_.emplace_back(LatLongToVector(kGlobeRadius, uL, vL),
                         LatLongToVector(kGlobeRadius, uH, vL),
                         LatLongToVector(kGlobeRadius, uH, vH),
                         LatLongToVector(kGlobeRadius, uL, vH), corners, map);
    }
  }
}

void GlobeSphere::DrawArc(RenderContext& rc, const Dib& map, TexturePoint first,
                          TexturePoint second) {
  double width = map.GetDibWidth(), height = map.GetDibHeight();
  Vector3 p = LatLongToVector(kArcRadius, first.column / width, first.row / height);
  Vector3 q = LatLongToVector(kArcRadius, second.column / width, second.row / height);
  while (DotProduct(CrossProduct(p, q), CrossProduct(p, q)) == 0.0) p.x += 0.001;
  // s is at right angles to p, in the plane of p and q and on q's side, so cos(w) * p + sin(w) * s
  // travels from p to q. Equal or opposite points span no plane, which is why p is nudged first.
  Vector3 s = CrossProduct(CrossProduct(p, q), p);
  if (NormalizeVector3(&s) != 0) return;
  ScaleVector3(&s, kArcRadius);
  double product = DotProduct(p, p) * DotProduct(q, q);
  double angle =
      product == 0.0
          ? 0.0
          : std::acos(std::fmax(-1.0, std::fmin(1.0, DotProduct(p, q) / std::sqrt(product))));
  Vector3 previous = p;
  for (double w = kArcStep;; w += kArcStep) {
    // The last step is cut to the exact end: an angle of 0.07 gives points at 0.03, 0.06 and 0.07.
    double at = w < angle ? w : angle;
    Vector3 point = AddVector3(ScaledVector3(std::cos(at), p), ScaledVector3(std::sin(at), s));
    // The side vector is square to both the radius and the direction of travel, so the strip lies
    // flat over the globe. A piece without length has no such vector and is skipped.
    Vector3 side = CrossProduct(previous, SubtractVector3(point, previous));
    if (NormalizeVector3(&side) == 0) {
      ScaleVector3(&side, kArcHalfWidth);
      FlatGlobeQuad piece(SubtractVector3(previous, side), AddVector3(previous, side),
                          AddVector3(point, side), SubtractVector3(point, side), kGlobeBackground);
      piece.Draw(rc);
    }
    previous = point;
    if (at >= angle) break;
  }
}

void GlobeSphere::DrawSphere(RenderContext& rc, SphereCanvas* canvas, Dib& map,
                             const SphereView& view) {
  rc.ClearColorBuffer(kGlobeBackground, 0, 0);
  ShadeMap(map, view.hourAngle, view.declination);

  // The flight camera counts only when all three vectors are given. The two PopMatrix calls at the
  // end undo what either branch pushes, so pushes and pops must be changed together.
  if (view.eye && view.target && view.up) {
    rc.PushMatrix(MultiplyMatrix(MakeScale(kFlightViewScale, kFlightViewScale, kFlightViewScale),
                                 MakeTranslation(0.5, 0.5, 0.0)));
    rc.PushMatrix(MakeLookAt(*view.eye, *view.target, *view.up));
  } else {
    PushNormalView(rc, view.f1, view.f2, view.f3);
  }

  if (grid_.empty()) BuildGrid(map);
  const QuadFill fill = view.pick ? QuadFill::kPictureAndPick : QuadFill::kPicture;
  // A band height of 0 would never advance, hence the test. For 200 rows in bands of 64 the passes
  // start at 0, 64, 128 and 192, each with fresh depths and picks.
  for (int top = 0; rc.BandRows() > 0 && top < rc.GetRenderHeight(); top += rc.BandRows()) {
    rc.SetBand(top);
    rc.ClearDepthBuffer(kFarDepth);
    rc.ClearPickBuffer(-1);
    for (const TexturedGlobeQuad& quad : grid_) DrawTexturedQuad(quad, rc, fill);
    if (view.measuring == 3) DrawArc(rc, map, view.first, view.second);
  }
  picked_ = view.pick;
  // Must be taken before the matrices are popped, since PickRow draws with it later.
  pickMatrix_ = rc.GetCurrentMatrix();
  pickWidth_ = rc.GetRenderWidth();
  pickHeight_ = rc.GetRenderHeight();
  if (canvas) canvas->PresentPicture(rc);

  if (view.cityDisplay) {
    Matrix4 current = rc.GetCurrentMatrix();
    int width = map.GetDibWidth(), height = map.GetDibHeight();
    for (int i = 0; i < GetCityCount(); ++i) {
      CityRecord* city = GetCity(i);
      // Cities that are not shown or are on the far side keep -1 as their mark position.
      city->markX = -1;
      city->markY = -1;
      if (!city->shown) continue;
      MapPixel pixel = LatLongToMapPixel(width, height, city->workLongitude, city->workLatitude);
      Vector3 seen = TransformPoint(
          current, LatLongToVector(kGlobeRadius, static_cast<double>(pixel.x) / width,
                                   static_cast<double>(pixel.y) / height));
      if (seen.z < 0) continue;
      city->markX = rc.targetRect.left + static_cast<std::int32_t>(seen.x);
      // The transformed y counts upward from the bottom edge, while device y counts downward.
      city->markY = rc.targetRect.bottom - static_cast<std::int32_t>(seen.y);
      if (canvas) canvas->DrawCityMark(city->markX, city->markY);
    }
  }
  rc.PopMatrix();
  rc.PopMatrix();
}

bool GlobeSphere::PickRow(RenderContext& rc, int row) {
  if (!picked_ || grid_.empty() || rc.GetRenderWidth() != pickWidth_ ||
      rc.GetRenderHeight() != pickHeight_ || row < 0 || row >= pickHeight_ || rc.BandRows() <= 0)
    return false;
  if (row >= rc.BandTop() && row < rc.BandBottom()) return true;
  // Goes to the start of the band that DrawSphere used for this row: row 130 with 64 rows gives
  // 128.
  rc.SetBand(row - row % rc.BandRows());
  rc.ClearDepthBuffer(kFarDepth);
  rc.ClearPickBuffer(-1);
  // The last drawing's transform, the context's own stack put back afterwards.
  const Matrix4 bottom = rc.matrices[0];
  const std::int32_t top = rc.top;
  rc.LoadMatrix(pickMatrix_);
  for (const TexturedGlobeQuad& quad : grid_) DrawTexturedQuad(quad, rc, QuadFill::kPickOnly);
  rc.LoadMatrix(bottom);
  rc.top = top;
  return true;
}
