// The arithmetic of the report program's thumbnail bar: items stacked down the bar, the two
// arrow buttons over their right edge, how far the content may scroll and how fast a held
// arrow scrolls.
#pragma once

#include <vector>

#include "report/shell/page_units.h"

struct ListBarLayout {
  std::vector<PageRect> items;  // content pixels: full width, each its picture's height
  int contentHeight = 0;        // all items and the gaps below them
  PageRect upButton;            // client pixels
  PageRect downButton;
};

// Items of the given heights stacked from the top of a bar of the client size, gap pixels
// apart; the buttons are a = arrowWidth × 110 / 100 wide and b = arrowHeight × 110 / 100 high
// (the platform's horizontal scroll-bar arrow), at the right edge, 5 pixels in from the top and
// the bottom.
ListBarLayout LayoutListBar(const std::vector<int>& itemHeights, int gap, int clientWidth,
                            int clientHeight, int arrowWidth, int arrowHeight);

// The item (numbers from 1) whose rectangle holds the content point, or 0.
int ListBarItemAt(const ListBarLayout& layout, int x, int contentY);

// The scroll offset brought within 0 to the content height, as painting stores it.
int ClampScrollForPaint(int offset, int contentHeight);
// A scroll by the distance: at most contentHeight - clientBottom (a negative result is raised
// to 0 by the next paint).
int ScrollByDistance(int offset, int distance, int contentHeight, int clientBottom);
// Which arrows show at an offset.
bool ListBarUpVisible(int offset);
bool ListBarDownVisible(int offset, int clientHeight, int contentHeight);
// The step of a held arrow after count repeats: count² / 100, at least 1.
int RepeatScrollStep(int repeatCount);
