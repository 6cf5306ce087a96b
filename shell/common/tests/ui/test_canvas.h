// A drawing surface for the ui tests of the shell's drawing code.
#pragma once

#include <windows.h>

#include <cstdio>

// A white 32-bit drawing surface whose pixels the test reads directly.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_),
                               nullptr, 0);
    dc_ = CreateCompatibleDC(nullptr);
    old_ = SelectObject(dc_, bitmap_);
    RECT all = {0, 0, width, height};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  HDC dc() const { return dc_; }
  // The pixel as a colour value (red in the low byte).
  COLORREF At(int x, int y) const {
    GdiFlush();
    DWORD p = bits_[y * width_ + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  // Writes the surface as a 32-bit bitmap file (for looking at what a test drew).
  bool SaveAs(const char* path) const {
    GdiFlush();
    DWORD pixelBytes = static_cast<DWORD>(width_ * height_ * 4);
    BITMAPINFOHEADER info = {sizeof info, width_, -height_, 1, 32, BI_RGB, pixelBytes};
    BITMAPFILEHEADER file = {0x4D42, static_cast<DWORD>(sizeof file + sizeof info) + pixelBytes, 0,
                             0, static_cast<DWORD>(sizeof file + sizeof info)};
    FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    bool done = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                std::fwrite(&info, sizeof info, 1, out) == 1 &&
                std::fwrite(bits_, pixelBytes, 1, out) == 1;
    return std::fclose(out) == 0 && done;
  }

 private:
  int width_;
  int height_;
  HBITMAP bitmap_;
  DWORD* bits_ = nullptr;
  HDC dc_;
  HGDIOBJ old_;
};
