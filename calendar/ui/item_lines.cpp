#include "calendar/ui/item_lines.h"

#include <cstdio>

#include "calendar/ui/calendar_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/fonts.h"
#include "store/engine/default_colors.h"

namespace {

constexpr COLORREF kRecurringColor = RGB(0, 0, 255);
constexpr COLORREF kMarkerGrey = RGB(192, 192, 192);
constexpr int kBandWidth = 8;
constexpr int kBoxTextIndent = 10;

RECT ToRect(const ViewRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void DrawMarker(HDC dc, int id, int x, int y, COLORREF grey) {
  HBITMAP marker = LoadBitmapPicture(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
  if (!marker) return;
  if (grey != kMarkerGrey) ReplaceBitmapColor(marker, kMarkerGrey, grey);
  DrawBitmap(dc, marker, x, y);
  DeleteObject(marker);
}

}  // namespace

void DrawItemBox(HDC dc, const RECT& rect, int kind, int mode) {
  std::uint32_t fill = 0, band = 0, line = 0, fourth = 0;
  GetDefaultColors(kind <= 1 ? 1 : 2, &fill, &band, &line, &fourth);
  HPEN pen = CreatePen(PS_SOLID, 1, line);
  HBRUSH brush = CreateSolidBrush(fill);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  if (mode == 0) Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  RECT strip = {rect.left + 1, rect.top + 1, rect.left + 1 + kBandWidth, rect.bottom - 1};
  FillSolid(dc, strip, band);
  if (mode == 1) {
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, strip.left, strip.top, strip.right, strip.bottom);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

int DrawItemLine(HDC dc, const DayCellSet& cells, const ItemSlot& slot) {
  if (slot.rect.left == -1) return 0;
  const AppointmentItem& item = slot.item;
  RECT r = ToRect(slot.rect);
  r.left += 1;
  int markerSpace = cells.params().linkSpace;
  char text[kItemTextSize + 16];
  if (!IsAllDay(item.allDayKind)) {
    char time[16];
    FormatShortTime(time, sizeof time, item.start.hour, item.start.minute, item.start.flag);
    std::snprintf(text, sizeof text, "%s %s", time, item.text);
  } else {
    std::snprintf(text, sizeof text, "%s", item.text);
    markerSpace += 2;
  }
  COLORREF oldColor = GetTextColor(dc);
  if (slot.selected) {
    FillSolid(dc, r, RGB(0, 0, 0));
    r.left += 1;
    SetTextColor(dc, RGB(255, 255, 255));
  } else if (!IsAllDay(item.allDayKind)) {
    r.left += 1;
  } else {
    r.bottom -= 1;
    r.left += 1;
    DrawItemBox(dc, r, item.allDayKind, 0);
    r.left += kBoxTextIndent;
  }
  if (!slot.selected && item.rule.kind != kRecurNone) SetTextColor(dc, kRecurringColor);
  bool linked = item.linkField != -1;
  if (linked) r.right -= markerSpace;
  DrawTextA(dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  if (linked)
    DrawMarker(dc, IDB_CELL_LINK_MARKER, r.right, r.top + cells.LinkMarkerOffset(),
               slot.selected ? RGB(0, 0, 0) : RGB(255, 255, 255));
  SetTextColor(dc, oldColor);
  return 1;
}

void DrawCellItems(HDC dc, const DayCellSet& cells, HFONT itemFont) {
  HGDIOBJ oldFont = itemFont ? SelectObject(dc, itemFont) : nullptr;
  int oldMode = SetBkMode(dc, TRANSPARENT);
  COLORREF oldColor = SetTextColor(dc, RGB(0, 0, 0));
  for (int c = 0; c < cells.CellCount(); ++c) {
    const DayCell& cell = cells.Cell(c);
    for (int i = 0; i < cell.count; ++i) DrawItemLine(dc, cells, cell.slots[i]);
    if (cells.ShowsOverflow(c))
      DrawMarker(dc, IDB_CELL_MORE_MARKER, cell.rect.left + 2, cell.rect.top + 1, kMarkerGrey);
    if (cell.selected) {
      HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
      HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
      Rectangle(dc, cell.rect.left, cell.rect.top - 1, cell.rect.right + 2, cell.rect.bottom + 1);
      SelectObject(dc, oldPen);
      SelectObject(dc, oldBrush);
    }
  }
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
  if (oldFont) SelectObject(dc, oldFont);
}
