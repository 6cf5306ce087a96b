/*
 * Shows a scrolling column of thumbnails and turns mouse input into hovering, scrolling and
 * selection. SetItems builds the bitmaps and RecalcLayout places them in content coordinates,
 * which ignore scrolling; Paint subtracts ScrollOffset and TrackMouse adds it to the pointer, so
 * both must agree on it. Mouse messages and the repeat timer store their state in the members and
 * then go through TrackMouse, which hovers, scrolls or reports the item hit. SetItemSize has to
 * come before SetItems, since the bitmaps are created in that size.
 */
#include "report/shell/ui/list_bar.h"

#include <algorithm>

#include "shell/common/dib_file.h"
#include "standins/framework/device_context.h"

namespace {

constexpr char kBarClass[] = "FolimoListBarClass";
constexpr UINT_PTR kReleaseTimer = 1;  // the redraw after a scroll
constexpr UINT_PTR kRepeatTimer = 2;   // a held arrow
// The strip at the foot of each picture that the selection outline leaves free.
constexpr int kCaptionHeight = 20;

// The right and bottom edges lie outside, so a point on the border of two touching rectangles
// belongs to one only.
bool Contains(const RECT& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

}  // namespace

// ---- buttons ----

bool CBarButton::HitTest(int x, int y, HDC dc) {
  if (!Visible) return false;
  bool hit = Contains(Rect, x, y);
  if (hit && dc) Press(dc);
  return hit;
}

void CBarButton::Draw(HDC dc) {
  if (!Visible || !dc) return;
  RECT rect = Rect;
  UINT state = (Kind == 0 ? DFCS_SCROLLUP : DFCS_SCROLLDOWN) | (Pushed ? DFCS_PUSHED : 0);
  DrawFrameControl(dc, &rect, DFC_SCROLL, state);
}

void CBarButton::Press(HDC dc) {
  Pushed = 1;
  Draw(dc);
}

// With a null context only the flag is cleared, as Draw then returns at once; the button looks
// released at the next paint.
void CBarButton::Release(HDC dc) {
  Pushed = 0;
  Draw(dc);
}

// ---- items ----

CBarItem::~CBarItem() {
  if (MemoryDC) DeleteDC(MemoryDC);
  if (Normal) DeleteObject(Normal);
  if (Highlighted) DeleteObject(Highlighted);
}

// The item takes over both bitmaps and deletes them in its destructor, so the caller must not
// delete them or give them to a second item.
void CBarItem::Set(HBITMAP normal, HBITMAP highlighted, const std::string& caption, int number) {
  Normal = normal;
  Highlighted = highlighted;
  Caption = caption;
  Number = number;
}

SIZE CBarItem::GetBitmapSize() const {
  BITMAP info = {};
  // An item without a bitmap counts as 0 x 0, so the layout receives a height of 0 for it.
  if (!Normal || !GetObjectA(Normal, sizeof info, &info)) return {0, 0};
  return {info.bmWidth, info.bmHeight};
}

void CBarItem::Draw(HDC dc, bool highlighted) {
  // The memory context is made at the first draw and kept for the later ones.
  if (!MemoryDC) MemoryDC = CreateCompatibleDC(dc);
  HBITMAP picture = highlighted ? Highlighted : Normal;
  if (!MemoryDC || !picture) return;
  HGDIOBJ old = SelectObject(MemoryDC, picture);
  BitBlt(dc, Rect.left, Rect.top, Rect.right - Rect.left, Rect.bottom - Rect.top, MemoryDC, 0, 0,
         SRCCOPY);
  // Taking the bitmap out again leaves it free for deletion and for selection on another context.
  SelectObject(MemoryDC, old);
}

// ---- the bar ----

bool CListBar::Create(const RECT& rect, HWND parent, UINT id) {
  id_ = id;
  // Without CS_DBLCLKS the second of two quick clicks would arrive as a plain button-down, not as
  // WM_LBUTTONDBLCLK.
  return CreateEx(0, kBarClass, "", WS_CHILD | WS_VISIBLE, rect, parent, id, CS_DBLCLKS, nullptr);
}

void CListBar::SetItemSize(int width, int height) {
  ItemWidth = width;
  ItemHeight = height;
}

void CListBar::LoadThumbnail(const char* name, HDC dc) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(module, name, "TBMP");
  if (!found) return;
  const void* data = LockResource(LoadResource(module, found));
  DibLayout layout;
  if (!data || ParseDibFile(data, SizeofResource(module, found), &layout) != DibFileCheck::kOk)
    return;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes + layout.infoOffset);
  int width = layout.info.width;
  int height = layout.info.height < 0 ? -layout.info.height : layout.info.height;
  // Copied pixel for pixel without stretching, so a thumbnail larger than the target bitmap is cut
  // off.
  SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, bytes + layout.bitsOffset, info,
                    DIB_RGB_COLORS);
}

