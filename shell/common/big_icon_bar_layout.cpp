/*
 * Works out rectangles and hit tests from the client size, scroll offset and line height. Each
 * rectangle starts from PictureTop, so a change of offset moves pictures, captions and hit areas
 * together.
 */
#include "shell/common/big_icon_bar_layout.h"

BarRect BigIconBarGeometry::Caption(int index) const {
  int top = PictureTop(index) + kBigIconCaptionGap;
  return {0, top, clientRight, top + lineHeight};
}

BarRect BigIconBarGeometry::Frame(int index) const {
  int x = PictureLeft(), y = PictureTop(index);
  return {x - kBigIconFrameMargin, y - kBigIconFrameMargin, x + kBigIconSize + kBigIconFrameMargin,
          y + kBigIconSize + kBigIconFrameMargin};
}

BarRect BigIconBarGeometry::PictureHitArea(int index) const {
  BarRect area = Frame(index);
  area.bottom = PictureTop(index) + kBigIconCaptionGap + lineHeight;
  return area;
}

BarRect BigIconBarGeometry::RowHitArea(int index) const {
  int y = PictureTop(index);
  return {0, y, clientRight, y + kBigIconSize + lineHeight};
}

// Neighbouring hit areas overlap by 6 pixels and the lower index wins. With lineHeight 30 and
// picture 0 at y = 5, its area is 2 to 70 and the next one starts at 64, so y = 66 gives 0.
int BigIconBarGeometry::PictureAt(int x, int y) const {
  for (int i = 0; i < kBigIconCount; ++i) {
    if (PictureHitArea(i).Contains(x, y)) return i;
  }
  return -1;
}

int BigIconBarGeometry::RowAt(int x, int y) const {
  for (int i = 0; i < kBigIconCount; ++i) {
    if (RowHitArea(i).Contains(x, y)) return i;
  }
  return -1;
}

// With lineHeight 30 and offset 0 the limit is 5 + 11 * 62 - 10 = 677: a clientBottom of 676 shows
// the arrow, 677 does not.
bool BigIconBarGeometry::DownArrowShown() const {
  return clientBottom < offset + kBigIconTopMargin + kBigIconCount * Pitch() - 10;
}

ZoomFigure SectionSwitchZoom(const BarRect& r) {
  return {{r.left - 20, r.top - 127, r.right + 20, r.bottom}, r.left, r.top - 36, r.right};
}
