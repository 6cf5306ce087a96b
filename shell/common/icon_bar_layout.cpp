/*
 * Works out where the icon bar's items lie, which one a point hits, how the background is shaded
 * and when a tooltip comes and goes. Everything is computed from the arguments and the object's
 * own fields, and the caller does the drawing and acts on the results.
 */
#include "shell/common/icon_bar_layout.h"

#include <algorithm>

BarRect IconBarGeometry::PressArea(int index) const {
  // Item 2 starts at 5 + 2 * 60 = 125.
  int left = CellLeft(index);
  return {left, 4, left + itemWidth, clientBottom - 3};
}

BarRect IconBarGeometry::ReleaseArea(int index) const {
  int left = CellLeft(index);
  return {left, 0, left + itemWidth, clientBottom};
}

BarRect IconBarGeometry::FrameRect(int index) const {
  int left = CellLeft(index);
  return {left, 4, left + itemWidth - 1, clientBottom - 4};
}

BarRect IconBarGeometry::ItemRect(int index) const {
  int left = CellLeft(index);
  return {left, 0, left + itemWidth, clientBottom};
}

int IconBarGeometry::FrameAt(int x, int y, int count) const {
  for (int i = 0; i < count; ++i) {
    if (FrameRect(i).Contains(x, y)) return i;
  }
  return -1;
}

int IconBarGeometry::PressAt(int x, int y, int count) const {
  for (int i = 0; i < count; ++i) {
    if (PressArea(i).Contains(x, y)) return i;
  }
  return -1;
}

std::vector<BarBand> ComputeBarBands(ColorValue face, ColorValue highlight, int top, int bottom) {
  // The bands are meant to be painted in order, each over this full fill. An empty height yields
  // the fill alone.
  std::vector<BarBand> bands{{top, bottom, face}};
  int height = bottom - top;
  if (height <= 0) return bands;
  const int faceRgb[3] = {RedOf(face), GreenOf(face), BlueOf(face)};
  const int lightRgb[3] = {RedOf(highlight), GreenOf(highlight), BlueOf(highlight)};
  double start[3], end[3];
  int smallest = 256;
  for (int c = 0; c < 3; ++c) {
    start[c] = std::max(faceRgb[c] - 50, 0);
    end[c] = std::min(lightRgb[c] + 20, 255);
    smallest = std::min(smallest, static_cast<int>(end[c] - start[c]));
  }
  // The channel with the least room sets the number of steps. Face 192 and highlight 255 in all
  // channels run from 142 to 255, which makes 114 steps.
  int steps = std::max(smallest, 0) + 1;
  double bandHeight = static_cast<double>(height) / steps;
  int positions = 0;
  // Counts the bands with the same walk as the loop below, so that the colour step fits their
  // number.
  for (double y = bottom; y >= top; y -= bandHeight) ++positions;
  double step = static_cast<double>(steps) / (1 + positions);
  auto color = [&] {
    return MakeColor(static_cast<int>(start[0]), static_cast<int>(start[1]),
                     static_cast<int>(start[2]));
  };
  double y = bottom;
  while (y >= top) {
    bands.push_back({static_cast<int>(y), static_cast<int>(y + bandHeight), color()});
    bool reached = false;
    for (int c = 0; c < 3; ++c) {
      start[c] += step;
      reached = reached || start[c] >= end[c];
    }
    // One channel at its end stops the shading; the rest, up to the top, becomes a single last
    // band.
    if (reached) break;
    y -= bandHeight;
  }
  for (int c = 0; c < 3; ++c) {
    if (start[c] > end[c] || start[c] < 0) start[c] = 255;
  }
  bands.push_back({top, static_cast<int>(y), color()});
  return bands;
}

TooltipClock::Action TooltipClock::Tick(bool cursorStill, bool itemHovered) {
  Action action = kNone;
  if (!shown && cursorStill && itemHovered) {
    shown = true;
    counter = 0;
    action = kShow;
  } else if (shown && counter == kIconBarTipTicks) {
    action = kHide;
  }
  // The showing tick leaves the counter at 1, so it reads 6 at the sixth tick after and the tip is
  // hidden. Since shown stays set until Reset, no new tip comes up, but kHide is returned again
  // every six ticks.
  if (counter == kIconBarTipTicks) counter = 0;
  ++counter;
  return action;
}