void CListBar::DeleteItems() {
  Items.clear();
}

// Replaces all items and selects the first. Names and icons are paired by position and the longer
// list's surplus is ignored. An icon number is appended to each prefix, so icon 7 loads the
// resources whose names end in 7, while the item's own number is its position counted from 1.
void CListBar::SetItems(const char* normalPrefix, const char* highlightedPrefix,
                        const std::vector<std::string>& names, const std::vector<int>& icons) {
  DeleteItems();
  Selected = 1;
  CClientDC window(hwnd());
  HDC memory = CreateCompatibleDC(window.dc());
  for (std::size_t i = 0; i < names.size() && i < icons.size(); ++i) {
    // Made compatible with the window, because a new memory context holds a monochrome bitmap and
    // would give monochrome ones.
    HBITMAP normal = CreateCompatibleBitmap(window.dc(), ItemWidth, ItemHeight);
    HBITMAP highlighted = CreateCompatibleBitmap(window.dc(), ItemWidth, ItemHeight);
    std::string number = std::to_string(icons[i]);
    HGDIOBJ old = SelectObject(memory, normal);
    RECT all = {0, 0, ItemWidth, ItemHeight};
    HBRUSH grey = CreateSolidBrush(RGB(180, 180, 180));
    FillRect(memory, &all, grey);
    DeleteObject(grey);
    LoadThumbnail((normalPrefix + number).c_str(), memory);
    SelectObject(memory, highlighted);
    LoadThumbnail((highlightedPrefix + number).c_str(), memory);
    // Both bitmaps must be off this context before the items draw them, since a bitmap can be
    // selected on only one context at a time.
    SelectObject(memory, old);
    auto item = std::make_unique<CBarItem>();
    item->Set(normal, highlighted, names[i], static_cast<int>(i) + 1);
    Items.push_back(std::move(item));
  }
  DeleteDC(memory);
  RecalcLayout();
}

// Runs after every change of the items or the window size. Both arrows are marked visible here
// only until the next Paint decides from the scroll position.
void CListBar::RecalcLayout() {
  std::vector<int> heights;
  for (const auto& item : Items) heights.push_back(item->GetBitmapSize().cy);
  ListBarLayout layout =
      LayoutListBar(heights, ItemGap, Client.right - Client.left, Client.bottom - Client.top,
                    GetSystemMetrics(SM_CXHSCROLL), GetSystemMetrics(SM_CYHSCROLL));
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const PageRect& r = layout.items[i];
    Items[i]->Rect = {r.left, Client.top + r.top, r.right, Client.top + r.bottom};
  }
  ContentHeight = layout.contentHeight;
  UpButton.Rect = {layout.upButton.left, layout.upButton.top, layout.upButton.right,
                   layout.upButton.bottom};
  DownButton.Rect = {layout.downButton.left, layout.downButton.top, layout.downButton.right,
                     layout.downButton.bottom};
  UpButton.Kind = 0;
  DownButton.Kind = 1;
  UpButton.Visible = DownButton.Visible = 1;
}

