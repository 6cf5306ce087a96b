// The triangle walk shared by the flat, textured and pick rasterisers: vertices sorted by row,
// edges walked row by row in 16.16 fixed point (x, depth and the texture column and row),
// each row handed to a span routine. Every edge starts at its vertex's value x 65536 + 32768;
// a row's columns are the edges' x shifted right by 16 (toward minus infinity). Coordinates
// reach the walk within +-kGuardBand, so every difference x 65536 fits in 32 bits.
#pragma once

#include <cstdint>
#include <utility>

constexpr std::int32_t kGuardBand = 16383;

struct WalkVertex {
  std::int32_t x, y, z, u, v;
};

// One row of a triangle: the left and right column, and the 16.16 depth, texture column and
// texture row at both ends.
struct SpanEnds {
  std::int32_t y, left, right;
  std::int32_t leftZ, rightZ, leftU, leftV, rightU, rightV;
};

namespace raster_walk {

constexpr std::int32_t kOne = 65536;
constexpr std::int32_t kHalf = 32768;

struct Edge {
  // 64-bit accumulators: the step after an edge's last row may leave the 32-bit range.
  std::int64_t x, z, u, v;
  std::int32_t dx, dz, du, dv;

  void Start(const WalkVertex& at) {
    x = std::int64_t{at.x} * kOne + kHalf;
    z = std::int64_t{at.z} * kOne + kHalf;
    u = std::int64_t{at.u} * kOne + kHalf;
    v = std::int64_t{at.v} * kOne + kHalf;
  }
  void Slopes(const WalkVertex& from, const WalkVertex& to) {
    std::int32_t rows = to.y - from.y;
    dx = (to.x - from.x) * kOne / rows;
    dz = (to.z - from.z) * kOne / rows;
    du = (to.u - from.u) * kOne / rows;
    dv = (to.v - from.v) * kOne / rows;
  }
  void Step() {
    x += dx;
    z += dz;
    u += du;
    v += dv;
  }
};

}  // namespace raster_walk

// Walks the triangle and calls span(const SpanEnds&) for each row top <= y < bottom. A row's
// span is the same whichever rows are asked: the edges are walked from the first vertex on.
template <typename Span>
void WalkTriangle(const WalkVertex* vertices, std::int32_t top, std::int32_t bottom, Span&& span) {
  using raster_walk::Edge;
  WalkVertex v[3] = {vertices[0], vertices[1], vertices[2]};
  for (int i = 0; i < 2; ++i) {
    int least = i;
    for (int j = i + 1; j < 3; ++j) {
      if (v[j].y < v[least].y || (v[j].y == v[least].y && v[j].x < v[least].x)) least = j;
    }
    std::swap(v[i], v[least]);
  }
  const WalkVertex &p = v[0], &q = v[1], &r = v[2];
  if (p.y == r.y || r.y < top || p.y >= bottom) return;

  Edge longEdge{}, shortEdge{};
  longEdge.Slopes(p, r);
  longEdge.Start(p);
  bool shortIsRight;
  if (q.y != p.y) {
    shortEdge.Slopes(p, q);
    shortEdge.Start(p);
    shortIsRight = shortEdge.dx >= longEdge.dx;
  } else {
    shortEdge.Start(q);
    shortIsRight = true;
  }

  auto walk = [&](std::int32_t from, std::int32_t to) {
    const Edge& left = shortIsRight ? longEdge : shortEdge;
    const Edge& right = shortIsRight ? shortEdge : longEdge;
    for (std::int32_t y = from; y <= to; ++y) {
      if (y >= top && y < bottom) {
        span(SpanEnds{y, static_cast<std::int32_t>(left.x >> 16),
                      static_cast<std::int32_t>(right.x >> 16), static_cast<std::int32_t>(left.z),
                      static_cast<std::int32_t>(right.z), static_cast<std::int32_t>(left.u),
                      static_cast<std::int32_t>(left.v), static_cast<std::int32_t>(right.u),
                      static_cast<std::int32_t>(right.v)});
      }
      longEdge.Step();
      shortEdge.Step();
    }
  };
  if (q.y != p.y) walk(p.y, q.y - 1);
  if (q.y != r.y) shortEdge.Slopes(q, r);  // the accumulators carry on from the first part
  walk(q.y, r.y);
}
