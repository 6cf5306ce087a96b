/*
 * Draws a filled and outlined rectangle in the default colours of a kind, with an optional shaded
 * band.
 */
#include "shell/common/ui/item_box.h"

#include <cstdint>

#include "shell/common/ui/drawing.h"
#include "store/engine/default_colors.h"

void DrawItemBox(HDC dc, const RECT& rect, int kind, int withBand) {
  std::uint32_t fill = 0, band = 0, line = 0, fourth = 0;
  GetDefaultColors(kind, &fill, &band, &line, &fourth);
  HPEN pen = CreatePen(PS_SOLID, 1, line);
  HBRUSH brush = CreateSolidBrush(fill);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
  if (withBand != 1) return;
  // The strip stays one pixel inside the outline: with left at 20 it covers columns 21 to 28.
  RECT strip = {rect.left + 1, rect.top + 1, rect.left + 9, rect.bottom - 1};
  FillGradient(dc, strip, DarkenColor(band, 10), LightenColor(band, 50), 2);
}
