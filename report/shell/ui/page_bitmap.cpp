/*
 * Gives GDI drawing a memory bitmap whose pixels can be read back and saved. The constructor
 * selects a 32-bit section into its own device context, DrawPage draws there through GdiCanvas,
 * and At and SaveAs read the same memory through bits_. Because GDI may queue its drawing, it has
 * to be flushed before that memory is read.
 */
#include "report/shell/ui/page_bitmap.h"

#include <cstdio>
#include <vector>

#include "report/shell/ui/gdi_canvas.h"

PageBitmap::PageBitmap(int width, int height, COLORREF background)
    : width_(width), height_(height) {
  BITMAPINFO info = {};
  // The negative height puts the top row first in memory, so pixel (x, y) is at y * width + x.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_),
                             nullptr, 0);
  dc_ = CreateCompatibleDC(nullptr);
  old_ = SelectObject(dc_, bitmap_);
  HBRUSH brush = CreateSolidBrush(background);
  RECT all = {0, 0, width, height};
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
}

PageBitmap::~PageBitmap() {
  // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
  // first.
  SelectObject(dc_, old_);
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

void PageBitmap::DrawPage(CPage& page, const PageRect& pageRect, const RECT& device,
                          bool printing) {
  // The page mapping lasts for this drawing only; later users of dc() get their earlier mapping
  // back.
  int saved = SaveDC(dc_);
  SetPageMapping(dc_, pageRect, device);
  GdiCanvas canvas(dc_, printing);
  page.Draw(canvas, pageRect.left, pageRect.top, pageRect.right, pageRect.bottom);
  RestoreDC(dc_, saved);
  GdiFlush();
}

COLORREF PageBitmap::At(int x, int y) const {
  if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  std::uint32_t pixel = bits_[static_cast<std::size_t>(y) * width_ + x];
  // The pixel has red in the high byte of its lower three, while a COLORREF has it in the lowest.
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

bool PageBitmap::SaveAs(const char* path) const {
  if (!bits_) return false;
  GdiFlush();
  // File rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes, rounded up to
  // 16.
  std::size_t rowBytes = (static_cast<std::size_t>(width_) * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> rows(rowBytes * height_);
  for (int y = 0; y < height_; ++y) {
    // The file keeps its bottom row first, so row 0 of the bitmap goes to the last row of the
    // buffer.
    std::uint8_t* out = &rows[(static_cast<std::size_t>(height_) - 1 - y) * rowBytes];
    for (int x = 0; x < width_; ++x) {
      std::uint32_t pixel = bits_[static_cast<std::size_t>(y) * width_ + x];
      out[x * 3] = static_cast<std::uint8_t>(pixel);
      out[x * 3 + 1] = static_cast<std::uint8_t>(pixel >> 8);
      out[x * 3 + 2] = static_cast<std::uint8_t>(pixel >> 16);
    }
  }
  BITMAPINFOHEADER info = {
      sizeof info, width_, height_, 1, 24, BI_RGB, static_cast<DWORD>(rows.size()), 0, 0, 0, 0};
  BITMAPFILEHEADER file = {0x4D42, static_cast<DWORD>(sizeof file + sizeof info + rows.size()), 0,
                           0, static_cast<DWORD>(sizeof file + sizeof info)};
  FILE* out = std::fopen(path, "wb");
  if (!out) return false;
  bool written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                 std::fwrite(&info, sizeof info, 1, out) == 1 &&
                 std::fwrite(rows.data(), rows.size(), 1, out) == 1;
  // Closed first, so the file is released after a failed write too, and an error in the final
  // flush counts as failure.
  return std::fclose(out) == 0 && written;
}
