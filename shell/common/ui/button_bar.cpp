/*
 * Runs a child window of bitmap buttons, tracking a press with the mouse captured and painting the
 * help balloon straight onto the screen. The window procedure finds its ButtonBar through a
 * pointer in the window's extra bytes, stored during WM_CREATE, and passes messages on to virtual
 * handlers. Painting and hit testing share the layout from Cells, whose cell size comes from the
 * first button's normal picture. A press lives in captured_, pressedLook_ and pressedRect_ until
 * the button goes up; a balloon lives in helpShown_, helpItem_ and helpPatch_ until HideHelp.
 */
#include "shell/common/ui/button_bar.h"

#include <algorithm>
#include <cstring>

#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/control_class.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/text_resources.h"

namespace {

constexpr int kHelpTextCapacity = 256;
constexpr int kBalloonTextOffsetY = 10;  // below the cursor
constexpr COLORREF kBalloonColor = RGB(255, 255, 232);
constexpr int kBalloonPenWidth = 2;
// Keeps the two-pixel outline inside the rectangle whose pixels are saved, so that restoring the
// patch removes the whole balloon.
constexpr int kBalloonEllipseInset = 2;
constexpr int kBalloonTextInsetX = 8 + kBalloonEllipseInset;
constexpr int kBalloonTextInsetY = 11 + kBalloonEllipseInset;

// The bar being created: the window procedure takes it on WM_CREATE.
ButtonBar* g_creatingBar = nullptr;

// Reads the extra bytes that MakeControlClass reserves. Null before WM_CREATE has stored the bar
// and after the bar's destructor, so callers check it.
ButtonBar* BarOf(HWND window) {
  return reinterpret_cast<ButtonBar*>(GetWindowLongPtrA(window, 0));
}

RECT ToRect(const BarRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

}  // namespace

ButtonBar::ButtonBar(HINSTANCE instance) : instance_(instance) {
  // Shared by all bars, so the class is registered once per process; after a failed registration
  // the next bar tries again.
  static bool registered = false;
  if (registered) return;
  WNDCLASSA windowClass = MakeControlClass(instance, kButtonBarClassName, ButtonBarProc,
                                           CS_HREDRAW | CS_VREDRAW, ButtonFaceBackground());
  AdjustButtonBarClass(&windowClass);
  registered = RegisterClassA(&windowClass) != 0;
}

ButtonBar::~ButtonBar() {
  for (const Picture& picture : pictures_) DeleteGdiObject(picture.bitmap);
  HideHelp();
  // The window is not destroyed here and may outlive the bar; with the pointer cleared, its later
  // messages find no bar.
  if (window_ && IsWindow(window_)) SetWindowLongPtrA(window_, 0, 0);
}

void ButtonBar::AdjustButtonBarClass(WNDCLASSA*) {}

HWND ButtonBar::Create(HWND parent) {
  parent_ = parent;
  // window_ is set by the window procedure during this call, not from the returned handle, so
  // OnCreate can already use it. The pointer is cleared afterwards so that no later window takes
  // this bar.
  g_creatingBar = this;
  HWND window = CreateWindowExA(0, kButtonBarClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                parent, nullptr, instance_, nullptr);
  g_creatingBar = nullptr;
  return window;
}

int ButtonBar::AddButtonBarItem(const char* normal, const char* selected, const char* disabled,
                                int kind, int commandId, int helpTextId) {
  return items_.Add(normal, selected, disabled, kind, commandId, helpTextId);
}

int ButtonBar::SelectButtonBarItem(int commandId, bool takeFocus) {
  bool changed = false;
  if (items_.Select(commandId, &changed) < 0) return -1;
  // Selecting the member that is already selected still returns 1 but neither repaints nor moves
  // the focus. Before Create only the stored state changes.
  if (changed && window_) {
    InvalidateRect(window_, nullptr, TRUE);
    UpdateWindow(window_);
    if (takeFocus) SetFocus(window_);
  }
  return 1;
}

// An override must return a bitmap of its own: ItemPicture recolours it in place, keeps it in
// pictures_ and deletes it later.
HBITMAP ButtonBar::LoadItemBitmap(HDC, const char* name) const {
  return LoadBitmapPicture(instance_, name);
}

HBITMAP ButtonBar::ItemPicture(HDC dc, const char* name) const {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  // The kept pictures carry the old button colours, so a change of either colour drops them all.
  // Handles returned earlier are then dead, so callers use them at once and never delete them.
  if (face != picturesFace_ || highlight != picturesHighlight_) {
    for (const Picture& picture : pictures_) DeleteGdiObject(picture.bitmap);
    pictures_.clear();
    picturesFace_ = face;
    picturesHighlight_ = highlight;
  }
  for (const Picture& picture : pictures_)
    if (picture.name == name) return picture.bitmap;
  HBITMAP bitmap = LoadItemBitmap(dc, name);
  // A failed load is not remembered; the next request for the name tries again.
  if (!bitmap) return nullptr;
  ReplaceBitmapColor(bitmap, MakeColor(192, 192, 192), face);
  ReplaceBitmapColor(bitmap, MakeColor(255, 255, 255), highlight);
  pictures_.push_back({name, bitmap});
  return bitmap;
}

// Takes the size of the first button's normal picture for every cell. Without a button, or when
// that picture cannot be loaded, the size is 0 by 0.
SIZE ButtonBar::CellSize() const {
  int first = items_.FirstButton();
  if (first < 0) return {0, 0};
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = ItemPicture(screen, items_.at(first).normalBitmap);
  ReleaseDC(nullptr, screen);
  BITMAP info = {};
  if (bitmap) GetObjectA(bitmap, sizeof info, &info);
  return {info.bmWidth, info.bmHeight};
}

std::vector<BarRect> ButtonBar::Cells() const {
  SIZE cell = CellSize();
  RECT client = {};
  if (window_) GetClientRect(window_, &client);
  return LayOutButtonBar(items_, flushLeft_, cell.cx, cell.cy, client.bottom);
}

void ButtonBar::DrawItemBitmap(HDC dc, const char* name, const RECT& cell) {
  if (HBITMAP bitmap = ItemPicture(dc, name)) DrawBitmap(dc, bitmap, cell.left, cell.top);
}

// Draws outside WM_PAINT, straight into the window, at pressedRect_. It therefore only suits the
// item whose press OnLButtonDown recorded there.
void ButtonBar::DrawItemLook(int index, bool pressed) {
  HDC dc = GetDC(window_);
  const ButtonBarItem& item = items_.at(index);
  DrawItemBitmap(dc, pressed ? item.selectedBitmap : item.normalBitmap, pressedRect_);
  ReleaseDC(window_, dc);
}

void ButtonBar::Paint(HDC dc) {
  if (items_.FirstButton() < 0) return;
  std::vector<BarRect> cells = Cells();
  for (int i = 0; i < items_.count(); ++i) {
    const ButtonBarItem& item = items_.at(i);
    if (item.kind == kButtonSeparator) continue;
    const char* name = nullptr;
    // Disabled wins over the selection state. An item in neither known state, or without a name
    // for its look, is left as bare background.
    if (item.enable == kButtonDisabled) {
      name = item.disabledBitmap;
    } else if (item.state == kButtonNotSelected) {
      name = item.normalBitmap;
    } else if (item.state == kButtonSelected) {
      name = item.selectedBitmap;
    }
    if (name && name[0]) DrawItemBitmap(dc, name, ToRect(cells[i]));
  }
}

LRESULT ButtonBar::OnEraseBackground(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

void ButtonBar::OnLButtonDown(WPARAM, int x, int y) {
  SetFocus(window_);
  std::vector<BarRect> cells = Cells();
  int index = ButtonBarItemAt(items_, cells, x, y);
  if (index < 0) return;
  const ButtonBarItem& item = items_.at(index);
  if (item.enable == kButtonDisabled) return;
  // A selected radio member already shows its pressed look and cannot be switched off by a click,
  // so the press ends here without a command.
  if (item.kind == kButtonRadio && item.state == kButtonSelected) return;
  // Remembers the pressed item for the moves and the release that follow; the capture set below
  // delivers those even when the cursor has left the bar.
  items_.selected = index;
  pressedRect_ = ToRect(cells[index]);
  DrawItemLook(index, true);
  SetCapture(window_);
  captured_ = true;
  pressedLook_ = true;
}

void ButtonBar::OnMouseMove(WPARAM keys, int x, int y) {
  // With the right button held, the balloon follows the cursor from button to button. ShowHelp
  // returns early while the button stays the same, so moves within it do not flicker.
  if ((keys & MK_RBUTTON) && helpShown_) {
    OnRButtonDown(keys, x, y);
    return;
  }
  if (!captured_) return;
  POINT point = {x, y};
  bool inside = PtInRect(&pressedRect_, point) != 0;
  // Draws only when the cursor crosses the cell's edge, not at every move.
  if (inside == pressedLook_) return;
  pressedLook_ = inside;
  DrawItemLook(items_.selected, inside);
}

void ButtonBar::OnLButtonUp(WPARAM, int x, int y) {
  // Ignores a release whose press was not taken, such as one that began on a disabled button.
  if (!captured_) return;
  ReleaseCapture();
  // The press is over before any command goes out, so mouse messages that arrive while the command
  // is handled do not act on it again.
  captured_ = false;
  bool stillPressed = pressedLook_;
  pressedLook_ = false;
  POINT point = {x, y};
  int index = items_.selected;
  if (!PtInRect(&pressedRect_, point)) {
    // Released outside without a move that restored the look.
    if (stillPressed) DrawItemLook(index, false);
    return;
  }
  const ButtonBarItem& item = items_.at(index);
  if (item.kind == kButtonRadio) items_.SelectRadio(index);
  InvalidateRect(window_, nullptr, TRUE);
  UpdateWindow(window_);
  // Built before the first send, so the item is not read again after the parent's handler has run.
  WPARAM command = MAKEWPARAM(item.commandId, 0);
  SetCapture(window_);
  SendMessageA(parent_, WM_COMMAND, command, 0);
  // The parent may destroy the bar's window while it handles the command.
  if (IsWindow(window_)) SendMessageA(window_, WM_COMMAND, command, 0);
  ReleaseCapture();
}

void ButtonBar::OnRButtonDown(WPARAM, int x, int y) {
  SetFocus(window_);
  int index = ButtonBarItemAt(items_, Cells(), x, y);
  if (index >= 0) ShowHelp({x, y}, index);
}

void ButtonBar::OnRButtonUp(WPARAM, int, int) {
  HideHelp();
}

// Measures the text, places the balloon, saves the screen beneath it and only then paints. For an
// item without help text it returns early, and a balloon already up stays.
void ButtonBar::ShowHelp(POINT point, int index) {
  if (helpShown_ && helpItem_ == index) return;
  int helpId = items_.at(index).helpTextId;
  if (helpId == kNoHelpText) return;
  // Must precede SetCursor: it puts the former cursor back, so previousCursor_ receives that one
  // and not the help cursor of the last balloon.
  HideHelp();
  previousCursor_ = SetCursor(LoadCursorA(instance_, kHelpCursorName));

  char text[kHelpTextCapacity];
  LoadText(text, helpId, kHelpTextCapacity);
  int lines = 1, longestStart = 0, longestLength = 0;
  // Counts the lines and finds the one with the most characters, whose width stands for the whole
  // text. For "Save\nthe page" the first line has length 4, the second starts at 5 with length 8,
  // so lines is 2 and longestStart 5.
  for (int start = 0, i = 0;; ++i) {
    if (text[i] == '\n' || text[i] == '\0') {
      if (i - start > longestLength) {
        longestStart = start;
        longestLength = i - start;
      }
      if (text[i] == '\0') break;
      ++lines;
      start = i + 1;
    }
  }
  HFONT font = CreateSansSerifFont(FW_NORMAL, -11, 0, FALSE);
  HDC display = CreateDisplayDC();
  HGDIOBJ oldFont = SelectObject(display, font);
  DWORD extent = MeasureText(display, text + longestStart, longestLength);
  SelectObject(display, oldFont);
  DeleteDC(display);
  int textWidth = LOWORD(extent);
  // The extent holds the height of one line in its high word: 14 pixels and three lines give 42.
  int textHeight = HIWORD(extent) * lines;

  POINT topLeft = {point.x, point.y + kBalloonTextOffsetY};
  // The balloon is placed and painted in screen coordinates, as it may reach beyond the bar's
  // window.
  ClientToScreen(window_, &topLeft);
  RECT desktop;
  GetWindowRect(GetDesktopWindow(), &desktop);
  BarRect placed =
      PlaceHelpBalloon({topLeft.x, topLeft.y, topLeft.x + textWidth, topLeft.y + textHeight},
                       {desktop.left, desktop.top, desktop.right, desktop.bottom});
  RECT helpRect = ToRect(placed);
  // Has to come before any drawing, or Restore would bring back parts of the balloon.
  helpPatch_.Save(helpRect);

  HDC screen = GetDC(nullptr);
  HPEN pen = CreatePen(PS_SOLID, kBalloonPenWidth, RGB(0, 0, 0));
  HBRUSH brush = CreateSolidBrush(kBalloonColor);
  HGDIOBJ oldPen = SelectObject(screen, pen);
  HGDIOBJ oldBrush = SelectObject(screen, brush);
  Ellipse(screen, helpRect.left + kBalloonEllipseInset, helpRect.top + kBalloonEllipseInset,
          helpRect.right - kBalloonEllipseInset, helpRect.bottom - kBalloonEllipseInset);
  oldFont = SelectObject(screen, font);
  int oldMode = SetBkMode(screen, TRANSPARENT);
  RECT textRect = {helpRect.left + kBalloonTextInsetX, helpRect.top + kBalloonTextInsetY,
                   helpRect.right - kBalloonTextInsetX, helpRect.bottom - kBalloonTextInsetY};
  DrawTextA(screen, text, -1, &textRect, DT_WORDBREAK | DT_CENTER);
  SetBkMode(screen, oldMode);
  SelectObject(screen, oldFont);
  SelectObject(screen, oldBrush);
  SelectObject(screen, oldPen);
  ReleaseDC(nullptr, screen);
  DeleteGdiObject(brush);
  DeleteGdiObject(pen);
  DeleteGdiObject(font);

  helpShown_ = true;
  helpItem_ = index;
  // Brings the right button's release to the bar wherever the cursor is by then, so that
  // OnRButtonUp can take the balloon down.
  SetCapture(window_);
}

// Does nothing when no balloon is up, so the destructor and ShowHelp can call it at any time.
void ButtonBar::HideHelp() {
  if (!helpShown_) return;
  helpPatch_.Restore();
  helpShown_ = false;
  helpItem_ = -1;
  SetCursor(previousCursor_);
  ReleaseCapture();
}

LRESULT CALLBACK ButtonBar::ButtonBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that arrive before WM_CREATE, such as WM_NCCREATE, find no bar and get the default
  // handling.
  if (message == WM_CREATE && g_creatingBar) {
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(g_creatingBar));
    g_creatingBar->window_ = window;
    g_creatingBar->OnCreate();
    return 0;
  }
  ButtonBar* bar = BarOf(window);
  // The cast keeps the sign: with the mouse captured, a cursor 5 pixels left of the window arrives
  // as 65531 and becomes -5.
  int x = static_cast<short>(LOWORD(lParam));
  int y = static_cast<short>(HIWORD(lParam));
  switch (message) {
    case WM_ERASEBKGND:
      return bar ? bar->OnEraseBackground(window, message, wParam, lParam)
                 : DefWindowProcA(window, message, wParam, lParam);
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      if (bar) bar->Paint(dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (bar) bar->OnMouseMove(wParam, x, y);
      return 0;
    case WM_LBUTTONDOWN:
      if (bar) bar->OnLButtonDown(wParam, x, y);
      return 0;
    case WM_LBUTTONUP:
      if (bar) bar->OnLButtonUp(wParam, x, y);
      return 0;
    case WM_RBUTTONDOWN:
      if (bar) bar->OnRButtonDown(wParam, x, y);
      return 0;
    case WM_RBUTTONUP:
      if (bar) bar->OnRButtonUp(wParam, x, y);
      return 0;
    case WM_COMMAND:
      return bar ? bar->OnCommand(wParam, lParam) : 0;
    case WM_CREATE:
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
