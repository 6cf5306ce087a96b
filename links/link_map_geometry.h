// Where the map pane of the Links window draws its boxes and connectors, and how it scrolls: the
// pane's columns are 110 pixels wide at a 130-pixel pitch from x = 10, its rows 62 pixels high
// at a 77-pixel pitch from y = heading height + 10; the scroll positions count columns and rows.
#pragma once

#include <vector>

#include "links/link_map.h"

constexpr int kMapLeft = 10;
constexpr int kMapColumnWidth = 110;
constexpr int kMapColumnPitch = 130;
constexpr int kMapBoxHeight = 62;
constexpr int kMapRowPitch = 77;
constexpr int kMapLastColumnPosition = 4;  // the horizontal scroll range is 0..4

struct MapPoint {
  int x;
  int y;
};

struct MapBox {
  int left;
  int top;
  int right;
  int bottom;
};

// The pane's scroll positions and size.
struct MapView {
  int horizontal = 0;
  int vertical = 0;
  int width = 0;
  int height = 0;
  int heading = 0;  // heading height: the small font's line height + 4
};

int MapColumnX(const MapView& view, int column);
int MapRowY(const MapView& view, int row);
MapBox MapBoxAt(const MapView& view, const LinkMapSlot& slot);
// The largest vertical scroll position: the largest column count - 1, at least 1.
int MapVerticalMax(const LinkMapModel& model);

// The box under (x, y) among the rows shown (from the vertical position down to the first row
// that starts below the pane); invalid when none is.
LinkMapSlot HitLinkMapBox(const LinkMapModel& model, const MapView& view, int x, int y);

// A connector from the anchor (x1, y1) of one box to the anchor (x2, y2) of another (an anchor is
// the box's left edge, 5 pixels above its top): the polyline from its start, and the arrow head
// at its end pointing right (1) or left (-1).
struct MapConnector {
  std::vector<MapPoint> points;
  int arrow = 1;
};
MapConnector LinkMapConnector(int x1, int y1, int x2, int y2);
// The connector's anchor of the box at slot.
MapPoint MapAnchor(const MapView& view, const LinkMapSlot& slot);

// Scrolls so that the entry at slot shows (about in the middle when it did not).
void BringMapSlotIntoView(const LinkMapModel& model, MapView* view, const LinkMapSlot& slot);

// Scrolling by rows and pages: the new positions, clamped to the ranges.
int ScrollMapRows(const LinkMapModel& model, const MapView& view, int rows);
int ScrollMapColumns(const MapView& view, int columns);
// Rows and columns in one page: (height - heading - 5) / 77, width / 130 (at least 1).
int MapPageRows(const MapView& view);
int MapPageColumns(const MapView& view);
