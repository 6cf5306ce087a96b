/*
 * Works out animation frames as points and rectangles, keeping nothing between calls. The fold is
 * walked from the bottom-right corner and mirrored for the other one. The cursor outlines come
 * from straight walks to the target's corners, sampled at widening gaps.
 */
#include "shell/common/screen_animation_plan.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kTallPanel = 300;
constexpr int kFoldSquare = 20;

// The fold from the bottom-right corner; the top-left fold is its mirror image.
std::vector<FoldFrame> PlanFoldFromBottomRight(const BarRect& r, int speed) {
  bool tall = r.bottom - r.top > kTallPanel;
  int s = speed + (tall ? 2 : 0);
  // A step of 0 or less would never carry the points past the far edges, and the loop would not
  // end.
  if (s <= 0) s = 1;
  AnimPoint a = {r.right, r.bottom}, b = a;
  AnimPoint m = {r.right - kFoldSquare, r.bottom + (tall ? 90 : 60)};
  std::vector<FoldFrame> frames;
  for (;;) {
    bool inside = m.y > r.top && m.y < r.bottom && m.x > r.left && m.x < r.right;
    frames.push_back({a, b, m, inside});
    // A climbs the right edge, then runs left along the top; B runs left along the bottom, then up
    // the left edge. The first to pass the far corner ends the fold, before that frame is stored.
    if (a.y - s >= r.top) {
      a.y -= s;
    } else {
      a.x -= s;
      if (a.x < r.left) break;
    }
    if (b.x - s >= r.left) {
      b.x -= s;
    } else {
      b.y -= s;
      if (b.y < r.top) break;
    }
    if (m.x - s > r.left) m.x -= s;
    if (m.y - s > r.top) {
      m.y -= s;
    } else {
      // At the top M jumps 100 up, which for steps under 100 puts it outside, so later frames have
      // only the straight line.
      m.y -= 100;
    }
  }
  return frames;
}

AnimPoint Mirror(const BarRect& r, AnimPoint p) {
  return {r.left + r.right - p.x, r.top + r.bottom - p.y};
}

}  // namespace

std::vector<FoldFrame> PlanFold(const BarRect& rect, int mode, int speed) {
  std::vector<FoldFrame> frames = PlanFoldFromBottomRight(rect, speed);
  if (mode == kFoldFromBottomRight) return frames;
  // Turning the points half round the centre keeps M inside or outside, so bent stays valid.
  for (FoldFrame& f : frames) {
    f.a = Mirror(rect, f.a);
    f.b = Mirror(rect, f.b);
    f.m = Mirror(rect, f.m);
  }
  return frames;
}

BarRect FoldStartSquare(const BarRect& r, int mode) {
  if (mode == kFoldFromBottomRight)
    return {r.right - kFoldSquare, r.bottom - kFoldSquare, r.right + 1, r.bottom + 1};
  return {r.left - 1, r.top - 1, r.left + 15, r.top + 16};
}

int NextFoldCalibration(int count, double seconds) {
  if (seconds <= 0) return count * 2;
  // Aims at a quarter of a second: 10000 counts in 0.5 s give 5001.
  return static_cast<int>(count * 0.25 / seconds) + 1;
}

std::vector<int> ZoomEdges(int top, int bottom) {
  std::vector<int> edges;
  // From 0 to 100 the edges are 0, 10, 30 and 60.
  for (int edge = top, step = 10; edge < bottom; edge += step, step += 10) edges.push_back(edge);
  return edges;
}

// Bresenham's line: a pass may step in x, in y or both, so there are as many points as the longer
// distance has pixels. From (0,0) to (2,1) it gives (1,1) and (2,1).
std::vector<AnimPoint> WalkLine(AnimPoint from, AnimPoint to) {
  std::vector<AnimPoint> points;
  int dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
  int dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  AnimPoint p = from;
  while (!(p == to)) {
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.x += sx;
    }
    if (twice <= dx) {
      error += dx;
      p.y += sy;
    }
    points.push_back(p);
  }
  return points;
}

std::vector<CursorOutline> PlanCursorOutlines(AnimPoint cursor, const BarRect& target) {
  std::vector<AnimPoint> topLeft = WalkLine(cursor, {target.left, target.top});
  std::vector<AnimPoint> bottomRight = WalkLine(cursor, {target.right, target.bottom});
  // The other two corners walk too; the walk ends when the longest of the four has arrived.
  std::size_t cycles = std::max({topLeft.size(), bottomRight.size(),
                                 WalkLine(cursor, {target.right, target.top}).size(),
                                 WalkLine(cursor, {target.left, target.bottom}).size()});
  auto at = [&cursor](const std::vector<AnimPoint>& walk, std::size_t cycle) {
    if (cycle == 0 || walk.empty()) return cycle == 0 ? cursor : walk.back();
    // A walk leaves out its start, so cycle n is entry n - 1; a walker that has arrived stays at
    // its last point.
    return walk[std::min(cycle, walk.size()) - 1];
  };
  std::vector<CursorOutline> outlines;
  std::size_t next = 0;
  int gap = 2;
  bool longGapNext = true;  // after the gap of 12, gaps alternate 28 and 12
  for (std::size_t cycle = 0; cycle < cycles; ++cycle) {
    if (cycle != next) continue;
    int thisGap = gap;
    // Gaps grow from 2 to 12, giving cycles 0, 2, 5, 9 and so on to 77; then 28 and 12 alternate,
    // giving 105 and 117.
    if (gap > 12) {
      thisGap = longGapNext ? 28 : 12;
      longGapNext = !longGapNext;
    } else {
      ++gap;
    }
    AnimPoint tl = at(topLeft, cycle), br = at(bottomRight, cycle);
    outlines.push_back({{tl.x, tl.y, br.x, br.y}, thisGap == 28});
    next = cycle + static_cast<std::size_t>(thisGap);
  }
  return outlines;
}
