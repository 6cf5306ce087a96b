/*
 * Draws an icon bar and handles its mouse input: IconBarProc passes window messages to the IconBar
 * object whose pointer is kept in the window's extra bytes. Create makes the window with no size,
 * so it stays unseen until Place gives it one. Painting and hit tests share one geometry, built
 * from the client size and itemWidth_. A press sets held_ and takes the capture until the release,
 * which posts the item's command to the parent. Between presses a hover timer feeds the tooltip
 * clock, which decides when the tip comes and goes.
 */
#include "shell/common/ui/icon_bar.h"

#include <cstring>

#include "shell/common/ui/control_class.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/text_resources.h"

namespace {

constexpr int kIconSize = 32;
constexpr int kTipGap = 5;

// The bar being created: its window procedure takes the object from here on WM_CREATE.
IconBar* g_creatingIconBar = nullptr;

// Null until WM_CREATE has stored the object, and null again once WM_DESTROY has cleared it.
IconBar* IconBarOf(HWND window) {
  return reinterpret_cast<IconBar*>(GetWindowLongPtrA(window, 0));
}

RECT WinRectOf(const BarRect& r) {
  return RECT{r.left, r.top, r.right, r.bottom};
}

void FillColor(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// The tooltip's pop-up: its text in the bar's font (kept in the window text), the tooltip
// colours and a raised one-pixel frame.
LRESULT CALLBACK TipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillColor(dc, client, GetSysColor(COLOR_INFOBK));
    DrawRaisedFrame(dc, RECT{0, 0, client.right - 1, client.bottom - 1});
    char text[256];
    GetWindowTextA(window, text, sizeof text);
    // ShowTip and SetFont store the font handle in the tip's extra bytes, so the tip can paint
    // without reaching the bar object.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(GetWindowLongPtrA(window, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    DrawTextA(dc, text, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, old);
    EndPaint(window, &paint);
    return 0;
  }
  // A click on the tip must not take the activation away from the window being worked in.
  if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void DrawBarBackground(HDC dc, const RECT& client) {
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  // The shading is a stack of plain strips, each as wide as the client area, with the colours
  // running between the button face and highlight colours.
  for (const BarBand& band : ComputeBarBands(face, light, client.top, client.bottom)) {
    FillColor(dc, RECT{client.left, band.top, client.right, band.bottom}, band.color);
  }
}

IconBar::IconBar(HINSTANCE instance) : instance_(instance) {
  WNDCLASSA description;
  // Both window classes are registered together, so finding the bar's class means an earlier bar
  // has been through here and nothing is left to do.
  if (!GetClassInfoA(instance, kIconBarClassName, &description)) {
    description = MakeControlClass(instance, kIconBarClassName, IconBarProc,
                                   CS_HREDRAW | CS_VREDRAW, ButtonFaceBackground());
    AdjustClass(&description);
    RegisterClassA(&description);
    RegisterControlClass(instance, kIconBarTipClassName, TipProc, 0, nullptr);
  }
}

IconBar::~IconBar() {
  // The tip is owned by the bar's top-level window and is destroyed along with it, so the handle
  // may already be dead here.
  if (tip_ && IsWindow(tip_)) DestroyWindow(tip_);
  if (font_) DeleteObject(font_);
}

int IconBar::Create(HWND parent) {
  // WM_CREATE arrives inside CreateWindowExA, so the global is needed for the length of this call
  // and is cleared right after it.
  g_creatingIconBar = this;
  HWND made = CreateWindowExA(0, kIconBarClassName, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                              parent, nullptr, instance_, nullptr);
  g_creatingIconBar = nullptr;
  return made ? 1 : 0;
}

int IconBar::AddItem(std::uint32_t iconId, std::uint32_t disabledIconId, std::uint32_t labelId,
                     std::uint32_t itemId, std::uint32_t tooltipId, std::uint8_t pressed,
                     std::uint8_t placement, std::uint8_t separator) {
  if (count_ >= kIconBarMaxItems) return 0;
  // The values follow the order of the struct, not of the parameters: tooltipId goes before
  // itemId. The command starts at -1 and the item enabled; SetItem can change both later.
  items_[count_++] = IconBarItem{iconId, disabledIconId, labelId,   tooltipId, itemId,
                                 -1,     pressed,        placement, separator, kIconBarEnabled};
  return 1;
}

void IconBar::SetFont(const char* face, int height, int weight) {
  // A negative height asks for a character height, without the internal leading, rather than a
  // cell height.
  if (height == -1) height = GetSystemMetrics(SM_CXICON) <= 32 ? -11 : -16;
  if (weight == -1) weight = FW_BOLD;
  HFONT made = CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                           OUT_STRING_PRECIS, CLIP_STROKE_PRECIS, DRAFT_QUALITY, 22, face);
  if (font_) DeleteObject(font_);
  font_ = made;
  // The tip holds its own copy of the handle. Without this update it would go on painting with the
  // font just deleted.
  if (tip_) SetWindowLongPtrA(tip_, 0, reinterpret_cast<LONG_PTR>(font_));
}

