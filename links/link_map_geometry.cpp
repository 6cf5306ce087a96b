/*
 * Converts between the slots of the link map and window pixels, and works out connector lines and
 * scroll positions. The view's horizontal and vertical values count columns and rows, not pixels;
 * MapColumnX and MapRowY apply them for boxes, hit tests and anchors alike. BringMapSlotIntoView
 * changes the view itself, while the two scroll functions only return the new position for the
 * caller to store.
 */
#include "links/link_map_geometry.h"

#include <algorithm>

namespace {

constexpr int kConnectorDrop = 34;  // (box height + row gap) / 2 - 4 below the anchor
constexpr int kConnectorJog = 10;
constexpr int kConnectorRise = 38;
constexpr int kAnchorAbove = 5;

}  // namespace

int MapColumnX(const MapView& view, int column) {
  return kMapLeft + (column - view.horizontal) * kMapColumnPitch;
}

// With a heading of 30 and vertical at 1, row 3 starts at 40 plus two row pitches; rows scrolled
// past get smaller values.
int MapRowY(const MapView& view, int row) {
  return view.heading + 10 + (row - view.vertical) * kMapRowPitch;
}

MapBox MapBoxAt(const MapView& view, const LinkMapSlot& slot) {
  int x = MapColumnX(view, slot.column);
  int y = MapRowY(view, slot.row);
  return {x, y, x + kMapColumnWidth, y + kMapBoxHeight};
}

// At least 1 even for an empty map, whereas ScrollMapRows stops at 0 when no column has more than
// one entry.
int MapVerticalMax(const LinkMapModel& model) {
  return std::max(model.LargestCount() - 1, 1);
}

LinkMapSlot HitLinkMapBox(const LinkMapModel& model, const MapView& view, int x, int y) {
  // Starting at the first row in view keeps boxes scrolled off the top from being hit.
  for (int row = std::max(view.vertical, 0); MapRowY(view, row) <= view.height; ++row) {
    bool anyInRow = false;
    for (int column = 0; column < kLinkMapColumnCount; ++column) {
      if (row >= static_cast<int>(model.columns[column].entries.size())) continue;
      anyInRow = true;
      MapBox box = MapBoxAt(view, {column, row});
      if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) return {column, row};
    }
    // Columns fill from row 0 without gaps, so a row with no entry means there are none below it.
    if (!anyInRow) break;
  }
  return {};
}

// Takes the anchors of two boxes, whose x is the left edge. Adding the width to the leftmost one
// makes the line run between the edges that face each other.
MapConnector LinkMapConnector(int x1, int y1, int x2, int y2) {
  if (x1 < x2) {
    x1 += kMapColumnWidth;  // leave from the right edge of the source
  } else if (x2 < x1) {
    x2 += kMapColumnWidth;  // arrive at the right edge of the target
  }
  const int ya = y1 + kConnectorDrop;
  const int yb = y2 + kConnectorDrop;
  // The long horizontal run lies 38 pixels from the target's end, on the side facing the source:
  // with ya 100 and yb 300 it runs at 262.
  const int v = ya < yb ? -1 : 1;
  const int hdir = x1 < x2 ? 1 : (x2 < x1 ? -1 : 0);
  int dx = kConnectorJog * hdir;
  int dy = kConnectorRise * v;
  // Edges at 100 and 120 meet this test: the jogs from both sides land on 110, so the line needs a
  // single vertical and no run beside the target.
  if (x1 + 2 * kConnectorJog * hdir == x2) dy = 0;  // adjacent columns: straight across the gap
  MapConnector connector;
  connector.arrow = hdir == -1 ? -1 : 1;
  // In the same column neither x was widened, so the line leaves and returns at the left edges, 10
  // pixels out, and the arrow points right.
  if (hdir == 0) {
    dx = kConnectorJog;
    connector.points = {{x1, ya},           {x1 - dx, ya}, {x1 - dx, yb + dy},
                        {x2 - dx, yb + dy}, {x2 - dx, yb}, {x2, yb}};
  } else {
    connector.points = {{x1, ya},           {x1 + dx, ya}, {x1 + dx, yb + dy},
                        {x2 - dx, yb + dy}, {x2 - dx, yb}, {x2, yb}};
  }
  return connector;
}

MapPoint MapAnchor(const MapView& view, const LinkMapSlot& slot) {
  return {MapColumnX(view, slot.column), MapRowY(view, slot.row) - kAnchorAbove};
}

void BringMapSlotIntoView(const LinkMapModel& model, MapView* view, const LinkMapSlot& slot) {
  // Counts each row whose top lies inside the view, even one cut off at the bottom.
  int rows = 0;
  while (view->heading + 10 + rows * kMapRowPitch < view->height) ++rows;
  if (slot.row < view->vertical || slot.row >= view->vertical + rows) {
    // Centres the slot: with 5 rows in view, row 12 puts row 10 at the top, within the scroll
    // limits.
    view->vertical = std::clamp(slot.row - rows / 2, 0, MapVerticalMax(model));
  }
  int columns = 0;
  while (kMapLeft + columns * kMapColumnPitch < view->width) ++columns;
  // The last counted column is treated as out of view, since it may show only in part.
  if (slot.column < view->horizontal || slot.column >= view->horizontal + columns - 1) {
    view->horizontal = std::clamp(slot.column - columns / 2, 0, kMapLastColumnPosition);
  }
}

int ScrollMapRows(const LinkMapModel& model, const MapView& view, int rows) {
  return std::clamp(view.vertical + rows, 0, std::max(model.LargestCount() - 1, 0));
}

int ScrollMapColumns(const MapView& view, int columns) {
  return std::clamp(view.horizontal + columns, 0, kMapLastColumnPosition);
}

int MapPageRows(const MapView& view) {
  // At least one row, so paging still moves in a very low window.
  return std::max((view.height - view.heading - 5) / kMapRowPitch, 1);
}

int MapPageColumns(const MapView& view) {
  return std::max(view.width / kMapColumnPitch, 1);
}
