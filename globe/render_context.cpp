/*
 * Turns model triangles into rasteriser calls and owns the buffers those calls draw into. A
 * triangle's corners go through the top matrix and are truncated to whole units. If a corner
 * leaves the guard band, the triangle is cut to it, and the integer vertices then go to the flat,
 * textured or pick rasteriser together with the context itself. Resizing comes first, because it
 * allocates the buffers, points the row tables at band 0 and resets the matrix stack. Later
 * SetBand calls only move the row tables over the same storage.
 */
#include "globe/render_context.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "globe/raster_modes.h"
#include "globe/raster_walk.h"
#include "globe/triangle_raster.h"

namespace {

// A transformed vertex before it is cut to whole screen units.
struct ClipVertex {
  // Here u and v are the texture column and row, both 0 for flat triangles. As doubles, corners
  // far outside the 32-bit range survive until they have been clipped.
  double x, y, z, u, v;
};

// The limit of 16383 keeps the edge walk in range: the widest difference is 32766, and 32766 x
// 65536 = 2147352576 still fits in 32 bits. Depth counts too, so a triangle whose z alone is too
// large also takes the DrawClipped path, where ToScreen clamps it.
bool InsideGuardBand(const ClipVertex& c) {
  return std::fabs(c.x) <= kGuardBand && std::fabs(c.y) <= kGuardBand &&
         std::fabs(c.z) <= kGuardBand;
}

// Call this only once x and y are inside the guard band, since converting an out-of-range double
// to int is undefined. Depth is never clipped, so it is clamped here instead.
ScreenVertex ToScreen(const ClipVertex& c) {
  return {static_cast<std::int32_t>(c.x), static_cast<std::int32_t>(c.y),
          static_cast<std::int32_t>(std::clamp(c.z, -double{kGuardBand}, double{kGuardBand}))};
}

TexturePoint ToTexel(const ClipVertex& c) {
  return {static_cast<std::int32_t>(c.u), static_cast<std::int32_t>(c.v)};
}

// Keeps the part of the polygon where coordinate axis (0 x, 1 y) times sign is at most the
// guard band, interpolating every value along the cut edges.
std::vector<ClipVertex> ClipAgainst(const std::vector<ClipVertex>& polygon, int axis, double sign) {
  // Zero or more means inside. With sign 1 an x of 20000 gives 16383 - 20000 = -3617, outside;
  // sign -1 tests the opposite limit.
  auto distance = [&](const ClipVertex& c) { return kGuardBand - sign * (axis == 0 ? c.x : c.y); };
  std::vector<ClipVertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const ClipVertex& a = polygon[i];
    const ClipVertex& b = polygon[(i + 1) % polygon.size()];
    double da = distance(a), db = distance(b);
    if (da >= 0) kept.push_back(a);
    if ((da >= 0) != (db >= 0)) {
      // The two distances lie on different sides of zero, so the divisor cannot be 0. From x = 0
      // to x = 32766 the distances are 16383 and -16383, giving t = 0.5 and a new corner at x =
      // 16383.
      double t = da / (da - db);
      kept.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z),
                      a.u + t * (b.u - a.u), a.v + t * (b.v - a.v)});
    }
  }
  return kept;
}

// Cuts a triangle that reaches beyond the guard band down to it and hands the pieces (a fan
// of the clipped polygon) to draw. Depths beyond the band are held at its edge.
template <typename Draw>
void DrawClipped(const ClipVertex* corners, Draw&& draw) {
  std::vector<ClipVertex> polygon(corners, corners + 3);
  // Four passes, one per side of the square, each working on the result of the one before.
  for (int axis = 0; axis < 2 && !polygon.empty(); ++axis) {
    polygon = ClipAgainst(polygon, axis, 1.0);
    if (!polygon.empty()) polygon = ClipAgainst(polygon, axis, -1.0);
  }
  // Cutting a triangle this way leaves a convex polygon, so a fan from corner 0 covers it and
  // keeps its winding. Five corners give three pieces; an empty polygon draws nothing.
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    ClipVertex piece[3] = {polygon[0], polygon[i], polygon[i + 1]};
    draw(piece);
  }
}

}  // namespace

