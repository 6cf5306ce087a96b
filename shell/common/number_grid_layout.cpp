/*
 * Lays out the cells of a grid row by row and finds the cell under a point from that same list, so
 * drawing and clicking agree as long as both use the same sizes.
 */
#include "shell/common/number_grid_layout.h"

std::vector<GridCell> LayOutNumberGrid(int left, int top, int right, int bottom, int cellWidth,
                                       int cellHeight, int count) {
  std::vector<GridCell> cells;
  // A step of zero would keep the loops below from ending.
  if (cellWidth <= 0 || cellHeight <= 0) return cells;
  for (int y = top; y < bottom - cellHeight; y += cellHeight) {
    // The comparison is strict: a width of 100 with cells of 20 holds four, at 0, 20, 40 and 60.
    for (int x = left; x < right - cellWidth; x += cellWidth) {
      if (static_cast<int>(cells.size()) >= count) return cells;
      cells.push_back({x, y});
    }
  }
  return cells;
}

int NumberGridCellAt(const std::vector<GridCell>& cells, int cellWidth, int cellHeight, int count,
                     int x, int y) {
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const GridCell& c = cells[i];
    if (x >= c.left && x < c.left + cellWidth && y >= c.top && y < c.top + cellHeight) return i;
  }
  // Fewer cells than count means that the layout ran out of room.
  return static_cast<int>(cells.size()) >= count ? kGridAllCellsPassed : kGridOutOfRows;
}

std::string NumberGridTitle(const std::string& title, int firstNumber, int currentIndex,
                            int count) {
  if (currentIndex >= 0 && currentIndex < count)
    return title + " " + std::to_string(firstNumber + currentIndex);
  return title + "    ";
}