// Expects HoverX and HoverY in content coordinates. Gives the item's number, or 0 when the pointer
// is over none or HoverX is -1.
int CListBar::ItemAtHover() const {
  if (HoverX < 0) return 0;
  for (const auto& item : Items) {
    if (Contains(item->Rect, HoverX, HoverY)) return item->Number;
  }
  return 0;
}

void CListBar::Paint(HDC dc) {
  // Clamped before anything is placed, so the items and both arrows use the same offset.
  ScrollOffset = ClampScrollForPaint(ScrollOffset, ContentHeight);
  int height = Client.bottom - Client.top;
  int hovered = ItemAtHover();
  HBRUSH background = CreateSolidBrush(Background);
  int bottom = 0;
  for (const auto& item : Items) {
    RECT shown = item->Rect;
    OffsetRect(&shown, 0, -ScrollOffset);
    RECT kept = item->Rect;
    // Draw copies to the item's own rectangle, so that is shifted for the call and then put back;
    // hit testing needs the unscrolled one.
    item->Rect = shown;
    item->Draw(dc, item->Number == hovered);
    item->Rect = kept;
    if (item->Number == Selected) {
      HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
      CSelectObject selectPen(dc, pen);
      CSelectObject selectBrush(dc, GetStockObject(NULL_BRUSH), false);
      // For an item 100 pixels high at the top of the bar, the outline runs from 3 down to 80.
      Rectangle(dc, shown.left + 3, shown.top + 3, shown.right - 3, shown.bottom - kCaptionHeight);
    }
    RECT gap = {shown.left, shown.bottom, shown.right, shown.bottom + ItemGap};
    FillRect(dc, &gap, background);
    bottom = gap.bottom;
  }
  RECT rest = {Client.left, bottom, Client.right, Client.bottom};
  if (rest.top < rest.bottom) FillRect(dc, &rest, background);
  DeleteObject(background);
  UpButton.Visible = ListBarUpVisible(ScrollOffset);
  DownButton.Visible = ListBarDownVisible(ScrollOffset, height, ContentHeight);
  // The arrows come last because they lie over the pictures.
  DownButton.Draw(dc);
  UpButton.Draw(dc);
}

void CListBar::RedrawNow() {
  CClientDC window(hwnd());
  Paint(window.dc());
}

// Returns -1 for an arrow, the item's number for a picture and 0 for neither. The arrows are
// tested only when buttons is true, on a press or a repeat tick; a plain move just updates the
// hovered picture.
int CListBar::TrackMouse(bool buttons) {
  if (!Contains(Client, MouseX, MouseY)) {
    StopTracking(true);
    return 0;
  }
  // With the capture the bar still hears of the pointer after it has left, and can then take the
  // highlight away.
  if (GetCapture() != hwnd()) SetCapture(hwnd());
  if (buttons) {
    bool held = (MouseFlags & MK_LBUTTON) != 0;
    CClientDC window(hwnd());
    if (DownButton.HitTest(MouseX, MouseY, nullptr)) {
      if (held) {
        DownButton.Press(window.dc());
        ScrollBy(ScrollStep, true);
      }
      return -1;
    }
    if (UpButton.HitTest(MouseX, MouseY, nullptr)) {
      if (held) {
        UpButton.Press(window.dc());
        ScrollBy(-ScrollStep, true);
      }
      return -1;
    }
  }
  int before = ItemAtHover();
  HoverX = MouseX;
  // At an offset of 200, a pointer 30 pixels down is over content row 230.
  HoverY = MouseY + ScrollOffset;
  int now = ItemAtHover();
  if (now != before) RedrawNow();
  return now;
}

