// The geometry and stepping of the owner-drawn vertical scroll bar (ui/custom_scroll_bar.h):
// two 20-pixel arrows, the track between them and a 24-pixel thumb. Heights are the client
// height of the bar.
#pragma once

#include <vector>

constexpr int kScrollArrowHeight = 20;
constexpr int kScrollThumbHeight = 24;

enum ScrollMouseMode : int {
  kScrollIdle = 0,
  kScrollUpArrow = 1000,
  kScrollDownArrow = 1001,
  kScrollDragging = 1002,
  kScrollPaging = 1003
};
// Paging direction.
constexpr int kPagingNone = -1;
constexpr int kPagingDown = 0;  // toward lower positions
constexpr int kPagingUp = 1;    // toward higher positions

// Repeat timing: the first repeat after 500 ms (at once for a drag), then every 45 ms for the
// arrows and dragging, 60 ms for paging.
constexpr unsigned kScrollFirstDelayMs = 500;
constexpr unsigned kScrollArrowPeriodMs = 45;
constexpr unsigned kScrollPagingPeriodMs = 60;

int ScrollThumbTop(int height, int range, int position);
// The thumb's top while it is dragged: at the cursor, kept between 19 and height - 19.
int DraggedThumbTop(int cursorY, int height);
// The position under the cursor, 0 .. range - 1 (0 for an empty range).
int ScrollPositionAt(int cursorY, int height, int range);
// What a press at y starts: an arrow, the thumb or paging.
ScrollMouseMode ScrollPartAt(int y, int height, int range, int position);

struct ScrollStep {
  int position;
  bool changed;  // the owner is told, else only a repaint
};
// One repeat step of the mode; target is the position under the cursor (paging only).
ScrollStep StepScrollBar(int mode, int position, int range, int target, int direction);

// The track's shading: one vertical line per entry at x (from the shaded edge inward) in grey
// level, levels from first by step up to count lines, only levels below 256.
struct ShadeLine {
  int x;
  int level;
};
// side 0: from the left edge (15 lines); side 1: from the right edge (20 lines).
std::vector<ShadeLine> TrackShading(int width, int side);
// The darker band of paging (up to 30 lines from 190 by 3) along the same edge.
std::vector<ShadeLine> PagingShading(int width, int side);
