/*
 * Handles the mouse on the globe: hovering over cities, dragging a line between two points, and
 * what follows on release. A press stores the first point and the view angles and captures the
 * mouse, moves update the second point, and the release flies along the arc, swings the globe back
 * to the pressed angles and opens a dialog. The state field decides which points count and which
 * city HoverCity records. Texels come from the pick buffer, so a paint precedes picking on press
 * and release.
 */
#include "globe/globe_measuring.h"

#include <cmath>
#include <cstring>

#include "globe/city_tables.h"
#include "globe/distance_text.h"
#include "globe/globe_geometry.h"
#include "globe/world_time.h"

GlobeMeasuring& GetGlobeMeasuring() {
  static GlobeMeasuring measuring;
  return measuring;
}

// The casts to 16 signed bits matter during a capture, when the mouse can be left of or above the
// window: 0xFFFF must read as -1, not 65535.
MousePosition SplitMousePosition(std::uint32_t lParam) {
  return {static_cast<std::int16_t>(lParam & 0xFFFF),
          static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)};
}

bool IsInGlobePicture(const RenderContext& rc, int x, int y) {
  const RenderRect& r = rc.targetRect;
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Rows count upward from the bottom edge, which is row 0, so the line bottom - 1 is row 1 and the
// top line is the full height of the picture. The result therefore needs the range check that
// PickGlobeTexel makes.
int GlobePictureRow(const RenderContext& rc, int y) {
  return rc.targetRect.bottom - y;
}

bool PickGlobeTexel(const RenderContext& rc, int x, int y, TexturePoint* texel) {
  if (!IsInGlobePicture(rc, x, y) || rc.pickRows.empty()) return false;
  int px = x - rc.targetRect.left;
  int py = GlobePictureRow(rc, y);
  if (px < 0 || py < 0 || px >= rc.GetRenderWidth() || py >= rc.GetRenderHeight()) return false;
  if (!rc.pickRows[static_cast<std::size_t>(py)]) return false;  // outside the band
  std::int32_t value = rc.GetPickValue(px, py);
  // -1 marks a pixel without a texel. It must be tested before unpacking, which would make it
  // column 65535, row 65535.
  if (value == -1) return false;
  auto bits = static_cast<std::uint32_t>(value);
  // The column is in the upper 16 bits and the row in the lower: 0x00A00050 is column 160, row 80.
  // The unsigned copy keeps the shift from spreading a sign bit.
  texel->column = static_cast<std::int32_t>(bits >> 16);
  texel->row = static_cast<std::int32_t>(bits & 0xFFFF);
  return true;
}

// Finds the city under the mouse, moves the highlight to it if draw is set, and returns its name,
// else the texel's position, else "". The city found, or -1, is recorded as pressCity while only
// the first point is set and as mouseCity in the other states, so pressCity stays fixed once the
// drag has a second point.
std::string GlobeMouse::HoverCity(bool draw, const TexturePoint* texel, int x, int y) {
  if (!view_.cityDisplay) {
    m_.pressCity = -1;
    m_.mouseCity = -1;
    return "";
  }
  int found = -1;
  for (int i = 0; i < GetCityCount(); ++i) {
    const CityRecord* city = GetCity(i);
    if (city->markX == -1) continue;
    long dx = city->markX - x, dy = city->markY - y;
    // A squared distance of 2 admits the mark's pixel and its eight neighbours. The first match in
    // table order wins.
    if (dx * dx + dy * dy <= 2) {
      found = i;
      break;
    }
  }
  // Marks are redrawn only on a change: the old one goes back to normal, unless it is no longer on
  // the picture, and the new one is highlighted.
  if (draw && found != m_.highlighted) {
    if (const CityRecord* previous = GetCity(m_.highlighted)) {
      if (previous->markX != -1) h_.painter->DrawCityMark(previous->markX, previous->markY, false);
    }
    if (const CityRecord* city = GetCity(found)) {
      h_.painter->DrawCityMark(city->markX, city->markY, true);
    }
  }
  m_.highlighted = found;
  if (m_.state == kMeasuringFirstPoint) {
    m_.pressCity = found;
  } else {
    m_.mouseCity = found;
  }
  if (const CityRecord* city = GetCity(found)) {
    return std::string(city->name, strnlen(city->name, sizeof city->name));
  }
  if (texel) return FormatPosition(texel->column, texel->row, mapWidth_, mapHeight_, false);
  return "";
}

std::string GlobeMouse::MeasuredDistanceText() {
  DistanceEnd first{m_.pressCity, m_.first.texel};
  DistanceEnd second{m_.mouseCity, m_.second.texel};
  return BuildDistanceTexts(first, second, view_.dScale, mapWidth_, mapHeight_, true,
                            GetUtcSystemTime())
      .distance;
}

void GlobeMouse::DrawLabels() {
  if (m_.labelsSuppressed) return;
  std::string text;
  switch (m_.state) {
    case kMeasuringFirstPoint:
      text = HoverCity(true, &m_.first.texel, m_.first.x, m_.first.y);
      break;
    case kMeasuringBothPoints:
      // The order matters, as both calls write mouseCity and highlighted in this state: the second
      // point must come last for its city to remain. The first call draws nothing.
      HoverCity(false, &m_.first.texel, m_.first.x, m_.first.y);
      HoverCity(true, &m_.second.texel, m_.second.x, m_.second.y);
      text = MeasuredDistanceText();
      break;
    default:
      h_.painter->ShowStatus(nullptr);
      return;
  }
  h_.painter->ShowStatus(text.c_str());
}

void GlobeMouse::OnMouseMove(int x, int y) {
  m_.lastX = x;
  m_.lastY = y;
  // Turning is switched off on each move and back on only below, when the mouse is captured but
  // not over a texel.
  m_.dragTurn = 0;
  if (m_.state == kMeasuringNone) {
    std::string text = HoverCity(true, nullptr, x, y);
    h_.painter->ShowStatus(text.c_str());
  }
  if (!h_.window->HasCapture()) return;
  TexturePoint texel;
  if (h_.picker->PickTexel(x, y, &texel)) {
    m_.state = kMeasuringBothPoints;
    m_.second = {x, y, texel};
    h_.painter->Paint(true, true, nullptr);
  } else {
    DrawLabels();
    m_.dragTurn = 1;
  }
}

void GlobeMouse::OnButtonDown(int x, int y) {
  m_.lastX = x;
  m_.lastY = y;
  // The angles are kept before any early return, and OnButtonUp brings the globe back to them.
  m_.pressF1 = view_.f1;
  m_.pressF2 = view_.f2;
  m_.pressF3 = view_.f3;
  if (!h_.picker->InPicture(x, y)) return;
  h_.painter->Paint(true, true, nullptr);  // a fresh pick buffer
  TexturePoint texel;
  if (!h_.picker->PickTexel(x, y, &texel)) return;
  // The capture is taken only once a texel is known. OnMouseMove and OnButtonUp use it as the sign
  // that a measurement is running.
  h_.window->Capture(true);
  m_.state = kMeasuringFirstPoint;
  m_.first = {x, y, texel};
  h_.painter->Paint(true, true, nullptr);
}

void GlobeMouse::OnButtonUp(int x, int y) {
  if (!h_.window->HasCapture()) return;
  h_.window->Capture(false);
  if (h_.picker->InPicture(x, y)) {
    h_.painter->Paint(true, true, nullptr);
    TexturePoint texel;
    if (h_.picker->PickTexel(x, y, &texel)) {
      m_.state = kMeasuringBothPoints;
      m_.second = {x, y, texel};
    } else {
      m_.state = kMeasuringNone;  // released off the globe: no dialog
    }
  }
  // Only a measurement whose two points are known opens a dialog; a release outside the
  // picture before the drag reached a second point leaves nothing to show.
  bool measured = m_.state == kMeasuringBothPoints;
  m_.dragTurn = 0;  // the drag is over: the timer stops turning toward the mouse

  // Turning may have carried the angles past a full turn. Wrapping both sets keeps the swing below
  // one turn: a view at 7.0 and a press at 0.5 leave 0.217 to go back, not 6.5.
  view_.f1 = WrapAngle(view_.f1);
  view_.f2 = WrapAngle(view_.f2);
  view_.f3 = WrapAngle(view_.f3);
  m_.pressF1 = WrapAngle(m_.pressF1);
  m_.pressF2 = WrapAngle(m_.pressF2);
  m_.pressF3 = WrapAngle(m_.pressF3);
  double delta[3] = {(view_.f1 - m_.pressF1) * 0.1, (view_.f2 - m_.pressF2) * 0.1,
                     (view_.f3 - m_.pressF3) * 0.1};

  // Labels are suppressed as well as cities hidden, because HoverCity with cityDisplay off would
  // reset pressCity and mouseCity. DrawLabels returns before calling it, so both are still there
  // to choose the dialog below.
  m_.labelsSuppressed = 1;
  int cityDisplay = view_.cityDisplay;
  view_.cityDisplay = 0;
  if (m_.state == kMeasuringBothPoints) FlyAlongArc();
  SwingBack(delta);
  view_.cityDisplay = cityDisplay;
  m_.labelsSuppressed = 0;
  h_.painter->Paint(false, true, nullptr);

  // The flag was taken before the animation because SwingBack resets the state.
  if (!measured) return;
  // Press and release on the same city open its facts. Otherwise two different texels are needed,
  // so a plain click beside the cities opens nothing.
  if (m_.pressCity != -1 && m_.pressCity == m_.mouseCity) {
    h_.window->OpenCityFacts(m_.pressCity);
  } else if (m_.first.texel.column != m_.second.texel.column ||
             m_.first.texel.row != m_.second.texel.row) {
    h_.window->OpenDistanceDialog();
  }
}

void GlobeMouse::SwingBack(const double delta[3]) {
  bool still = delta[0] == 0 && delta[1] == 0 && delta[2] == 0;
  // With nothing to turn back, a single frame is painted without the measurement and the loop
  // ends.
  if (still) m_.state = kMeasuringNone;
  for (int step = 1; step <= kSwingSteps; ++step) {
    view_.f1 -= delta[0];
    view_.f2 -= delta[1];
    view_.f3 -= delta[2];
    if (step == kSwingSteps) {
      // The state is cleared before the last frame is painted, so that frame no longer belongs to
      // a measurement.
      m_.state = kMeasuringNone;
      // The press angles exactly, not their sum of ten steps with its rounding.
      view_.f1 = m_.pressF1;
      view_.f2 = m_.pressF2;
      view_.f3 = m_.pressF3;
    }
    std::uint64_t start = h_.waiter->Now();
    h_.painter->Paint(false, false, nullptr);
    if (still) break;
    // Painting time counts toward the step, so a slow paint shortens the pause, and one longer
    // than the step skips it.
    std::uint64_t spent = h_.waiter->Now() - start;
    if (spent < kSwingStepMs) h_.waiter->Sleep(static_cast<std::uint32_t>(kSwingStepMs - spent));
  }
}

namespace {

// With a and s perpendicular and of equal length this walks a circle: w = 0 gives a, and w = pi/2
// gives s.
Vector3 PointOnArc(const Vector3& a, const Vector3& s, double w) {
  return AddVector3(ScaledVector3(std::cos(w), a), ScaledVector3(std::sin(w), s));
}

}  // namespace

void GlobeMouse::FlyAlongArc() {
  const TexturePoint& t1 = m_.first.texel;
  const TexturePoint& t2 = m_.second.texel;
  if ((t1.column == t2.column && t1.row == t2.row) || mapWidth_ <= 0 || mapHeight_ <= 0) return;
  double u1 = static_cast<double>(t1.column) / mapWidth_;
  double v1 = static_cast<double>(t1.row) / mapHeight_;
  double u2 = static_cast<double>(t2.column) / mapWidth_;
  double v2 = static_cast<double>(t2.row) / mapHeight_;
  // Dividing by the same radius turns the kilometres back into the arc's angle in radians.
  double q = GetGreatCircleDistance(u1, v1, u2, v2) / kEarthRadiusKm;
  // Slightly less than a tenth, so the tenth step still falls below q and is painted: for q = 1
  // the frames run from 0 to 0.9999, eleven in all.
  double step = q * 0.1 - 0.00001;
  // Arcs of 0.0001 rad or less (neighbouring texels near a pole) would never be walked to
  // their end: they are not flown.
  if (step <= 0) return;

  h_.painter->FadePalette(true, true);
  Vector3 a = LatLongToVector(kGlobeRadius, u1, v1);
  Vector3 b = LatLongToVector(kGlobeRadius, u2, v2);
  Vector3 r = CrossProduct(a, b);
  while (Vector3Length(r) == 0) {
    a.x += 0.001;
    r = CrossProduct(a, b);
  }
  // r is the normal of the plane through both points, so s lies in that plane, at right angles to
  // a and on the side of b. Scaled to the globe's radius, it lets PointOnArc stay on the surface.
  Vector3 s = CrossProduct(r, a);
  NormalizeVector3(&s);
  ScaleVector3(&s, kGlobeRadius);

  std::uint64_t previous = h_.waiter->Now();
  bool first = true;
  for (double w = 0; w < q; w += step) {
    // The sleep is repeated until the full frame time since the last paint has passed, as one
    // sleep may end early.
    for (std::uint64_t now = h_.waiter->Now(); now - previous < kFlightFrameMs;
         now = h_.waiter->Now()) {
      h_.waiter->Sleep(static_cast<std::uint32_t>(kFlightFrameMs - (now - previous)));
    }
    Vector3 p = PointOnArc(a, s, w);
    // The direction of flight is taken from a point 0.03 rad further on. It also exists at the
    // last frame, because PointOnArc accepts angles beyond q.
    Vector3 d = SubtractVector3(PointOnArc(a, s, w + 0.03), p);
    NormalizeVector3(&d);
    // This leaves the part of p at right angles to d, the outward direction. With f and d of
    // length 1, p + f - d below lies one unit outward and one unit back along the way.
    Vector3 f = CrossProduct(d, CrossProduct(p, d));
    NormalizeVector3(&f);
    h_.waiter->Sleep(kFlightSleepMs);
    FlightCamera camera{p, SubtractVector3(AddVector3(p, f), d), ScaledVector3(1.1, p)};
    h_.painter->Paint(false, false, &camera);
    previous = h_.waiter->Now();
    if (first) {
      h_.painter->FadePalette(false, false);
      first = false;
    }
  }
  h_.painter->FadePalette(false, true);
  h_.painter->Paint(false, false, nullptr);
  h_.painter->FadePalette(false, false);
}

bool TurnTowardMouse(GlobeViewState* view, RenderContext& rc, const GlobeMeasuring& measuring,
                     GlobePicker* picker, int mapWidth, int mapHeight) {
  if (mapWidth <= 0 || mapHeight <= 0) return false;
  const RenderRect& r = rc.targetRect;
  double width = GetRectWidth(r);
  double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  double dx = measuring.lastX - cx, dy = measuring.lastY - cy;
  double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return false;  // the mouse on the centre: no direction to turn to
  // Only the mouse's direction counts, not how far away it is. The texel picked lies a tenth of
  // the picture's width from the centre: at width 400 and a mouse straight to the right, 40 pixels
  // right. Bringing that texel to the centre makes one moderate turn per call.
  int px = static_cast<int>(cx + dx * (0.1 * width / length));
  int py = static_cast<int>(cy + dy * (0.1 * width / length));
  TexturePoint texel;
  if (!picker->PickTexel(px, py, &texel)) return false;
  AimPointAtPixel(rc, static_cast<double>(texel.column) / mapWidth,
                  static_cast<double>(texel.row) / mapHeight, &view->f1, &view->f2, view->f3,
                  {rc.GetRenderWidth() / 2.0, rc.GetRenderHeight() / 2.0});
  return true;
}
