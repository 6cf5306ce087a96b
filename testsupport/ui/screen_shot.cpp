/*
 * Takes pictures of windows as the screen shows them, either saved as BMP files or returned as
 * pixel values for comparison. Both ways copy from the screen's device context into a memory
 * bitmap, so whatever covers the window is in the picture too. Files are written only when
 * ORVANE_SHOT_DIR names a folder; ShownPixels and CountChangedPixels work without it.
 */
#include "testsupport/ui/screen_shot.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/file_io.h"
#include "testsupport/ui/window_driver.h"

void SaveWindowShot(HWND window, const std::string& name) {
  const char* folder = std::getenv("ORVANE_SHOT_DIR");
  if (!folder || !*folder) return;
  RECT rect, screenRect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  GetWindowRect(window, &rect);
  // A maximised window reaches past the screen's edges; a blit from outside the screen fails.
  IntersectRect(&rect, &rect, &screenRect);
  int width = rect.right - rect.left;
  int height = rect.bottom - rect.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP picture = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, picture);
  BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a device context, so it is taken out
  // before the bits are read.
  SelectObject(memory, old);
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB};
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes (15 + 3) /
  // 4 * 4 = 16.
  std::size_t rowBytes = ((static_cast<std::size_t>(width) * 3 + 3) / 4) * 4;
  std::vector<char> bits(rowBytes * static_cast<std::size_t>(height));
  GetDIBits(memory, picture, 0, static_cast<UINT>(height), bits.data(), &info, DIB_RGB_COLORS);
  std::uint32_t dataSize = static_cast<std::uint32_t>(bits.size());
  // The pixels start at byte 54, after the 14-byte file header and the 40-byte info header; 24-bit
  // pictures have no colour table between them.
  BITMAPFILEHEADER file = {0x4D42, static_cast<DWORD>(54 + dataSize), 0, 0, 54};
  std::ofstream out(JoinPath(folder, name + ".bmp"), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
  out.write(bits.data(), dataSize);
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

std::vector<COLORREF> ShownPixels(HWND window, const RECT& box) {
  // Read from the screen: a window's own DC leaves out its children when it clips them.
  POINT origin = {box.left, box.top};
  ClientToScreen(window, &origin);
  HDC dc = GetDC(nullptr);
  HDC copy = CreateCompatibleDC(dc);
  int width = box.right - box.left, height = box.bottom - box.top;
  HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
  HGDIOBJ old = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, width, height, dc, origin.x, origin.y, SRCCOPY);
  std::vector<COLORREF> pixels;
  // Row by row from the top, so pixel (x, y) of the box is at index y * width + x.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(copy, x, y));
  SelectObject(copy, old);
  DeleteObject(bitmap);
  DeleteDC(copy);
  ReleaseDC(nullptr, dc);
  return pixels;
}

// Pixels are compared by index, so earlier should come from a box of the same size. Pixels beyond
// the end of earlier count as changed: 6 now against 4 earlier gives 2 plus the differences among
// the first 4. An empty earlier therefore counts the whole box.
std::size_t CountChangedPixels(HWND window, const RECT& box, const std::vector<COLORREF>& earlier) {
  std::vector<COLORREF> now = ShownPixels(window, box);
  std::size_t changed = now.size() > earlier.size() ? now.size() - earlier.size() : 0;
  for (std::size_t i = 0; i < now.size() && i < earlier.size(); ++i)
    changed += now[i] != earlier[i];
  return changed;
}

void SaveDialogShot(HWND dialog, const std::string& name) {
  // Tested here as well as in SaveWindowShot, so that ordinary runs skip the redraw and the wait
  // below.
  if (!std::getenv("ORVANE_SHOT_DIR")) return;
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Another process's window reaches the screen when that process next waits; nothing here
  // can see when: a fixed while, and only when pictures are kept.
  PumpMessagesFor(300);
  SaveWindowShot(dialog, name);
}
