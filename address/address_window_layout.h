// Where the address window puts its parts: the left column with the sort combo, the quick
// search, the scroll bar and the card list; the right part with the strip buttons, the detail
// pane, the splitter and the history pane; and the row of group tabs across the top. All in
// client coordinates of the window, from its client size and the screen's height.
#pragma once

#include "address/address_list.h"

constexpr int kGroupTabCount = 7;  // "All" and one per address group

struct AddressWindowLayout {
  int right = 0;
  int bottom = 0;
  int leftWidth = 0;  // W, the width of the left column
  CardRect leftColumn{};
  CardRect cardArea{};  // the white panel behind the cards and the scroll bar
  CardRect cardList{};  // where the cards are drawn and hit-tested
  CardRect searchBox{};
  CardRect searchButton{};
  CardRect sortCombo{};  // bottom: the drop-down's bottom
  CardRect groupsButton{};
  CardRect photoButton{};
  CardRect colorButton{};
  CardRect scrollBar{};
  CardRect strip{};  // the coloured strip above the detail pane
  int split = 0;     // y of the splitter bar's top edge
  CardRect detailPane{};
  CardRect splitter{};
  CardRect historyPane{};
};

// W: 220 for a screen up to 480 pixels high, 240 up to 600, else 300.
int AddressLeftColumnWidth(int screenHeight);
// The split that a new size restores: the detail pane takes about two thirds of the right part.
int DefaultAddressSplit(int bottom);
// The layout of a client area (each side at least 300 by 205) with the default split.
AddressWindowLayout ComputeAddressLayout(int right, int bottom, int screenHeight);
// Moves the split: the detail pane, the splitter and the history pane follow.
void SetAddressSplit(AddressWindowLayout* layout, int split);

// The place of tab `tab` when the tabs whose visible flag is set are laid out left to right
// from x = 4 across a client area `right` wide; hidden tabs take no place. The painted
// rectangle reaches y 20, the hit-tested one runs from y 1 to 21. Left -1 for a hidden tab.
CardRect GroupTabPaintRect(const int (&visible)[kGroupTabCount], int tab, int right);
CardRect GroupTabHitRect(const int (&visible)[kGroupTabCount], int tab, int right);
// The visible tab under the point, or -1.
int HitGroupTabAt(const int (&visible)[kGroupTabCount], int right, int x, int y);

// The screen y of the splitter line while it is dragged: the pointer's 16-bit client y (as the
// mouse message carries it; above 30000 it lies above the window and counts as too high) moved
// to the screen by the client area's screen top, kept at least 150 below the window's top edge
// and at least 50 above its bottom edge.
int ClampSplitterDragY(unsigned short pointerY, int clientScreenTop, int windowTop,
                       int windowBottom);