RenderContext::RenderContext() {
  colorBuffer.InitDib();
  SetColorTest(kTestGreaterEqual);
  SetDepthTest(kTestGreaterEqual);
  LoadMatrix(MakeIdentity());
}

void RenderContext::ResizeRenderContext(int width, int height, int bandRows) {
  // Released, not only emptied: a smaller picture or band gives its memory back.
  std::vector<std::int32_t>().swap(depthBuffer);
  std::vector<std::int32_t>().swap(pickBuffer);
  depthRows.clear();
  pickRows.clear();
  // Zeroed before anything can fail, so an early return leaves an empty band.
  bandRows_ = bandTop_ = bandBottom_ = 0;
  colorBuffer.CreateDib(width, height, 8);
  if (colorBuffer.IsDibEmpty()) return;
  const int rows = bandRows > 0 && bandRows < height ? bandRows : height;
  try {
    // Widened before multiplying, so a large picture cannot overflow int.
    std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(rows);
    depthBuffer.assign(cells, 0);
    pickBuffer.assign(cells, 0);
    depthRows.resize(static_cast<std::size_t>(height));
    pickRows.resize(static_cast<std::size_t>(height));
  } catch (const std::bad_alloc&) {
    // If one allocation fails, everything goes, the picture included, so there is never a picture
    // without depth and pick rows.
    std::vector<std::int32_t>().swap(depthBuffer);
    std::vector<std::int32_t>().swap(pickBuffer);
    depthRows.clear();
    pickRows.clear();
    colorBuffer.FreeDib();
    return;
  }
  bandRows_ = rows;
  // Needs bandRows_ and the sized buffers and row tables, so it comes after all of them.
  SetBand(0);
  LoadMatrix(MakeScale(width, height, 1000));
}

void RenderContext::SetBand(int top) {
  const int height = GetRenderHeight();
  // Rows of the previous band must lose their pointers, because the same cells now serve other
  // rows.
  std::fill(depthRows.begin(), depthRows.end(), nullptr);
  std::fill(pickRows.begin(), pickRows.end(), nullptr);
  bandTop_ = std::clamp(top, 0, height);
  // The last band may be short: with height 480 and 200 band rows, SetBand(400) covers rows 400 to
  // 479, and row 400 uses the start of the buffers.
  bandBottom_ = std::min(bandTop_ + bandRows_, height);
  const std::size_t width = static_cast<std::size_t>(GetRenderWidth());
  for (int y = bandTop_; y < bandBottom_; ++y) {
    std::size_t start = static_cast<std::size_t>(y - bandTop_) * width;
    depthRows[static_cast<std::size_t>(y)] = depthBuffer.data() + start;
    pickRows[static_cast<std::size_t>(y)] = pickBuffer.data() + start;
  }
}

void RenderContext::SetRenderPalette(const Dib& picture) {
  colorBuffer.CopyDibPalette(picture);
}

void RenderContext::ClearColorBuffer(int index, int green, int blue) {
  colorBuffer.FillDib(index, green, blue);
}

void RenderContext::ClearDepthBuffer(std::int32_t value) {
  std::fill(depthBuffer.begin(), depthBuffer.end(), value);
}

void RenderContext::ClearPickBuffer(std::int32_t value) {
  std::fill(pickBuffer.begin(), pickBuffer.end(), value);
}

void RenderContext::LoadMatrix(const Matrix4& m) {
  top = 0;
  matrices[0] = m;
}

int RenderContext::PushMatrix(const Matrix4& m) {
  // Slot 0 holds the base matrix, so 31 pushes fit on top of it. A refused push leaves the stack
  // unchanged.
  if (top >= kMatrixStackDepth - 1) return 1;
  matrices[top + 1] = MultiplyMatrix(m, matrices[top]);
  ++top;
  return 0;
}

int RenderContext::PopMatrix() {
  if (top == 0) return 1;
  --top;
  return 0;
}

void RenderContext::SetColorTest(std::int32_t code) {
  colorTest = code;
  SelectRasterMode();
}

