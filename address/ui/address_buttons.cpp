// The address window's owner-drawn buttons: the quick-search button in the system's button
// colours, and the three strip buttons in the palette of the strip above the detail pane.
#include <cstdio>

#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/frame/ui/shell_state.h"

namespace {

constexpr int kFirstPalette = 1;
constexpr int kLastPalette = 7;

bool Pressed(const DRAWITEMSTRUCT* draw) {
  return (draw->itemState & ODS_SELECTED) != 0;
}

// Whether the item is drawn pressed, released or not at all (-1) for its action.
int PressedLook(const DRAWITEMSTRUCT* draw) {
  if (draw->itemAction & ODA_DRAWENTIRE) return Pressed(draw) ? 1 : 0;
  if (draw->itemAction & ODA_SELECT) return Pressed(draw) ? 1 : 0;
  return -1;
}

const char* SearchPicture(const DRAWITEMSTRUCT* draw) {
  if (draw->itemState & ODS_DISABLED) return IDB_ADDRESS_SEARCH_DISABLED;
  int look = PressedLook(draw);
  if (look < 0) return nullptr;
  return look == 1 ? IDB_ADDRESS_SEARCH_DOWN : IDB_ADDRESS_SEARCH_UP;
}

// The search button's picture in the system's button colours.
void DrawSearchButton(const DRAWITEMSTRUCT* draw) {
  const char* name = SearchPicture(draw);
  if (!name) return;
  HBITMAP picture = static_cast<HBITMAP>(
      LoadImageA(Shell().instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!picture) return;
  const struct {
    ColorValue from;
    int system;
  } recolour[] = {{MakeColor(0xC0, 0xC0, 0xC0), COLOR_BTNFACE},
                  {MakeColor(0xFF, 0xFF, 0xFF), COLOR_BTNHIGHLIGHT},
                  {MakeColor(0x80, 0x80, 0x80), COLOR_BTNSHADOW},
                  {MakeColor(0x00, 0x00, 0x00), COLOR_BTNTEXT}};
  for (const auto& change : recolour) {
    ReplaceBitmapColor(picture, change.from, static_cast<ColorValue>(GetSysColor(change.system)));
  }
  DrawBitmap(draw->hDC, picture, draw->rcItem.left, draw->rcItem.top);
  DeleteObject(picture);
}

}  // namespace

void DrawAddressPalette(HDC dc, const RECT& rect, int palette, bool pressed) {
  if (palette < kFirstPalette || palette > kLastPalette) return;
  // Decoded once for the process: one paint of the window draws a dozen of them, and Wine
  // takes about a third of a millisecond to parse and convert each.
  static HBITMAP decoded[kLastPalette][2] = {};
  HBITMAP& picture = decoded[palette - 1][pressed ? 1 : 0];
  if (!picture) {
    char name[24];
    std::snprintf(name, sizeof name, pressed ? "adr_pal%db.bmp" : "adr_pal%d.bmp", palette);
    picture = LoadDibResource(dc, "DIBITMAP", name);
    if (!picture) return;
  }
  StretchBitmap(dc, picture, rect);
}

void DrawAddressButton(HWND window, int, const DRAWITEMSTRUCT* draw) {
  const int palette = AddressView().stripPalette;
  const int look = PressedLook(draw);
  if (palette < 0 || look < 0) return;
  HDC dc = draw->hDC;
  RECT rect = draw->rcItem;
  RECT grown = {rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
  DrawAddressPalette(dc, grown, palette, look == 1);
  char text[256] = {};
  GetWindowTextA(draw->hwndItem, text, sizeof text);
  HGDIOBJ oldFont = SelectObject(dc, Shell().fonts.sans11);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextA(dc, text, -1, &rect,
            DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  (void)window;
}

bool DrawAddressOwnerItem(HWND window, const DRAWITEMSTRUCT* draw) {
  switch (draw->CtlID) {
    case IDC_ADDRESS_SEARCH_BUTTON:
      DrawSearchButton(draw);
      return true;
    case IDC_ADDRESS_PHOTO:
    case IDC_ADDRESS_COLOR:
    case IDC_ADDRESS_GROUPS:
      DrawAddressButton(window, static_cast<int>(draw->CtlID), draw);
      return true;
  }
  return false;
}