int IconBar::SelectItem(std::uint32_t itemId) {
  int index = IndexOf(itemId);
  if (index < 0) return 0;
  // An item that is already pressed ends the call before the loop, so the other items are neither
  // changed nor redrawn in that case.
  if (items_[index].pressed) return 1;
  for (int i = 0; i < count_; ++i) items_[i].pressed = i == index ? 1 : 0;
  RedrawItems();
  return 1;
}

void IconBar::Place(int x, int y) {
  RECT client;
  GetClientRect(GetParent(window_), &client);
  // The width is what remains to the right of x: with a parent client 400 wide and x at 10, the
  // bar becomes 390 wide. It does not follow later size changes of the parent until Place is
  // called again.
  MoveWindow(window_, x, y, client.right - x, kIconBarHeight, TRUE);
}

int IconBar::GetItemRect(std::uint32_t itemId, RECT* rect) {
  int index = IndexOf(itemId);
  if (index < 0) return 0;
  *rect = WinRectOf(Geometry().ItemRect(index));
  return 1;
}

int IconBar::AdjustClass(WNDCLASSA*) {
  return 1;
}

void IconBar::Paint(HDC dc) {
  RECT client;
  GetClientRect(window_, &client);
  DrawRaisedFrame(dc, RECT{0, 0, client.right - 1, client.bottom - 1});
  // Geometry reads itemWidth_, so the mouse areas match the cells painted here.
  itemWidth_ = kIconBarItemWidth;
  for (int i = 0; i < count_; ++i) DrawItem(dc, i, itemWidth_);
}

// The icon is loaded from the resources on every draw and destroyed after use, so nothing is
// cached between paints. A pressed item has its icon and label moved one pixel right and down and
// gets a sunken frame.
void IconBar::DrawItem(HDC dc, int index, int width) {
  const IconBarItem& item = items_[index];
  bool disabled = item.state == kIconBarDisabled;
  UINT iconId = disabled ? item.disabledIconId : item.iconId;
  HICON icon =
      static_cast<HICON>(LoadImageA(instance_, MAKEINTRESOURCEA(iconId), IMAGE_ICON, kIconSize,
                                    kIconSize, disabled ? LR_LOADMAP3DCOLORS : 0));
  // Without an icon the whole item is left out: no label, pressed frame or separator is drawn.
  if (!icon) return;
  IconBarGeometry geometry = Geometry();
  geometry.itemWidth = width;
  int left = geometry.CellLeft(index);
  int shift = item.pressed ? 1 : 0;
  // In a client 51 pixels high this gives 51 / 2 - 23 = 2, so the icon takes rows 2 to 33. The
  // label's rectangle then runs from 28 to 47 and begins within the icon's last rows.
  int iconTop = geometry.clientBottom / 2 - 23;
  DrawIconEx(dc, left + width / 2 - 16 + shift, iconTop + shift, icon, kIconSize, kIconSize, 0,
             nullptr, DI_NORMAL);
  DestroyIcon(icon);
  if (item.pressed) DrawSunkenFrame(dc, WinRectOf(geometry.FrameRect(index)));

  char label[256];
  LoadText(label, static_cast<int>(item.labelId), sizeof label);
  HGDIOBJ oldFont = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  // GetSysColor gives 0 for the grey text colour when the display has no solid grey; the button
  // shadow colour then takes its place.
  SetTextColor(dc, !disabled ? GetSysColor(COLOR_BTNTEXT)
                   : grey    ? grey
                             : GetSysColor(COLOR_BTNSHADOW));
  RECT text = {left + shift, iconTop + 26 + shift, left + width + shift,
               geometry.clientBottom - 4 + shift};
  DrawTextA(dc, label, -1, &text, DT_CENTER | DT_SINGLELINE);
  SelectObject(dc, oldFont);

  if (item.separator == kIconBarSeparatorLeft || item.separator == kIconBarSeparatorRight) {
    // The separator is a dark line with a light one to its right, which looks like a groove. For a
    // cell from 100 to 160 the left kind uses columns 99 and 100, the right kind 158 and 159.
    int x = item.separator == kIconBarSeparatorLeft ? left : left + width - 1;
    DrawColorLine(dc, x - 1, 2, x - 1, geometry.clientBottom - 1, GetSysColor(COLOR_BTNSHADOW));
    DrawColorLine(dc, x, 2, x, geometry.clientBottom - 1, GetSysColor(COLOR_BTNHIGHLIGHT));
  }
}

