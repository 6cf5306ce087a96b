/*
 * Keeps two shared brushes, null until first made, and lends them out through PickControlBrush;
 * callers must not delete them.
 */
#include "shell/common/ui/control_brushes.h"

namespace {

HBRUSH g_panelBrush = nullptr;
HBRUSH g_fieldBrush = nullptr;

// The old brush is deleted, so a handle lent out earlier is dead once the colours are remade.
void Replace(HBRUSH* brush, COLORREF color) {
  if (*brush) DeleteObject(*brush);
  *brush = CreateSolidBrush(color);
}

}  // namespace

void CreateControlBrushes() {
  Replace(&g_panelBrush, RGB(192, 192, 192));
  Replace(&g_fieldBrush, RGB(255, 255, 255));
}

void DeleteControlBrushes() {
  // Nulling each handle lets a second call, or a later Replace, pass without deleting twice.
  for (HBRUSH* brush : {&g_panelBrush, &g_fieldBrush}) {
    if (*brush) DeleteObject(*brush);
    *brush = nullptr;
  }
}

void SetControlBrushColors(ColorValue panel, ColorValue field) {
  Replace(&g_panelBrush, static_cast<COLORREF>(panel));
  Replace(&g_fieldBrush, static_cast<COLORREF>(field));
}

HBRUSH PickControlBrush(UINT message, HDC dc, HWND, int id) {
  bool panel =
      (message == WM_CTLCOLORLISTBOX && id == 10) || (message == WM_CTLCOLORSTATIC && id != 11);
  if (panel) {
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return g_panelBrush;
  }
  SetBkColor(dc, RGB(255, 255, 255));
  return g_fieldBrush;
}
