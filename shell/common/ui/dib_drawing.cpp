/*
 * Loads the picture built into the program into a Dib and paints a Dib on a device. LoadProgramDib
 * replaces the Dib's content from a resource. DrawDib either hands the image to DrawDibDraw or
 * sets its pixels directly, through a temporary palette built from the image's colour table.
 */
#include "shell/common/ui/dib_drawing.h"

#include <vector>

#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/control_resources.h"

void LoadProgramDib(Dib* dib) {
  // Freed first, so a missing resource throws with the Dib already empty.
  dib->FreeDib();
  std::vector<std::uint8_t> bytes;
  if (!ReadResourceBytes(kDibResourceType, kGlobeMapResourceName, &bytes))
    throw DibError(kDibNoResource);
  dib->LoadDibImage(std::move(bytes));
}

namespace {

HPALETTE MakeTablePalette(Dib* dib) {
  std::uint8_t* table = dib->ColorTable();
  if (!table) return nullptr;
  dib->Info()->colorsUsed = kDibColorTableEntries;
  std::vector<std::uint8_t> storage(sizeof(LOGPALETTE) +
                                    sizeof(PALETTEENTRY) * kDibColorTableEntries);
  auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
  palette->palVersion = 0x300;
  palette->palNumEntries = kDibColorTableEntries;
  for (std::size_t i = 0; i < kDibColorTableEntries; ++i) {
    // Colour table entries are stored blue, green, red, reserved, while PALETTEENTRY starts with
    // red, so bytes 2, 1 and 0 are taken in that order.
    palette->palPalEntry[i] = {table[i * 4 + 2], table[i * 4 + 1], table[i * 4], 0};
  }
  return CreatePalette(palette);
}

}  // namespace

void DrawDib(Dib* dib, HDRAWDIB drawDib, HDC dc, int x, int y, int width, int height) {
  if (dib->IsDibEmpty()) return;
  auto* info = reinterpret_cast<BITMAPINFOHEADER*>(dib->Info());
  int imageWidth = dib->GetDibWidth(), imageHeight = dib->GetDibHeight();
  if (drawDib) {
    DrawDibDraw(drawDib, dc, x, y, width, height, info, dib->Pixels(), 0, 0, imageWidth,
                imageHeight, 0);
    return;
  }
  HPALETTE palette = MakeTablePalette(dib);
  HPALETTE oldPalette = palette ? SelectPalette(dc, palette, FALSE) : nullptr;
  if (palette) RealizePalette(dc);
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(imageWidth), static_cast<DWORD>(imageHeight), 0, 0,
                    0, static_cast<UINT>(imageHeight), dib->Pixels(),
                    reinterpret_cast<BITMAPINFO*>(info), DIB_RGB_COLORS);
  if (palette) {
    // The old palette goes back first, because a palette should not be deleted while it is
    // selected.
    SelectPalette(dc, oldPalette, FALSE);
    DeleteObject(palette);
  }
}