void IconBar::OnCreate() {}

// Ends the timer and the tip but leaves the window in place, because IconBarProc does not pass
// WM_CLOSE on to DefWindowProcA.
void IconBar::OnClose() {
  if (hoverTimer_) KillTimer(window_, kIconBarHoverTimerId);
  hoverTimer_ = false;
  HideTip();
}

// Draws straight onto the window, outside WM_PAINT, so the next repaint of that area wipes the
// frame out.
void IconBar::DrawHoverFrame(int index) {
  HDC dc = GetDC(window_);
  DrawRaisedFrame(dc, WinRectOf(Geometry().FrameRect(index)));
  ReleaseDC(window_, dc);
}

// While a button is held, a move only updates its pressed look; otherwise it moves the hover frame
// and, if a tip is up, the tip too.
void IconBar::OnMouseMove(WPARAM, int x, int y) {
  if (!hoverTimer_) {
    hoverTimer_ = true;
    SetTimer(window_, kIconBarHoverTimerId, kIconBarHoverMs, nullptr);
  }
  IconBarGeometry geometry = Geometry();
  if (held_ >= 0) {
    bool inside = geometry.PressArea(held_).Contains(x, y);
    // Repaints only when the pointer crosses the edge of the held button, not on each move inside
    // or outside it.
    if (inside != insideHeld_) {
      insideHeld_ = inside;
      items_[held_].pressed = inside ? 1 : 0;
      InvalidateArea(geometry.PressArea(held_));
    }
    return;
  }
  // The whole bar is repainted at once to remove the previous hover frame. UpdateWindow is needed
  // here, since a paint left for later would also wipe out the frame drawn below.
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
  int index = geometry.FrameAt(x, y, count_);
  if (index >= 0) {
    // With a tip already up, another button gets its tip at once instead of after a new wait.
    // HideTip must come first, because ShowTip does nothing while a tip is shown.
    if (index != hovered_ && clock_.shown) {
      HideTip();
      hovered_ = index;
      ShowTip();
      clock_.counter = 0;
    }
    hovered_ = index;
    DrawHoverFrame(index);
  } else if (clock_.shown) {
    HideTip();
    hovered_ = -1;
  }
}

void IconBar::OnLButtonDown(WPARAM, int x, int y) {
  if (held_ >= 0) return;
  IconBarGeometry geometry = Geometry();
  int index = geometry.PressAt(x, y, count_);
  if (index < 0 || items_[index].state == kIconBarDisabled) return;
  held_ = index;
  insideHeld_ = true;
  items_[index].pressed = 1;
  // The capture brings the moves and the release here even when the pointer has left the bar.
  SetCapture(window_);
  captured_ = true;
  // Because the flag stays set, OnMouseMove does not start the timer again during the press;
  // OnLButtonUp does that.
  KillTimer(window_, kIconBarHoverTimerId);  // the running flag stays set
  HideTip();
  clock_.Reset();
  hovered_ = -1;
  InvalidateArea(geometry.PressArea(index));
}

void IconBar::OnLButtonUp(WPARAM, int x, int y) {
  if (held_ < 0) return;
  IconBarGeometry geometry = Geometry();
  int index = held_;
  // A release outside the area, or on an item that is no longer enabled, sends no command but
  // still runs the cleanup below.
  if (geometry.ReleaseArea(index).Contains(x, y) && items_[index].state == kIconBarEnabled) {
    // The cast through 32 unsigned bits prevents sign extension in a 64-bit WPARAM: a command of
    // -1 goes out as 0xFFFFFFFF.
    OnCommand(static_cast<WPARAM>(static_cast<std::uint32_t>(items_[index].command)), 0);
  }
  if (captured_) ReleaseCapture();
  captured_ = false;
  held_ = -1;
  insideHeld_ = false;
  // The item ends up raised whatever its state before the click. A lasting selection has to be set
  // through SelectItem.
  items_[index].pressed = 0;
  InvalidateArea(geometry.PressArea(index));
  SetTimer(window_, kIconBarHoverTimerId, kIconBarHoverMs, nullptr);
}

