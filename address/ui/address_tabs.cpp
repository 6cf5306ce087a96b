// The group tabs across the top of the address window: "All" and one tab per address group in
// use, each in its own palette and colours.
#include <cstdio>
#include <cstring>

#include "address/address_base.h"
#include "address/address_groups.h"
#include "address/address_window_layout.h"
#include "address/ui/address_parts.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/frame/ui/shell_state.h"

namespace {

// Indexed by tab, with "All" first, like kTabDotColors below. A new tab needs an entry at the same
// place in both.
constexpr COLORREF kTabFrameColors[kGroupTabCount] = {
    RGB(0xC9, 0x0F, 0x0F), RGB(0x24, 0x80, 0x31), RGB(0xA9, 0x52, 0x00), RGB(0x1B, 0x2A, 0xB9),
    RGB(0x00, 0x7A, 0x7A), RGB(0x92, 0x15, 0x9D), RGB(0x95, 0x00, 0x00)};
constexpr COLORREF kTabDotColors[kGroupTabCount] = {
    RGB(0xFF, 0xCF, 0xCF), RGB(0xA5, 0xE5, 0xBD), RGB(0xFF, 0xDE, 0xA9), RGB(0xB3, 0xC0, 0xFF),
    RGB(0xA6, 0xFC, 0xFB), RGB(0xFF, 0xA1, 0xFF), RGB(0xFE, 0x92, 0x92)};

void FillBox(HDC dc, int left, int top, int size, COLORREF color) {
  RECT box = {left, top, left + size, top + size};
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &box, brush);
  DeleteObject(brush);
}

// Palettes count from 1 and tabs from 0, so tab 0 uses palette 1. The selected tab gets the
// pressed picture and a black frame instead of its own colour.
void PaintTab(HDC dc, int tab, const CardRect& place) {
  const GroupTab& entry = AddressView().tabs[tab];
  RECT rect = {place.left, place.top, place.right, place.bottom};
  DrawAddressPalette(dc, rect, tab + 1, entry.selected != 0);
  for (int y : {4, 9, 14}) {
    // The light square goes first, one pixel right and down, and the dark one partly covers it.
    // For y = 4 the light one fills rows 5 and 6, the dark one rows 4 and 5.
    FillBox(dc, place.left + 5, y + 1, 2, kTabDotColors[tab]);
    FillBox(dc, place.left + 4, y, 2, kTabFrameColors[tab]);
  }
  HGDIOBJ oldFont = SelectObject(dc, Shell().fonts.small9Bold);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextA(dc, entry.name, -1, &rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  HBRUSH frame = CreateSolidBrush(entry.selected ? RGB(0, 0, 0) : kTabFrameColors[tab]);
  FrameRect(dc, &rect, frame);
  DeleteObject(frame);
}

void InvalidateTabs() {
  AddressViewState& v = AddressView();
  RECT row = {0, 0, v.layout.right, 22};
  InvalidateRect(v.window, &row, FALSE);
}

}  // namespace

// Tab n stands for the group at index n - 1; tab 0, "All", is not touched. A tab whose group
// cannot be read or is not in use is hidden.
void InitGroupTabs() {
  AddressViewState& v = AddressView();
  for (int tab = 1; tab < kGroupTabCount; ++tab) {
    GroupTab& entry = v.tabs[tab];
    entry.visible = 0;
    AddressGroup group;
    if (GetAddressGroup(tab - 1, &group) != 1 || group.id == -1) continue;
    entry.visible = 1;
    // The precision keeps the read inside the group's name even if that has no terminating zero.
    std::snprintf(entry.name, sizeof entry.name, "%.*s", kGroupNameSize - 1, group.name);
  }
}

void PaintGroupTabs(HDC dc) {
  AddressViewState& v = AddressView();
  int visible[kGroupTabCount];
  GetVisibleTabs(visible);
  for (int tab = 0; tab < kGroupTabCount; ++tab) {
    CardRect place = GroupTabPaintRect(visible, tab, v.layout.right);
    // A negative left edge marks a tab that is not to be painted.
    if (place.left >= 0) PaintTab(dc, tab, place);
  }
}

int HitGroupTab(HWND window, int x, int y) {
  AddressViewState& v = AddressView();
  int visible[kGroupTabCount];
  GetVisibleTabs(visible);
  int tab = HitGroupTabAt(visible, v.layout.right, x, y);
  if (tab < 0) return 0;
  // A click on the selected tab still counts as a hit but does not reload the list.
  if (!v.tabs[tab].selected) {
    SelectGroupTab(window, tab, -1);
    if (v.pane) SetFocus(v.pane);
  }
  return 1;
}

// Mode -1 makes the full switch, with filter, reload and repaint. Any other mode only marks the
// tab and drops the selection flag, leaving the list and the record buttons to the caller. An
// index out of range changes nothing.
void SelectGroupTab(HWND window, int tab, int mode) {
  AddressViewState& v = AddressView();
  if (tab < 0 || tab >= kGroupTabCount) return;
  for (GroupTab& entry : v.tabs) entry.selected = 0;
  v.tabs[tab].selected = 1;
  v.currentTab = tab;
  v.recordSelected = 0;
  InvalidateTabs();
  if (v.pane) InvalidateRect(v.pane, nullptr, FALSE);
  if (mode == -1) {
    // Set before ReloadAddressList so that the list is loaded for the new tab. Tab and group
    // numbers agree, so tab 3 filters group 3; "All" has a value of its own.
    SetAddressGroupFilter(tab == 0 ? kAllAddressGroups : static_cast<std::uint8_t>(tab));
    SetRecordButtons(false);
    HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    ReloadAddressList();
    SetCursor(old);
    RepaintAddressCards(window);
    ResetDetailScroll();
  }
  if (v.pane) InvalidateRect(v.pane, nullptr, FALSE);
}
