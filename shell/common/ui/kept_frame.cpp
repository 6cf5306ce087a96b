/*
 * Saves a control from redrawing its frame when nothing about it has changed, by putting back a
 * stored picture of it. KeepControlFrame replaces the control's window procedure and hangs a
 * KeptFrame on the window as a property. On WM_NCPAINT a hash of what the frame depends on is
 * compared with the stored one: if equal, the picture is copied back; if not, the old procedure
 * draws and the result may be captured. The record lives until WM_NCDESTROY.
 */
#include "shell/common/ui/kept_frame.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr char kProperty[] = "OrvaneKeptFrame";

// The picture may be used only while held is true, and then only for the state that key describes.
// The procedure in proc is the one replaced, and it still receives the messages not answered here.
struct KeptFrame {
  WNDPROC proc = nullptr;
  HDC dc = nullptr;
  HBITMAP picture = nullptr;
  HGDIOBJ oldPicture = nullptr;
  int width = 0, height = 0;
  bool held = false;
  std::uint64_t key = 0;
};

// Chains the bytes into one running value, so their order counts as well; the multiplication wraps
// around at 64 bits.
void Mix(std::uint64_t* hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) *hash = (*hash ^ bytes[i]) * 0x100000001B3ull;
}

// Everything the frame is drawn from, or false when the frame may look otherwise than it would
// at rest: the pointer over the frame (hot scroll bar parts) or a scroll bar being dragged.
bool FrameKey(HWND window, std::uint64_t* key) {
  if (GetCapture() == window) return false;
  RECT rect, client;
  POINT cursor;
  if (!GetWindowRect(window, &rect) || !GetClientRect(window, &client) || !GetCursorPos(&cursor))
    return false;
  // The client rectangle is turned into screen coordinates to be comparable with the cursor and
  // the window rectangle.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  if (PtInRect(&rect, cursor) && !PtInRect(&client, cursor)) return false;
  // The size field must be filled in before the call. Where a scroll bar cannot be queried the
  // record is zeroed, so that its content is the same each time.
  SCROLLBARINFO bars[2] = {{sizeof(SCROLLBARINFO)}, {sizeof(SCROLLBARINFO)}};
  if (!GetScrollBarInfo(window, OBJID_VSCROLL, &bars[0])) std::memset(&bars[0], 0, sizeof bars[0]);
  if (!GetScrollBarInfo(window, OBJID_HSCROLL, &bars[1])) std::memset(&bars[1], 0, sizeof bars[1]);
  const LONG_PTR styles[] = {GetWindowLongPtrA(window, GWL_STYLE),
                             GetWindowLongPtrA(window, GWL_EXSTYLE), GetFocus() == window ? 1 : 0,
                             GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOWFRAME)};
  std::uint64_t hash = 0xCBF29CE484222325ull;
  // The rectangle is in screen coordinates, so moving the control changes the key just as resizing
  // does.
  Mix(&hash, &rect, sizeof rect);
  Mix(&hash, styles, sizeof styles);
  Mix(&hash, bars, sizeof bars);
  *key = hash;
  return true;
}

// True when the whole control is on the screen, nothing over it: only then do its pixels on
// the window's surface show all of its frame.
bool WhollyShown(HWND window, HDC dc) {
  RECT rect;
  GetWindowRect(window, &rect);
  HRGN shown = CreateRectRgn(0, 0, 0, 0);
  HRGN whole = CreateRectRgnIndirect(&rect);
  // The system region is the visible part of the window in screen coordinates. A control partly
  // covered or off the screen gives a region unlike its full rectangle.
  const bool all = GetRandomRgn(dc, shown, SYSRGN) == 1 && EqualRgn(shown, whole);
  DeleteObject(whole);
  DeleteObject(shown);
  return all;
}

void Release(KeptFrame* kept) {
  if (kept->dc) {
    // The original bitmap goes back in first, since a bitmap still selected into a device context
    // cannot be deleted.
    SelectObject(kept->dc, kept->oldPicture);
    DeleteDC(kept->dc);
  }
  if (kept->picture) DeleteObject(kept->picture);
  kept->dc = nullptr;
  kept->picture = nullptr;
  kept->held = false;
}