void IconBar::OnRButtonDown(WPARAM, int, int) {}
void IconBar::OnRButtonUp(WPARAM, int, int) {}

LRESULT IconBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The message is posted, not sent, so the parent handles it after the release code has put the
  // mouse state in order.
  PostMessageA(GetParent(window_), WM_COMMAND, wParam, lParam);
  return 0;
}

LRESULT IconBar::OnDrawItem(WPARAM, DRAWITEMSTRUCT*) {
  return 0;
}
LRESULT IconBar::OnMeasureItem(WPARAM, MEASUREITEMSTRUCT*) {
  return 0;
}

void IconBar::OnTimer(UINT_PTR timerId) {
  if (timerId != kIconBarHoverTimerId) return;
  // No leave message is used: the timer itself notices that the cursor has gone. It then stops,
  // and clearing the flag lets the next mouse move start it again.
  if (hoverTimer_ && !IsCursorOver()) {
    KillTimer(window_, kIconBarHoverTimerId);
    RedrawItems();
    hoverTimer_ = false;
    clock_.Reset();
    HideTip();
    InvalidateRect(window_, nullptr, FALSE);
    return;
  }
  // Asked once per tick, since each call also stores the position that the next one compares with.
  bool still = IsCursorStill() == 1;
  switch (clock_.Tick(still, hovered_ >= 0)) {
    case TooltipClock::kShow:
      ShowTip();
      break;
    case TooltipClock::kHide:
      HideTip();
      break;
    case TooltipClock::kNone:
      break;
  }
}

// Draws the items directly on the window over what is there, without the background or the
// off-screen bitmap of WM_PAINT.
void IconBar::RedrawItems() {
  HDC dc = GetDC(window_);
  for (int i = 0; i < count_; ++i) DrawItem(dc, i, itemWidth_);
  ReleaseDC(window_, dc);
}

bool IconBar::IsCursorOver() {
  POINT cursor;
  GetCursorPos(&cursor);
  // Another window lying over the bar at that point counts as the cursor being away.
  return WindowFromPoint(cursor) == window_;
}

void IconBar::ShowTip() {
  if (hovered_ < 0 || items_[hovered_].tooltipId == 0 || tipShown_) return;
  char text[256];
  LoadText(text, static_cast<int>(items_[hovered_].tooltipId), sizeof text);
  BarRect item = Geometry().ItemRect(hovered_);
  POINT corner = {item.left, item.bottom + kTipGap};
  // The tip is a pop-up, so its place, 5 pixels below the item, must be given in screen
  // coordinates.
  ClientToScreen(window_, &corner);
  HDC dc = GetDC(window_);
  HGDIOBJ old = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  SIZE size = {};
  GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(window_, dc);
  // TipProc centres the text, so the 10 extra pixels leave 5 on either side. A text 60 wide and 13
  // high, with no external leading, gives a tip of 70 by 15.
  tipRect_ = RECT{corner.x, corner.y, corner.x + size.cx + 10,
                  corner.y + metrics.tmHeight + metrics.tmExternalLeading + 2};
  // The pop-up is made for the first tip and then reused: HideTip merely hides it.
  if (!tip_) {
    tip_ = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE,
                           kIconBarTipClassName, "", WS_POPUP, 0, 0, 0, 0,
                           GetAncestor(window_, GA_ROOT), nullptr, instance_, nullptr);
    if (!tip_) return;
    SetWindowLongPtrA(tip_, 0, reinterpret_cast<LONG_PTR>(font_));
  }
  SetWindowTextA(tip_, text);
  SetWindowPos(tip_, HWND_TOPMOST, tipRect_.left, tipRect_.top, tipRect_.right - tipRect_.left,
               tipRect_.bottom - tipRect_.top, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(tip_, nullptr, TRUE);
  tipShown_ = true;
}

