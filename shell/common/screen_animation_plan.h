// The figures of the three screen animations, computed here and only drawn by
// ui/screen_animations.cpp: the fold over a hot-button panel, the zoom fan of a section switch
// and the rectangle that grows from the mouse cursor.
#pragma once

#include <vector>

#include "shell/common/button_bar_items.h"

struct AnimPoint {
  int x;
  int y;
  bool operator==(const AnimPoint& other) const { return x == other.x && y == other.y; }
};

// One cycle of the fold: the line A-B, and A-M-B when M lies inside the rectangle.
struct FoldFrame {
  AnimPoint a;
  AnimPoint b;
  AnimPoint m;
  bool bent;
};
constexpr int kFoldFromBottomRight = 1;
// The fold of rect (already shrunk by the caller's 2 pixels) with step speed; mode 1 from the
// bottom-right corner, anything else from the top-left corner.
std::vector<FoldFrame> PlanFold(const BarRect& rect, int mode, int speed);
// The white square that starts the fold.
BarRect FoldStartSquare(const BarRect& rect, int mode);
// The busy-loop count of the next fold: count x 0.25 / seconds + 1, or twice the count when
// the fold took no measurable time.
constexpr int kFoldStartCalibration = 10000;
int NextFoldCalibration(int count, double seconds);

// The zoom fan: the moving edge's positions from the rectangle's top, by steps of 10, 20,
// 30, ... while it lies above the bottom.
std::vector<int> ZoomEdges(int top, int bottom);

// The cursor rectangle: the outlines (spanned by the top-left and bottom-right walkers) drawn
// on the way from the cursor to the target's corners. waitBefore marks the outlines that
// begin a gap of 28 cycles, before which the first pass paces itself.
struct CursorOutline {
  BarRect rect;  // inclusive corners: left/top of one walker, right/bottom of the other
  bool waitBefore;
};
std::vector<CursorOutline> PlanCursorOutlines(AnimPoint cursor, const BarRect& target);
// One walker: the points of a straight line from one point to another, one pixel per step,
// ending at the target (the start itself not included).
std::vector<AnimPoint> WalkLine(AnimPoint from, AnimPoint to);
