// The side pane's four indicators (repeat, alarm, all-day, call), which the day view's window
// draws and presses itself instead of four button windows.
#include "calendar/ui/calendar_state.h"
#include "calendar/ui/day_view.h"
#include "calendar/ui/day_view_internal.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/fonts.h"

namespace {

// An indicator's picture in the system's button colours, kept for the run: a whole repaint of
// the view draws all four, and loading and recolouring one costs more than drawing it.
struct IndicatorPicture {
  HBITMAP bitmap = nullptr;
  COLORREF face = 0, highlight = 0, shadow = 0;
};
IndicatorPicture g_indicatorPictures[kIndicatorCount][2];

HBITMAP IndicatorBitmap(int indicator, int on) {
  static const char* const kPictures[kIndicatorCount][2] = {{"BMP_RECUR1", "BMP_RECUR2"},
                                                            {"BMP_ALARM1", "BMP_ALARM2"},
                                                            {"BMP_ALLDAY1", "BMP_ALLDAY2"},
                                                            {"BMP_CALL1", "BMP_CALL2"}};
  IndicatorPicture& kept = g_indicatorPictures[indicator][on];
  const COLORREF face = GetSysColor(COLOR_BTNFACE), highlight = GetSysColor(COLOR_BTNHIGHLIGHT),
                 shadow = GetSysColor(COLOR_BTNSHADOW);
  if (kept.bitmap && kept.face == face && kept.highlight == highlight && kept.shadow == shadow)
    return kept.bitmap;
  if (kept.bitmap) DeleteGdiObject(kept.bitmap);
  kept = {LoadBitmapPicture(GetModuleHandleA(nullptr), kPictures[indicator][on]), face, highlight,
          shadow};
  ReplaceBitmapColor(kept.bitmap, RGB(192, 192, 192), face);
  ReplaceBitmapColor(kept.bitmap, RGB(255, 255, 255), highlight);
  ReplaceBitmapColor(kept.bitmap, RGB(128, 128, 128), shadow);
  return kept.bitmap;
}

RECT IndicatorRect(int indicator) {
  const ViewRect& r = Calendar().layout.indicators[indicator];
  return {r.left, r.top, r.right, r.bottom};
}

int IndicatorAt(int x, int y) {
  const POINT point = {x, y};
  for (int i = 0; i < kIndicatorCount; ++i) {
    const RECT rect = IndicatorRect(i);
    if (PtInRect(&rect, point)) return i;
  }
  return -1;
}

// A press on an indicator clicks it when released over it, as a button does.
int g_pressedIndicator = -1;

}  // namespace

namespace day_view {

// The indicators are drawn by the window itself, as the owner-drawn buttons they replace drew
// them (face colour, the picture from the corner): four windows fewer to show and paint.
void DrawIndicators(HDC dc, const RECT& area) {
  for (int i = 0; i < kIndicatorCount; ++i) {
    const RECT rect = IndicatorRect(i);
    RECT shared;
    if (!IntersectRect(&shared, &rect, &area)) continue;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    DrawBitmap(dc, IndicatorBitmap(i, Calendar().indicators[i] == 1 ? 1 : 0), rect.left, rect.top);
    RestoreDC(dc, saved);
  }
}

void ReleaseIndicatorPictures() {
  for (auto& pictures : g_indicatorPictures) {
    for (IndicatorPicture& picture : pictures) {
      if (picture.bitmap) DeleteGdiObject(picture.bitmap);
      picture = {};
    }
  }
}

// Only an indicator whose picture changes is drawn again.
void SetIndicators(const int (&shown)[kIndicatorCount]) {
  CalendarState& c = Calendar();
  for (int i = 0; i < kIndicatorCount; ++i) {
    if (c.indicators[i] == shown[i]) continue;
    c.indicators[i] = shown[i];
    const RECT rect = IndicatorRect(i);
    InvalidateRect(c.window, &rect, FALSE);
  }
}

bool PressIndicator(HWND window, int x, int y) {
  g_pressedIndicator = IndicatorAt(x, y);
  if (g_pressedIndicator < 0) return false;
  SetCapture(window);
  return true;
}

bool ReleaseIndicator(HWND window, int x, int y) {
  const int pressed = g_pressedIndicator;
  if (pressed < 0) return false;
  g_pressedIndicator = -1;
  ReleaseCapture();
  if (IndicatorAt(x, y) == pressed)
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(kIndicatorIds[pressed], BN_CLICKED), 0);
  return true;
}

void ForgetIndicatorPress() {
  g_pressedIndicator = -1;
}

}  // namespace day_view

void RepaintIndicators() {
  for (int i = 0; i < kIndicatorCount; ++i) {
    const RECT rect = IndicatorRect(i);
    InvalidateRect(Calendar().window, &rect, FALSE);
  }
}
