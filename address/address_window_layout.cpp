/*
 * Turns the window's size into rectangles by plain arithmetic and keeps no state.
 * ComputeAddressLayout places the fixed parts first and leaves the panes that depend on the split
 * to SetAddressSplit, which can run again alone for a new split. The tab functions share TabLeft,
 * so painting and hit-testing agree on where a tab starts.
 */
#include "address/address_window_layout.h"

#include <algorithm>

namespace {

constexpr int kTabsLeft = 4;
constexpr int kTabBottom = 20;
constexpr int kStripTop = 23;
constexpr int kPaneTop = 43;
constexpr int kSplitterHeight = 6;
constexpr int kDragTopMargin = 150;
constexpr int kDragBottomMargin = 50;
constexpr unsigned short kAboveWindow = 30000;

CardRect Box(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

// Whole pixels: 800 wide gives 790 / 7 = 112, and the next visible tab starts 113 further right.
int TabWidth(int right) {
  return (right - 10) / kGroupTabCount;
}

// The left edge of a visible tab, or -1.
int TabLeft(const int (&visible)[kGroupTabCount], int tab, int right) {
  if (tab < 0 || tab >= kGroupTabCount || !visible[tab]) return -1;
  int x = kTabsLeft;
  for (int i = 0; i < tab; ++i) {
    if (visible[i]) x += TabWidth(right) + 1;
  }
  return x;
}

}  // namespace

int AddressLeftColumnWidth(int screenHeight) {
  if (screenHeight <= 480) return 220;
  if (screenHeight <= 600) return 240;
  return 300;
}

int DefaultAddressSplit(int bottom) {
  const int top = 0;
  // The cast drops the fraction before 6 is taken off: bottom 600 gives 448.7, so 448 - 6 = 442.
  return static_cast<int>(63 + bottom - (bottom - top) / 2.8) - 6;
}

AddressWindowLayout ComputeAddressLayout(int right, int bottom, int screenHeight) {
  AddressWindowLayout l;
  l.right = right = std::max(right, 300);
  l.bottom = bottom = std::max(bottom, 205);
  const int w = l.leftWidth = AddressLeftColumnWidth(screenHeight);
  l.leftColumn = {2, kStripTop, w, bottom - 2};
  l.cardArea = {5, 73, w - 8, bottom - 7};
  l.cardList = {30, 77, w - 22, bottom - 9};
  l.searchBox = Box(4, 48, w - 40, 21);
  l.searchButton = Box(w - 32, 48, 25, 19);
  l.sortCombo = Box(4, 24, w - 13, 1000);
  l.groupsButton = Box(right - 220, 24, 97, 18);
  l.photoButton = Box(right - 123, 24, 63, 18);
  l.colorButton = Box(right - 60, 24, 59, 18);
  l.scrollBar = Box(5, 73, 21, bottom - 80);
  l.strip = {w + 1, kStripTop, right - 1, kPaneTop};
  // Must come last, since it reads right, bottom and leftWidth from the layout. At the least
  // height of 205 the split is 188, which leaves the history pane 3 pixels.
  SetAddressSplit(&l, DefaultAddressSplit(bottom));
  return l;
}

void SetAddressSplit(AddressWindowLayout* l, int split) {
  const int w = l->leftWidth;
  l->split = split;
  l->detailPane = Box(w + 1, kPaneTop, l->right - w - 2, split - kPaneTop);
  l->splitter = {w + 1, split, l->right - 20, split + kSplitterHeight};
  l->historyPane = Box(w + 1, split + kSplitterHeight, l->right - w - 2, l->bottom - split - 14);
}

CardRect GroupTabPaintRect(const int (&visible)[kGroupTabCount], int tab, int right) {
  int x = TabLeft(visible, tab, right);
  if (x < 0) return {-1, -1, -1, -1};
  return {x, 0, x + TabWidth(right) + 1, kTabBottom};
}

CardRect GroupTabHitRect(const int (&visible)[kGroupTabCount], int tab, int right) {
  int x = TabLeft(visible, tab, right);
  if (x < 0) return {-1, -1, -1, -1};
  // One pixel narrower than painted: 800 wide with both tabs visible, tab 0 is hit at x 4 to 115,
  // tab 1 from 117, and x 116 hits none.
  return {x, 1, x + TabWidth(right), kTabBottom + 1};
}

int HitGroupTabAt(const int (&visible)[kGroupTabCount], int right, int x, int y) {
  for (int tab = 0; tab < kGroupTabCount; ++tab) {
    CardRect r = GroupTabHitRect(visible, tab, right);
    if (r.left >= 0 && x >= r.left && x < r.right && y >= r.top && y < r.bottom) return tab;
  }
  return -1;
}

int ClampSplitterDragY(unsigned short pointerY, int clientScreenTop, int windowTop,
                       int windowBottom) {
  const int highest = windowTop + kDragTopMargin;
  const int lowest = windowBottom - kDragBottomMargin;
  if (pointerY > kAboveWindow) return highest;
  int y = clientScreenTop + static_cast<short>(pointerY);
  // The upper limit is applied last, so it wins in a window lower than 200 pixels, where the two
  // limits cross.
  return std::max(highest, std::min(y, lowest));
}
