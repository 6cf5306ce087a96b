// The address window's own buttons: the quick-search button in the system's button colours,
// and the three strip buttons in the palette of the strip above the detail pane. The window
// draws and hit-tests them itself, as a button control would look and answer the mouse: under
// Wine a child window costs about 2 ms to make and as much again to paint.
#include <algorithm>
#include <cstdio>
#include <string>

#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window_ids.h"
#include "address/ui/drawn_button_press.h"
#include "address/ui/drawn_buttons_access.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"

namespace {

constexpr int kFirstPalette = 1;
constexpr int kLastPalette = 7;

struct WindowButton {
  int id;
  CardRect AddressWindowLayout::*place;
  bool onStrip;
};
constexpr WindowButton kButtons[] = {
    {IDC_ADDRESS_SEARCH_BUTTON, &AddressWindowLayout::searchButton, false},
    {IDC_ADDRESS_GROUPS, &AddressWindowLayout::groupsButton, true},
    {IDC_ADDRESS_PHOTO, &AddressWindowLayout::photoButton, true},
    {IDC_ADDRESS_COLOR, &AddressWindowLayout::colorButton, true}};

constexpr int kButtonCount = sizeof kButtons / sizeof kButtons[0];

RECT ButtonRect(const WindowButton& b) {
  const CardRect& r = AddressView().layout.*b.place;
  return RECT{r.left, r.top, r.right, r.bottom};
}

int ButtonAt(int x, int y) {
  const POINT at = {x, y};
  for (int i = 0; i < kButtonCount; ++i) {
    const RECT r = ButtonRect(kButtons[i]);
    if (PtInRect(&r, at)) return i;
  }
  return DrawnButtonPress::kNone;
}

// The search button's pictures in the system's button colours, recoloured once for the process
// (again only if those colours change).
HBITMAP SearchPicture(bool pressed) {
  static HBITMAP made[2] = {};
  static COLORREF madeFor[2][4] = {};
  const int system[4] = {COLOR_BTNFACE, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_BTNTEXT};
  const ColorValue from[4] = {MakeColor(0xC0, 0xC0, 0xC0), MakeColor(0xFF, 0xFF, 0xFF),
                              MakeColor(0x80, 0x80, 0x80), MakeColor(0x00, 0x00, 0x00)};
  COLORREF now[4];
  for (int i = 0; i < 4; ++i) now[i] = GetSysColor(system[i]);
  HBITMAP& picture = made[pressed ? 1 : 0];
  if (picture && std::equal(now, now + 4, madeFor[pressed ? 1 : 0])) return picture;
  if (picture) DeleteObject(picture);
  picture = static_cast<HBITMAP>(
      LoadImageA(Shell().instance, pressed ? IDB_ADDRESS_SEARCH_DOWN : IDB_ADDRESS_SEARCH_UP,
                 IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!picture) return nullptr;
  for (int i = 0; i < 4; ++i) ReplaceBitmapColor(picture, from[i], static_cast<ColorValue>(now[i]));
  std::copy(now, now + 4, madeFor[pressed ? 1 : 0]);
  return picture;
}

std::string ButtonText(int id) {
  switch (id) {
    case IDC_ADDRESS_GROUPS:
      return LoadTextString(IDS_ADDRESS_GROUPS_BUTTON);
    case IDC_ADDRESS_PHOTO:
      return LoadTextString(IDS_ADDRESS_PHOTO_BUTTON);
    case IDC_ADDRESS_COLOR:
      return LoadTextString(AddressView().colorOn ? IDS_ADDRESS_COLOR_OFF : IDS_ADDRESS_COLOR_ON);
  }
  return std::string();
}

void RepaintButton(HWND window, int index);

// The window's buttons pressed by the mouse and the space bar; the space bar presses the one
// clicked last until the mouse leaves it (where a control would have kept the focus).
DrawnButtonPress g_press(RepaintButton);

// Before the detail pane first paints the strip, a strip button shows only the face colour its
// control was erased with.
void DrawButton(HDC dc, int index) {
  const WindowButton& b = kButtons[index];
  const RECT rect = ButtonRect(b);
  const bool pressed = g_press.Pressed() == index;
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
  if (!b.onStrip) {
    HBITMAP picture = SearchPicture(pressed);
    if (picture) DrawBitmap(dc, picture, rect.left, rect.top);
  } else if (AddressView().stripPalette < kFirstPalette) {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  } else {
    const RECT grown = {rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
    DrawAddressPalette(dc, grown, AddressView().stripPalette, pressed);
    const std::string text = ButtonText(b.id);
    RECT box = rect;
    SelectObject(dc, Shell().fonts.sans11);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    DrawTextA(dc, text.c_str(), -1, &box,
              DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
  RestoreDC(dc, saved);
}

void RepaintButton(HWND window, int index) {
  HDC dc = GetDC(window);
  DrawButton(dc, index);
  ReleaseDC(window, dc);
}

void Click(HWND window, int index, WORD notice) {
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(kButtons[index].id, notice), 0);
}

// What accessibility clients see of the buttons: what they saw of the controls.
const DrawnButtons kAccessibleButtons = {
    kButtonCount,
    [](int index) { return ButtonText(kButtons[index].id); },
    [](int index) { return ButtonRect(kButtons[index]); },
    [](int) { return true; },
    [](int index) { return g_press.Pressed() == index; },
    [](HWND window, int index) {
      PostMessageA(window, WM_COMMAND, MAKEWPARAM(kButtons[index].id, BN_CLICKED), 0);
    }};

}  // namespace

LRESULT AnswerAddressButtonsObject(HWND window, WPARAM wParam, LPARAM lParam) {
  return AnswerDrawnButtonsObject(window, wParam, lParam, &kAccessibleButtons);
}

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

void PaintAddressButtons(HDC dc, bool stripOnly) {
  for (int i = 0; i < kButtonCount; ++i) {
    if (kButtons[i].onStrip || !stripOnly) DrawButton(dc, i);
  }
}

void RedrawAddressButton(HWND window, int id) {
  for (int i = 0; i < kButtonCount; ++i) {
    if (kButtons[i].id == id) RepaintButton(window, i);
  }
}

std::string AddressButtonText(int id) {
  return ButtonText(id);
}

RECT AddressButtonRect(int id) {
  for (const WindowButton& b : kButtons) {
    if (b.id == id) return ButtonRect(b);
  }
  return RECT{};
}

bool AddressButtonMouse(HWND window, UINT message, int x, int y) {
  const int hit = ButtonAt(x, y);
  const bool onButton = hit != DrawnButtonPress::kNone;
  switch (message) {
    case WM_LBUTTONDOWN:
      if (!onButton) return false;
      g_press.MouseDown(window, hit);
      return true;
    case WM_LBUTTONDBLCLK:  // an owner-drawn button control tells its parent, nothing more
      if (!onButton) return false;
      Click(window, hit, BN_DOUBLECLICKED);
      return true;
    case WM_MOUSEMOVE:
      if (g_press.Tracked() == DrawnButtonPress::kNone) {
        if (!onButton) g_press.ForgetFocus();  // the window takes the focus back
        return onButton;
      }
      g_press.MouseMove(window, hit);
      return true;
    case WM_LBUTTONUP: {
      if (g_press.Tracked() == DrawnButtonPress::kNone) return onButton;
      const int clicked = g_press.MouseUp(window, hit);
      if (clicked != DrawnButtonPress::kNone) Click(window, clicked, BN_CLICKED);
      return true;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return onButton;
  }
  return false;
}

bool AddressButtonKey(HWND window, WPARAM key, bool down) {
  if (key != VK_SPACE || g_press.Focused() == DrawnButtonPress::kNone ||
      g_press.Tracked() != DrawnButtonPress::kNone)
    return false;
  const int clicked = g_press.SpaceBar(window, down);
  if (clicked != DrawnButtonPress::kNone) Click(window, clicked, BN_CLICKED);
  return true;
}

void CancelAddressButtonPress(HWND window) {
  g_press.Cancel(window);
}
