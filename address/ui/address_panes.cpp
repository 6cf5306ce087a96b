// The right part of the address window: the detail pane ("MetaProcClass") with the coloured
// strip above it, and the contact history pane below the splitter. Until the detail card and
// the history are built, the pane shows its background and the strip the group's name.
#include <cstring>

#include "address/address_groups.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/shell_state.h"

namespace {

constexpr char kPaneClass[] = "MetaProcClass";
constexpr int kBuiltInPalette = 1;

// The group the strip names: the selected record's, else the current tab's; -1 for "All".
int ShownGroup() {
  const AddressViewState& v = AddressView();
  if (v.recordSelected && v.current.group >= 1 && v.current.group <= kAddressGroupCount) {
    return v.current.group - 1;
  }
  return v.currentTab >= 1 ? v.currentTab - 1 : -1;
}

// The strip above the pane in the palette of the shown group, with the group's name; the
// three strip buttons then repaint in that palette.
void PaintStrip() {
  AddressViewState& v = AddressView();
  const int group = ShownGroup();
  const int palette = group < 0 ? kBuiltInPalette : group + 2;
  char name[kGroupNameSize + 1] = {};
  AddressGroup entry;
  if (group < 0 || GetAddressGroup(group, &entry) != 1) {
    LoadText(name, IDS_ADDRESS_TAB_ALL, sizeof name);
  } else {
    std::memcpy(name, entry.name, kGroupNameSize - 1);
  }
  v.stripPalette = palette;
  const CardRect& s = v.layout.strip;
  RECT strip = {s.left, s.top, s.right, s.bottom};
  HDC dc = GetDC(v.window);
  DrawAddressPalette(dc, strip, palette, false);
  RECT frame = {strip.left - 1, strip.top, strip.right + 1, strip.bottom};
  FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT text = {strip.left + 6, strip.top, strip.right, strip.bottom};
  HGDIOBJ oldFont = SelectObject(dc, Shell().fonts.sans11Bold);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextA(dc, name, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  ReleaseDC(v.window, dc);
  for (int id : {IDC_ADDRESS_GROUPS, IDC_ADDRESS_PHOTO, IDC_ADDRESS_COLOR}) {
    InvalidateRect(GetDlgItem(v.window, id), nullptr, FALSE);
  }
}

void PaintPane(HWND pane) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(pane, &paint);
  RECT client;
  GetClientRect(pane, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EndPaint(pane, &paint);
  if (AddressView().window) PaintStrip();
}

LRESULT CALLBACK AddressPaneProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
  AddressViewState& v = AddressView();
  switch (message) {
    case WM_PAINT:
      PaintPane(pane);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers the whole pane
    case WM_SETCURSOR:
      SetCursor(v.arrow);
      if (GetFocus() != v.searchBox) SetFocus(pane);
      return TRUE;
    case WM_LBUTTONDOWN:
      SetFocus(pane);
      return 0;
    case WM_LBUTTONDBLCLK:
      PostMessageA(v.window, WM_COMMAND, v.recordSelected ? IDC_ADDRESS_EDIT : IDC_ADDRESS_NEW, 0);
      return 0;
    case WM_RBUTTONUP:
      SetFocus(pane);
      ShowAddressMenu(v.window, v.recordSelected, v.current.linkField);
      return 0;
  }
  return DefWindowProcA(pane, message, wParam, lParam);
}

}  // namespace

HWND CreateAddressPane(HWND window) {
  static bool registered = false;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
  if (!registered) {
    WNDCLASSA wc = {};
    wc.style = CS_SAVEBITS | CS_DBLCLKS;
    wc.lpfnWndProc = AddressPaneProc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kPaneClass;
    registered = RegisterClassA(&wc) != 0;
  }
  HWND pane = CreateWindowExA(0, kPaneClass, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 0, 0,
                              window, nullptr, instance, nullptr);
  SetScrollRange(pane, SB_VERT, 0, 0, FALSE);  // nothing to scroll until the card is drawn
  return pane;
}

HWND CreateHistoryPane(HWND window) {
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
  return CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_WHITERECT, 0, 0, 0, 0, window,
                         nullptr, instance, nullptr);
}

void FocusAddressPane() {
  if (AddressView().pane) SetFocus(AddressView().pane);
}

void RepaintAddressPane() {
  if (AddressView().pane) InvalidateRect(AddressView().pane, nullptr, FALSE);
}