void IconBar::HideTip() {
  if (!tipShown_) return;
  ShowWindow(tip_, SW_HIDE);
  tipShown_ = false;
}

int IconBar::IsCursorStill() {
  POINT cursor;
  GetCursorPos(&cursor);
  if (cursor.x == lastCursor_.x && cursor.y == lastCursor_.y) return 1;
  lastCursor_ = cursor;
  return 0;
}

int IconBar::GetItem(std::uint32_t itemId, IconBarItem* item) const {
  int index = IndexOf(itemId);
  if (index < 0) return 0;
  *item = items_[index];
  return 1;
}

int IconBar::SetItem(std::uint32_t itemId, const IconBarItem& item) {
  int index = IndexOf(itemId);
  if (index < 0) return 0;
  // Replaces the whole item, including its id, so a different id in the new item is the one to
  // look it up by afterwards. The bar is not redrawn here.
  items_[index] = item;
  return 1;
}

IconBarGeometry IconBar::Geometry() const {
  RECT client = {};
  // Before creation and after destruction there is no window, and the client size counts as 0 by
  // 0.
  if (window_) GetClientRect(window_, &client);
  return IconBarGeometry{client.right, client.bottom, itemWidth_};
}

// AddItem does not check for repeated ids; with duplicates the first one added is found.
int IconBar::IndexOf(std::uint32_t itemId) const {
  for (int i = 0; i < count_; ++i) {
    if (items_[i].itemId == itemId) return i;
  }
  return -1;
}

void IconBar::InvalidateArea(const BarRect& area) {
  RECT rect = WinRectOf(area);
  // No erasing is asked for, because WM_PAINT draws the full background itself and erasing first
  // would flicker.
  InvalidateRect(window_, &rect, FALSE);
  UpdateWindow(window_);
}

LRESULT CALLBACK IconBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  IconBar* bar = IconBarOf(window);
  if (message == WM_CREATE && g_creatingIconBar) {
    bar = g_creatingIconBar;
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(bar));
    bar->window_ = window;
    bar->OnCreate();
    return 0;
  }
  if (!bar) {
    switch (message) {
      case WM_PAINT:
      case WM_CLOSE:
      case WM_COMMAND:
      case WM_DRAWITEM:
      case WM_MEASUREITEM:
      case WM_TIMER:
      case WM_MOUSEMOVE:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
        // A paint request has to be validated even with no object to draw it, or Windows would
        // keep sending WM_PAINT.
        if (message == WM_PAINT) ValidateRect(window, nullptr);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }
  // The coordinates are signed: under capture the pointer may be left of or above the bar, and
  // 0xFFFB must read as -5.
  int x = static_cast<short>(LOWORD(lParam));
  int y = static_cast<short>(HIWORD(lParam));
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      RECT client;
      GetClientRect(window, &client);
      // Everything is drawn into a bitmap and copied in one step, so no half-drawn bar is seen.
      HDC memory = CreateCompatibleDC(dc);
      HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
      HGDIOBJ old = SelectObject(memory, bitmap);
      DrawBarBackground(memory, client);
      bar->Paint(memory);
      BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
      // The bitmap must be out of the device context before it can be deleted.
      SelectObject(memory, old);
      DeleteObject(bitmap);
      DeleteDC(memory);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_CLOSE:
      bar->OnClose();
      return 0;
    case WM_COMMAND:
      return bar->OnCommand(wParam, lParam);
    case WM_DRAWITEM:
      return bar->OnDrawItem(wParam, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    case WM_MEASUREITEM:
      return bar->OnMeasureItem(wParam, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    case WM_TIMER:
      bar->OnTimer(wParam);
      return 0;
    case WM_MOUSEMOVE:
      bar->OnMouseMove(wParam, x, y);
      return 0;
    case WM_LBUTTONDOWN:
      bar->OnLButtonDown(wParam, x, y);
      return 0;
    case WM_LBUTTONUP:
      bar->OnLButtonUp(wParam, x, y);
      return 0;
    case WM_RBUTTONDOWN:
      bar->OnRButtonDown(wParam, x, y);
      return 0;
    case WM_RBUTTONUP:
      bar->OnRButtonUp(wParam, x, y);
      return 0;
    case WM_DESTROY:
      // Cuts the link both ways, so later messages no longer reach the object. The object itself
      // is not deleted here.
      SetWindowLongPtrA(window, 0, 0);
      bar->window_ = nullptr;
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
