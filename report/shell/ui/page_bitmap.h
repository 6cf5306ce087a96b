// A page drawn into a 32-bit bitmap through the GDI canvas: what the tests and the pictures of
// whole pages look at.
#pragma once

#include <windows.h>

#include <cstdint>

#include "report/shell/page_model.h"

class PageBitmap {
 public:
  // A bitmap of the size filled with the background colour.
  PageBitmap(int width, int height, COLORREF background);
  ~PageBitmap();
  PageBitmap(const PageBitmap&) = delete;
  PageBitmap& operator=(const PageBitmap&) = delete;

  // Draws the page (its rectangle in page units) into the device rectangle, as the screen shows
  // it (white, with its outline) or as it is printed.
  void DrawPage(CPage& page, const PageRect& pageRect, const RECT& device, bool printing);
  HDC dc() const { return dc_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  COLORREF At(int x, int y) const;
  // Writes the bitmap as a 24-bit bitmap file; false when it cannot be written.
  bool SaveAs(const char* path) const;

 private:
  int width_;
  int height_;
  HBITMAP bitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ old_ = nullptr;
};
