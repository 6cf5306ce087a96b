// Where the cells of a number grid stand (the same walk for drawing and for clicks) and what
// its title says. The grid is drawn by its owner (ui/number_grid.h).
#pragma once

#include <string>
#include <vector>

struct GridCell {
  int left;
  int top;
};

// Rows go down from top by cellHeight while a row's top is less than bottom - cellHeight;
// cells go right from left by cellWidth while a cell's left is less than right - cellWidth.
// At most count cells; fewer when the rectangle runs out of rows first.
std::vector<GridCell> LayOutNumberGrid(int left, int top, int right, int bottom, int cellWidth,
                                       int cellHeight, int count);

// What a click at (x, y) hits: the cell index, or kGridAllCellsPassed (every cell was walked
// and none holds the point), or kGridOutOfRows (the rows ran out first).
constexpr int kGridAllCellsPassed = -100;
constexpr int kGridOutOfRows = -101;
int NumberGridCellAt(const std::vector<GridCell>& cells, int cellWidth, int cellHeight, int count,
                     int x, int y);

// "title 7" while the current index is inside the grid, else the title and four blanks (which
// wipe out a number drawn before).
std::string NumberGridTitle(const std::string& title, int firstNumber, int currentIndex, int count);
