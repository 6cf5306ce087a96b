/*
 * Computes the thumbnail bar's geometry and scrolling from plain numbers, with no state of its
 * own. Items lie in content pixels and the buttons in client pixels, so a caller adds the scroll
 * offset to a client y before asking ListBarItemAt.
 */
#include "report/shell/list_bar_layout.h"

#include <algorithm>

ListBarLayout LayoutListBar(const std::vector<int>& itemHeights, int gap, int clientWidth,
                            int clientHeight, int arrowWidth, int arrowHeight) {
  ListBarLayout layout;
  int top = 0;
  for (int height : itemHeights) {
    layout.items.push_back({0, top, clientWidth, top + height});
    // Heights 100 and 50 with gap 10 give tops 0 and 110 and a content height of 170.
    top += height + gap;
  }
  layout.contentHeight = top;
  int a = arrowWidth * 110 / 100;
  int b = arrowHeight * 110 / 100;
  layout.upButton = {clientWidth - a, 5, clientWidth, b + 5};
  layout.downButton = {clientWidth - a, clientHeight - b - 5, clientWidth, clientHeight - 5};
  return layout;
}

int ListBarItemAt(const ListBarLayout& layout, int x, int contentY) {
  for (std::size_t i = 0; i < layout.items.size(); ++i) {
    const PageRect& r = layout.items[i];
    // Right and bottom edges are outside, and a point in a gap matches no item.
    if (x >= r.left && x < r.right && contentY >= r.top && contentY < r.bottom) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

int ClampScrollForPaint(int offset, int contentHeight) {
  return std::clamp(offset, 0, std::max(contentHeight, 0));
}

int ScrollByDistance(int offset, int distance, int contentHeight, int clientBottom) {
  return std::min(offset + distance, contentHeight - clientBottom);
}

bool ListBarUpVisible(int offset) {
  return offset > 0;
}

bool ListBarDownVisible(int offset, int clientHeight, int contentHeight) {
  return offset + clientHeight < contentHeight;
}

int RepeatScrollStep(int repeatCount) {
  // Integer division: 25 repeats give 625 / 100 = 6, and up to 14 repeats give 1.
  return std::max(repeatCount * repeatCount / 100, 1);
}
