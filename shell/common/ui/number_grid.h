// A picker of consecutive numbers drawn as a block of shaded cells in its owner's window, with
// a blue title naming the current choice above it (the to-do priority 1..9). The owner draws
// it in its paint, passes its clicks on and receives WM_COMMAND (number, 0).
#pragma once

#include <windows.h>

#include <string>

class NumberGrid {
 public:
  // Stores the settings, current index 0; the cell bitmap is loaded only to measure it (cells
  // are its width + 2 by its height).
  void InitNumberGrid(HWND owner, const char* title, const char* cellBitmap,
                      const char* secondBitmap, int firstNumber, int count);
  // 0 when the number is already the current one, else 1: it becomes current (any number, also
  // one outside the grid) and with notify 1 the owner gets WM_COMMAND (number, 0). Nothing is
  // redrawn.
  int SelectNumberGridCell(int number, int notify);
  void DrawNumberGrid(HDC dc, const RECT& rect);
  // Asks the owner to repaint the cells in the rectangle and the title above them.
  void InvalidateNumberGrid(const RECT& rect) const;
  // A click (x in the low, y in the high 16 bits): 1 when handled or no cell was hit, -1 when
  // the grid ran out of rows before its last cell, -2 while the current number lies outside.
  int ClickNumberGrid(LPARAM point);

  int current() const { return firstNumber_ + currentIndex_; }
  int cellWidth() const { return cellWidth_; }
  int cellHeight() const { return cellHeight_; }

 private:
  bool CurrentIsInside() const { return currentIndex_ >= 0 && currentIndex_ < count_; }

  HWND owner_ = nullptr;
  std::string title_;
  std::string cellBitmap_;
  std::string secondBitmap_;
  int firstNumber_ = 0;
  int count_ = 0;
  int cellWidth_ = 0;
  int cellHeight_ = 0;
  int currentIndex_ = 0;
  RECT rect_ = {};
};
