// The icon bar's geometry, its shaded background and the timing of its tooltips, apart from
// Win32. Item i's cell begins at 5 + i x W (W = 60, the item width).
#pragma once

#include <vector>

#include "shell/common/button_bar_items.h"
#include "shell/common/color_math.h"

constexpr int kIconBarMaxItems = 50;
constexpr int kIconBarItemWidth = 60;
constexpr int kIconBarFirstLeft = 5;
constexpr int kIconBarHeight = 51;
constexpr int kIconBarHoverTimerId = 1001;
constexpr int kIconBarHoverMs = 300;
constexpr int kIconBarTipTicks = 6;  // a tooltip goes at the sixth tick after it came up

struct IconBarGeometry {
  int clientRight;
  int clientBottom;
  int itemWidth = kIconBarItemWidth;

  int CellLeft(int index) const { return kIconBarFirstLeft + index * itemWidth; }
  BarRect PressArea(int index) const;
  BarRect ReleaseArea(int index) const;
  // The hover and pressed frame.
  BarRect FrameRect(int index) const;
  // What GetItemRect answers: the cell over the whole client height.
  BarRect ItemRect(int index) const;
  // The item of count whose frame (press area) holds the point; -1 when none.
  int FrameAt(int x, int y, int count) const;
  int PressAt(int x, int y, int count) const;
};

// One band of the background: rows top..bottom (exclusive) in one colour.
struct BarBand {
  int top;
  int bottom;
  ColorValue color;
};
// The background's bands over the rows top..bottom, shaded from face - 50 at the bottom up
// towards highlight + 20, after a fill with the face colour (the first band).
std::vector<BarBand> ComputeBarBands(ColorValue face, ColorValue highlight, int top, int bottom);

// The hover period's tooltip clock, run at every tick of the hover timer while the cursor is
// over the bar: a tooltip comes up once the cursor rested on a button for a tick, goes at the
// sixth tick after, and is not shown again in the same hover.
struct TooltipClock {
  enum Action { kNone, kShow, kHide };
  bool shown = false;  // a tooltip was shown in this hover
  int counter = 0;

  Action Tick(bool cursorStill, bool itemHovered);
  void Reset() { *this = TooltipClock{}; }
};
