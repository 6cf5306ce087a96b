/*
 * Computes where the thumb sits, what a press hits, how a repeat step moves the position and which
 * grey lines shade the track. Nothing is kept between calls: the caller passes mode, position and
 * target in each time.
 */
#include "shell/common/scroll_bar_geometry.h"

#include <algorithm>

namespace {

constexpr int kThumbFirstTop = 19;

std::vector<ShadeLine> Shading(int width, int side, int first, int step, int count) {
  std::vector<ShadeLine> lines;
  for (int i = 0; i < count; ++i) {
    int level = first + i * step;
    if (level > 255) break;
    lines.push_back({side == 0 ? i : width - 1 - i, level});
  }
  return lines;
}

}  // namespace

int ScrollThumbTop(int height, int range, int position) {
  int top = kThumbFirstTop;
  // A range of 1 would divide by zero below, so the thumb then stays at the top.
  if (range > 1) {
    top = static_cast<int>(kThumbFirstTop +
                           static_cast<double>(position) * (height - 60) / (range - 1));
  }
  // Keeps the thumb off the lower arrow: at height 200 the last position gives 159, which becomes
  // 157.
  if (height - kScrollArrowHeight <= top + kScrollThumbHeight) top = height - 43;
  return top;
}

int DraggedThumbTop(int cursorY, int height) {
  int top = cursorY;
  if (top + kScrollThumbHeight > height - kThumbFirstTop)
    top = height - kThumbFirstTop - kScrollThumbHeight;
  // The upper limit is applied last, so it wins when the bar is too short for both.
  return std::max(top, kThumbFirstTop);
}

int ScrollPositionAt(int cursorY, int height, int range) {
  int y = cursorY - kScrollArrowHeight;
  if (y < kScrollArrowHeight) y = 0;
  if (y > height - kScrollArrowHeight) y = height - kScrollArrowHeight;
  int track = height - 2 * kScrollArrowHeight;
  // Height 200, range 10 and cursor 100 give 80 * 10 / 160 = 5. A height of 40 leaves no track to
  // divide by.
  int position = track == 0 ? 0 : static_cast<int>(static_cast<double>(y) * range / track);
  return std::max(0, std::min(position, range - 1));
}

ScrollMouseMode ScrollPartAt(int y, int height, int range, int position) {
  // The arrows are tested first, so they win where a short bar lets the thumb overlap them.
  if (y < kScrollArrowHeight) return kScrollUpArrow;
  if (y >= height - kScrollArrowHeight) return kScrollDownArrow;
  int thumb = ScrollThumbTop(height, range, position);
  if (y >= thumb && y < thumb + kScrollThumbHeight) return kScrollDragging;
  return kScrollPaging;
}

ScrollStep StepScrollBar(int mode, int position, int range, int target, int direction) {
  switch (mode) {
    case kScrollUpArrow:
      if (position > 0) return {position - 1, true};
      return {position, false};
    case kScrollDownArrow:
      if (position < range - 1) return {position + 1, true};
      return {position, false};
    case kScrollPaging: {
      int next = position;
      // Paging moves two positions at a time but stops at the target: from 3 toward 4 it gives 4,
      // and then reports no change.
      if (direction == kPagingUp && next < target) next = std::min(next + 2, target);
      if (direction == kPagingDown && next > target) next = std::max(next - 2, target);
      next = std::max(0, std::min(next, range));
      return {next, next != position};
    }
    default:
      return {position, false};
  }
}

std::vector<ShadeLine> TrackShading(int width, int side) {
  // The right side gets 18 lines of its 20, since the next level, 257, is past 255.
  return Shading(width, side, 221, 2, side == 0 ? 15 : 20);
}

std::vector<ShadeLine> PagingShading(int width, int side) {
  // The level limit ends this band after 22 lines, at 253.
  return Shading(width, side, 190, 3, 30);
}