// Ends hovering and any held arrow. Without a redraw, the old picture stays on screen until the
// next paint.
void CListBar::StopTracking(bool redraw) {
  if (GetCapture() == hwnd()) ReleaseCapture();
  UpButton.Release(nullptr);
  DownButton.Release(nullptr);
  MouseX = -1;
  HoverX = -1;
  KillTimer(hwnd(), kRepeatTimer);
  if (redraw) RedrawNow();
}

void CListBar::ScrollBy(int distance, bool redraw) {
  // Five ticks of the 40 ms release timer keep the arrow looking pressed for about 200 ms after
  // the button goes up.
  ReleaseTicks = 5;
  ScrollOffset = ScrollByDistance(ScrollOffset, distance, ContentHeight, Client.bottom);
  if (redraw) RedrawNow();
}

void CListBar::OnTimer(UINT_PTR id) {
  if (id == kReleaseTimer) {
    if (--ReleaseTicks <= 0) {
      ReleaseTicks = 0;
      KillTimer(hwnd(), kReleaseTimer);
      UpButton.Release(nullptr);
      DownButton.Release(nullptr);
      RedrawNow();
    }
  } else if (id == kRepeatTimer) {
    ++RepeatCount;
    // The step is worked out from the number of ticks so far, before TrackMouse scrolls by it.
    ScrollStep = RepeatScrollStep(RepeatCount);
    TrackMouse(true);
  }
}

LRESULT CListBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE: {
      int cx = LOWORD(lParam), cy = HIWORD(lParam);
      // With 1000 pixels of content scrolled to 600, growing the window to 500 pulls the offset
      // back to 500, so no space opens below the last item.
      if (ScrollOffset != 0) ScrollOffset = std::min(ScrollOffset, ContentHeight - cy);
      Client = {0, 0, cx, cy};
      RecalcLayout();
      return 0;
    }
    case WM_ERASEBKGND:
      // Reports the background as erased: Paint fills the gaps and the rest itself, which avoids
      // flicker.
      return 1;
    case WM_PAINT: {
      CPaintDC paint(hwnd());
      Paint(paint.dc());
      return 0;
    }
    case WM_MOUSEMOVE:
      MouseFlags = static_cast<int>(wParam);
      // The cast to short keeps the sign, as captured coordinates can be negative left of or above
      // the bar.
      MouseX = static_cast<short>(LOWORD(lParam));
      MouseY = static_cast<short>(HIWORD(lParam));
      TrackMouse(false);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      MouseFlags = MK_LBUTTON;
      MouseX = static_cast<short>(LOWORD(lParam));
      MouseY = static_cast<short>(HIWORD(lParam));
      ScrollStep = 1;
      ReleaseTicks = 0;
      int result = TrackMouse(true);
      // A held arrow repeats every 30 ms, with the count starting at 30, so the first tick asks
      // for the step of 31.
      if (result == -1) {
        RepeatCount = 30;
        SetTimer(hwnd(), kRepeatTimer, 30, nullptr);
      } else if (result > 0) {
        Selected = result;
        // Posted, so the parent acts after this handler has returned. The low word holds the
        // item's number and the high word the bar's id, the reverse of a standard control
        // notification.
        PostMessageA(GetParent(hwnd()), WM_COMMAND, MAKEWPARAM(result, id_),
                     reinterpret_cast<LPARAM>(hwnd()));
      }
      return 0;
    }
    case WM_LBUTTONUP:
      StopTracking(false);
      // Only a scroll leaves ticks behind, so a click on a picture starts no release timer.
      if (ReleaseTicks != 0) SetTimer(hwnd(), kReleaseTimer, 40, nullptr);
      return 0;
    case WM_RBUTTONDOWN:
      MouseX = static_cast<short>(LOWORD(lParam));
      MouseY = static_cast<short>(HIWORD(lParam));
      StopTracking(true);
      return 0;
    case WM_TIMER:
      OnTimer(wParam);
      return 0;
    default:
      return Default(message, wParam, lParam);
  }
}
