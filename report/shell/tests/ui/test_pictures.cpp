/*
 * Builds a 24-bit BMP file in memory, headers then pixels, its left half red and its right half
 * blue.
 */
#include "report/shell/tests/ui/test_pictures.h"

#include <windows.h>

#include <cstring>

std::string TwoColourBitmap(int width, int height) {
  // BMP rows are padded to a multiple of four bytes: width 3 needs 9, stored as 12.
  std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  std::string pixels(rowBytes * height, '\0');
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      char* pixel = &pixels[y * rowBytes + x * 3];  // blue, green, red
      // With an odd width the middle column is blue: of 5 columns, 2 are red.
      pixel[x < width / 2 ? 2 : 0] = static_cast<char>(0xFF);
    }
  }
  BITMAPINFOHEADER info = {
      sizeof info, width, height, 1, 24, BI_RGB, static_cast<DWORD>(pixels.size()), 0, 0, 0, 0};
  BITMAPFILEHEADER file = {0x4D42, static_cast<DWORD>(sizeof file + sizeof info + pixels.size()), 0,
                           0, static_cast<DWORD>(sizeof file + sizeof info)};
  std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
  bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
  return bytes + pixels;
}
