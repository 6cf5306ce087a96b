// Where the big icon bar's eleven section pictures stand and what a point hits. The column is
// scrolled by a pixel offset (0 at the start, never positive); L is the line height of the
// caption font plus 15 and every row takes the pitch P = 32 + L.
#pragma once

#include "shell/common/button_bar_items.h"

constexpr int kBigIconCount = 11;
constexpr int kBigIconSize = 32;
constexpr int kBigIconTopMargin = 5;
constexpr int kBigIconFrameMargin = 3;
constexpr int kBigIconCaptionGap = 35;  // from a picture's top to its caption
constexpr int kBigIconCaptionExtra = 15;

struct BigIconBarGeometry {
  int clientRight;
  int clientBottom;
  int offset;
  int lineHeight;  // L: caption font line height + 15

  static int LineHeightFor(int fontLineHeight) { return fontLineHeight + kBigIconCaptionExtra; }
  int Pitch() const { return kBigIconSize + lineHeight; }
  int PictureLeft() const { return clientRight / 2 - kBigIconSize / 2; }
  int PictureTop(int index) const { return offset + kBigIconTopMargin + index * Pitch(); }
  BarRect Caption(int index) const;
  // The picture grown by 3 pixels on every side.
  BarRect Frame(int index) const;
  // The frame's area down to the caption's bottom.
  BarRect PictureHitArea(int index) const;
  // The whole width, from the picture's top to the caption's bottom.
  BarRect RowHitArea(int index) const;
  int PictureAt(int x, int y) const;  // -1 when none
  int RowAt(int x, int y) const;      // -1 when none
  bool UpArrowShown() const { return offset < 0; }
  bool DownArrowShown() const;
};

// The section-switch animation's rectangle and base segment from the MDI client's screen
// rectangle: the fan spans (left - 20, top - 127, right + 20, bottom) and the base runs along
// the top - 36 line from left to right.
struct ZoomFigure {
  BarRect rect;
  int baseLeft;
  int baseY;
  int baseRight;
};
ZoomFigure SectionSwitchZoom(const BarRect& mdiClientOnScreen);