void RenderContext::SetDepthTest(std::int32_t code) {
  depthTest = code;
  SelectRasterMode();
}

void RenderContext::SelectRasterMode() {
  // A pair without a row leaves no mode. Going from GreaterEqual/GreaterEqual to Less/Less passes
  // through such a pair after the first setter; the second setter then finds row 8.
  rasterMode = kNoRasterMode;
  for (int mode = 0; mode < kRasterModeCount; ++mode) {
    if (kRasterModes[mode].colorTest == colorTest && kRasterModes[mode].depthTest == depthTest) {
      rasterMode = mode;
      return;
    }
  }
}

void RenderContext::DrawTriangle(const Vector3* vertices, int index) {
  const Matrix4& m = matrices[top];
  ClipVertex corners[3];
  for (int i = 0; i < 3; ++i) {
    Vector3 p = TransformPoint(m, vertices[i]);
    // Truncation goes toward zero, so -0.5 and 0.5 both become 0. It precedes the guard band test,
    // so clipping starts from whole coordinates.
    corners[i] = {std::trunc(p.x), std::trunc(p.y), std::trunc(p.z), 0, 0};
  }
  auto draw = [&](const ClipVertex* piece) {
    ScreenVertex screen[3] = {ToScreen(piece[0]), ToScreen(piece[1]), ToScreen(piece[2])};
    RasterizeTriangle(*this, screen, static_cast<std::uint8_t>(index & 0xFF));
  };
  if (InsideGuardBand(corners[0]) && InsideGuardBand(corners[1]) && InsideGuardBand(corners[2]))
    draw(corners);
  else
    DrawClipped(corners, draw);
}

void RenderContext::DrawTexturedTriangle(const Vector3* vertices, const TexturePoint* texels,
                                         const Dib& texture) {
  DrawMappedTriangle(vertices, texels, texture, Fill::kTextured);
}

void RenderContext::DrawPickTriangle(const Vector3* vertices, const TexturePoint* texels,
                                     const Dib& texture) {
  DrawMappedTriangle(vertices, texels, texture, Fill::kPick);
}

void RenderContext::DrawPickOnlyTriangle(const Vector3* vertices, const TexturePoint* texels,
                                         const Dib& texture) {
  DrawMappedTriangle(vertices, texels, texture, Fill::kPickOnly);
}

void RenderContext::DrawMappedTriangle(const Vector3* vertices, const TexturePoint* texels,
                                       const Dib& texture, Fill fill) {
  const Matrix4& m = matrices[top];
  ClipVertex corners[3];
  for (int i = 0; i < 3; ++i) {
    Vector3 p = TransformPoint(m, vertices[i]);
    corners[i] = {std::trunc(p.x), std::trunc(p.y), std::trunc(p.z),
                  static_cast<double>(texels[i].column), static_cast<double>(texels[i].row)};
  }
  // Counter-clockwise on the screen (y up) or without area: the front side.
  double turn = (corners[1].x - corners[0].x) * (corners[2].y - corners[0].y) -
                (corners[2].x - corners[0].x) * (corners[1].y - corners[0].y);
  // The corners are whole numbers, so turn, twice the signed area, is whole as well and -0.1
  // separates 0 from -1. Corners (0,0), (10,0), (0,10) give 100 and are drawn; with the last two
  // swapped they give -100 and are dropped.
  if (turn < -0.1) return;
  auto draw = [&](const ClipVertex* piece) {
    ScreenVertex screen[3] = {ToScreen(piece[0]), ToScreen(piece[1]), ToScreen(piece[2])};
    TexturePoint points[3] = {ToTexel(piece[0]), ToTexel(piece[1]), ToTexel(piece[2])};
    if (fill == Fill::kTextured)
      RasterizeTexturedTriangle(*this, screen, points, texture);
    else
      RasterizePickTriangle(*this, screen, points, texture, fill == Fill::kPick);
  };
  if (InsideGuardBand(corners[0]) && InsideGuardBand(corners[1]) && InsideGuardBand(corners[2]))
    draw(corners);
  else
    DrawClipped(corners, draw);
}