// The window's pixels as just drawn, into the kept picture (made again for another size).
bool Capture(HWND window, KeptFrame* kept) {
  RECT rect;
  GetWindowRect(window, &rect);
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return false;
  HDC windowDc = GetWindowDC(window);
  if (!windowDc) return false;
  bool done = false;
  if (WhollyShown(window, windowDc)) {
    // The same bitmap serves for later captures as long as the size stays the same.
    if (!kept->dc || kept->width != width || kept->height != height) {
      Release(kept);
      BITMAPINFO info = {};
      info.bmiHeader.biSize = sizeof info.bmiHeader;
      info.bmiHeader.biWidth = width;
      // A negative height makes a bitmap whose rows run from top to bottom.
      info.bmiHeader.biHeight = -height;
      info.bmiHeader.biPlanes = 1;
      info.bmiHeader.biBitCount = 32;
      info.bmiHeader.biCompression = BI_RGB;
      void* bits = nullptr;
      kept->dc = CreateCompatibleDC(windowDc);
      kept->picture =
          kept->dc ? CreateDIBSection(kept->dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
      if (kept->picture) {
        kept->oldPicture = SelectObject(kept->dc, kept->picture);
        kept->width = width;
        kept->height = height;
      } else {
        // Also drops a device context left without a bitmap, so a non-null dc below means there is
        // a picture to copy into.
        Release(kept);
      }
    }
    done = kept->dc && BitBlt(kept->dc, 0, 0, width, height, windowDc, 0, 0, SRCCOPY);
  }
  ReleaseDC(window, windowDc);
  return done;
}

// The kept frame back onto the window, its client area left alone.
void Restore(HWND window, const KeptFrame& kept) {
  HDC windowDc = GetWindowDC(window);
  if (!windowDc) return;
  RECT window_rect, client;
  GetWindowRect(window, &window_rect);
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  // The window's device context starts at the window's corner: with the window at 100, 50 and the
  // client area at 102, 52, the client area becomes 2, 2.
  OffsetRect(&client, -window_rect.left, -window_rect.top);
  ExcludeClipRect(windowDc, client.left, client.top, client.right, client.bottom);
  BitBlt(windowDc, 0, 0, kept.width, kept.height, kept.dc, 0, 0, SRCCOPY);
  ReleaseDC(window, windowDc);
}

LRESULT CALLBACK KeptFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* kept = static_cast<KeptFrame*>(GetPropA(window, kProperty));
  if (!kept) return DefWindowProcA(window, message, wParam, lParam);
  // Copied out because the record is deleted on WM_NCDESTROY, before the last call below.
  const WNDPROC proc = kept->proc;
  if (message == WM_NCPAINT) {
    std::uint64_t key = 0;
    const bool keyed = FrameKey(window, &key);
    if (keyed && kept->held && kept->key == key) {
      Restore(window, *kept);
      return 0;
    }
    const LRESULT result = CallWindowProcA(proc, window, message, wParam, lParam);
    // Only a whole frame drawn is kept: a part may stand beside an older picture.
    const bool whole = wParam == 1;
    // If any condition fails, held becomes false, so an outdated picture is not put back next
    // time.
    kept->held = keyed && whole && Capture(window, kept);
    kept->key = key;
    return result;
  }
  if (message == WM_NCDESTROY) {
    // This is the last message a window gets, so the record is freed here, and the old procedure
    // still receives the message afterwards.
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
    RemovePropA(window, kProperty);
    Release(kept);
    delete kept;
  }
  return CallWindowProcA(proc, window, message, wParam, lParam);
}

}  // namespace

void KeepControlFrame(HWND control) {
  // A second call for the same control does nothing. Otherwise proc would be KeptFrameProc itself,
  // and it would call itself without end.
  if (!control || GetPropA(control, kProperty)) return;
  auto* kept = new KeptFrame;
  kept->proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(control, GWLP_WNDPROC));
  // The property is set before the procedure is replaced, because KeptFrameProc falls back to
  // DefWindowProcA when it finds no record.
  SetPropA(control, kProperty, kept);
  SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(KeptFrameProc));
}
