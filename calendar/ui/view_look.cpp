/*
 * Draws what the week and month views have in common with GDI, and opens the dialog that changes
 * their looks. A look is read first; its font size then selects the item font and its background
 * value picks white or pastel painting. Title strip and buttons paint from bitmaps held in globals
 * without a lock, so painting and releasing belong on one thread. Releasing between paints is
 * allowed, because the next paint loads what it needs again.
 */
#include "calendar/ui/view_look.h"

#include "calendar/dialogs/ui/view_settings_dialog.h"
#include "calendar/ui/calendar_ids.h"
#include "calendar/ui/cell_views.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/window_helpers.h"
#include "shell/common/view_preferences.h"

namespace {

constexpr int kButtonBarWidth = 305;
constexpr COLORREF kPressedGrey = RGB(190, 190, 190);

// Only the argument that fits the shape is read: box for an ellipse, three corners for a triangle.
// The null pen leaves the shape without an outline, and the old brush goes back before the delete
// because GDI does not delete a selected object.
void FillShape(HDC dc, COLORREF color, bool ellipse, const POINT* corners, const RECT& box) {
  HBRUSH brush = CreateSolidBrush(color);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  if (ellipse) {
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
  } else {
    Polygon(dc, corners, 3);
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
}

// The title strip's and the buttons' pictures (raised and pressed), loaded at their first paint
// and kept until ReleaseViewPictures: a picture read from the resources costs the paint of a
// switch some 0.6 ms under Wine.
HBITMAP g_titlePicture = nullptr;
HBITMAP g_buttonPictures[2][2] = {};

}  // namespace

CalendarViewLook ReadViewLook(CellViewKind kind) {
  CalendarViewLook look = {1, 2};
  if (kind == CellViewKind::kMonth) {
    ReadMonthViewLook(&look.background, &look.fontSize);
  } else {
    ReadWeekViewLook(&look.background, &look.fontSize);
  }
  return look;
}

bool IsSmallItemFont(const CalendarViewLook& look) {
  return look.fontSize == 1;
}

HFONT CreateItemFont(const CalendarViewLook& look) {
  if (IsSmallItemFont(look)) return CreateSmallFont(FW_NORMAL, FALSE);
  return CreateSansSerifFont(FW_NORMAL, look.fontSize == 2 ? -11 : -14, 0, FALSE);
}

// The shapes are measured from the right and bottom coordinates, not from the width and height. At
// 0, 0, 700, 500 the triangle is (0,0), (318,0), (159,416), and the ellipses span x 467 to 933 and
// 420 to 980, so both reach past the right edge and rely on clipping. Later shapes cover earlier
// ones.
void DrawViewBackground(HDC dc, const RECT& rect, const ViewColors& colors, int background) {
  if (background == 0) {
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    return;
  }
  HBRUSH fill = CreateSolidBrush(colors.fill);
  FillRect(dc, &rect, fill);
  DeleteObject(fill);
  const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
  POINT triangle[3] = {{l, t},
                       {static_cast<int>(r / 2.2), t},
                       {static_cast<int>(r / 2.2) / 2, static_cast<int>(b / 1.2)}};
  FillShape(dc, colors.triangle, false, triangle, {});
  FillShape(dc, colors.firstEllipse, true, nullptr, {r - r / 3, t + 20, r + r / 3, b + 20});
  int a = static_cast<int>(r / 2.5);
  FillShape(dc, colors.secondEllipse, true, nullptr, {r - a, b / 2, r + a, b + b / 2});
}

void DrawTitleStrip(HWND window, HDC dc, const char* text) {
  HDC own = dc ? nullptr : GetDC(window);
  HDC target = dc ? dc : own;
  RECT client;
  GetClientRectMin(window, &client);
  RECT r = {kButtonBarWidth, client.top + 4, client.right - 2, client.top + 27};
  if (!g_titlePicture) g_titlePicture = LoadDibResource(target, kDibResourceType, "cal_pal2.bmp");
  if (g_titlePicture) StretchBitmap(target, g_titlePicture, r);
  DrawSunkenFrame(target, r, RGB(0, 0, 0), RGB(0, 0, 0));
  if (text && text[0]) {
    HFONT font = CreateSansSerifFont(FW_BOLD, -11, 0, FALSE);
    HGDIOBJ oldFont = SelectObject(target, font);
    int oldMode = SetBkMode(target, TRANSPARENT);
    COLORREF oldColor = SetTextColor(target, RGB(0, 0, 0));
    RECT textRect = r;
    textRect.top += 2;
    DrawTextA(target, text, -1, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(target, oldColor);
    SetBkMode(target, oldMode);
    SelectObject(target, oldFont);
    DeleteObject(font);
  }
  if (own) ReleaseDC(window, own);
}

void DrawViewButton(HDC dc, bool next, bool pressed, int x, int y) {
  // A reference into the cache, so the loaded handle is kept for later paints. After a failed load
  // the entry stays null and the next paint tries again.
  HBITMAP& picture = g_buttonPictures[next ? 1 : 0][pressed ? 1 : 0];
  if (!picture) {
    picture = LoadDibResource(dc, kDibResourceType, next ? "cal_next.bmp" : "cal_prev.bmp");
    if (!picture) return;
    // Recolours the cached bitmap itself, once after loading; the raised and pressed states
    // therefore need separate bitmaps.
    if (pressed) ReplaceBitmapColor(picture, RGB(0, 0, 0), kPressedGrey);
  }
  DrawBitmap(dc, picture, x, y);
}

void ReleaseViewPictures() {
  if (g_titlePicture) DeleteObject(g_titlePicture);
  g_titlePicture = nullptr;
  for (auto& pictures : g_buttonPictures) {
    for (HBITMAP& picture : pictures) {
      if (picture) DeleteObject(picture);
      picture = nullptr;
    }
  }
}

int ShowViewSettings(HWND owner, int mode) {
  if (ShowViewSettingsDialog(owner, mode) != 1) return 0;
  ReloadWeekView();
  ReloadMonthView();
  return 1;
}
