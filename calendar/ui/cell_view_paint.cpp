/*
 * Lays out and paints the week and month views. LayOutCells stores a rectangle and item lines in
 * the loaded cells, and PaintCellView later computes the grid afresh from the same client area, so
 * both must use the same measures or items and grid drift apart. A paint draws background, grid,
 * items, title and buttons in that order on an off-screen bitmap and copies it to the window in
 * one step. That single bitmap serves both kinds of view and is kept until the size changes or
 * ReleaseCellViewCanvas runs.
 */
#include "calendar/ui/cell_view_paint.h"

#include <cstdio>

#include "calendar/ui/item_lines.h"
#include "calendar/view_grids.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/window_helpers.h"
#include "store/engine/date_texts.h"
#include "store/engine/today.h"

namespace {

constexpr COLORREF kTodayColor = RGB(200, 50, 200);
constexpr COLORREF kDayColor = RGB(0, 0, 255);
constexpr COLORREF kSundayColor = RGB(255, 0, 0);
// The month grid uses this colour when the look has a background and kGridOff otherwise; the
// week's outlines use it in either case.
constexpr COLORREF kGridOn = RGB(203, 198, 206);
constexpr COLORREF kGridOff = RGB(210, 210, 210);
constexpr int kHeaderFontHeight = -11;

ViewRect ClientArea(HWND window) {
  RECT client;
  GetClientRectMin(window, &client);
  return {client.left, client.top, client.right, client.bottom};
}

RECT ToRect(const ViewRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

HFONT CreateHeaderFont() {
  return CreateSansSerifFont(FW_NORMAL, kHeaderFontHeight, 0, FALSE);
}

// The font exists only for the measurement. LayOutCells needs the same height that PaintCellView
// gets from its own header font, or the cell rectangles would not meet the drawn grid.
int HeaderLineHeight(HDC dc) {
  HFONT font = CreateHeaderFont();
  int height = GetLineHeight(dc, font);
  DeleteObject(font);
  return height;
}

bool IsToday(const DateRecord& date) {
  int year = 0, month = 0, day = 0;
  GetToday(&year, &month, &day);
  return date.day == day && date.month == month && date.year == year;
}

std::string LoadText(int id) {
  // A longer string is cut to 63 characters, and an id that is not found gives an empty text.
  char text[64] = {};
  LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id), text, sizeof text);
  return text;
}

void DrawLabel(HDC dc, const std::string& text, RECT rect, UINT format, COLORREF color) {
  SetTextColor(dc, color);
  // DT_VCENTER works only together with DT_SINGLELINE; DT_NOPREFIX draws an ampersand as it
  // stands.
  DrawTextA(dc, text.c_str(), -1, &rect, format | DT_SINGLELINE | DT_NOPREFIX);
}

void DrawMonthGrid(HDC dc, const CellView& v, HFONT header, const MonthGrid& g) {
  HPEN pen = CreatePen(PS_SOLID, 1, v.look.background ? kGridOn : kGridOff);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // The test for a width above 0 keeps the loop finite: in a tiny window a step of 0 would never
  // reach the right edge. The rows below have the same guard.
  for (int x = g.grid.left; g.columnWidth > 0 && x <= g.grid.right; x += g.columnWidth)
    DrawLine(dc, x, g.grid.top, x, g.grid.bottom);
  for (int y = g.grid.top; g.rowHeight > 0 && y <= g.grid.bottom; y += g.rowHeight)
    DrawLine(dc, g.grid.left, y, g.grid.right, y);
  SelectObject(dc, oldPen);
  DeleteObject(pen);

  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ oldFont = SelectObject(dc, header);
  // Column 0 is Sunday, and the weekday names must have consecutive ids from
  // IDS_WEEKDAY_NAME_FIRST on.
  for (int i = 0; i < 7; ++i) {
    RECT r = {g.grid.left + i * g.columnWidth, g.grid.top - g.headerHeight,
              g.grid.left + (i + 1) * g.columnWidth, g.grid.top};
    DrawLabel(dc, LoadText(IDS_WEEKDAY_NAME_FIRST + i), r, DT_CENTER | DT_VCENTER,
              i == 0 ? kSundayColor : RGB(0, 0, 0));
  }
  SelectObject(dc, v.itemFont);
  for (int c = 0; c < v.Cells().CellCount(); ++c) {
    const DayCell& cell = v.Cells().Cell(c);
    // Today's colour comes before the choice by background.
    COLORREF color = IsToday(cell.Date())     ? kTodayColor
                     : v.look.background != 0 ? kDayColor
                                              : RGB(0, 0, 0);
    char number[8];
    std::snprintf(number, sizeof number, "%d", cell.day);
    DrawLabel(dc, number, ToRect(cell.rect), DT_RIGHT | DT_TOP, color);
  }
  // This also takes the header font out of the device context, so PaintCellView can delete it.
  SelectObject(dc, oldFont);
}

void DrawWeekGrid(HDC dc, const CellView& v, const WeekGrid& g) {
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ oldFont = SelectObject(dc, v.itemFont);
  int h = GetLineHeight(dc, v.itemFont) + 2;
  HPEN pen = CreatePen(PS_SOLID, 1, kGridOn);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // Rectangle fills its inside with the current brush; the null brush keeps the background and the
  // day's heading visible.
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  for (int i = 0; i < v.Cells().CellCount(); ++i) {
    const DayCell& cell = v.Cells().Cell(i);
    int weekday = GetWeekday(cell.year, cell.month, cell.day, nullptr);
    char text[48];
    std::snprintf(text, sizeof text, "%s %d", LoadText(IDS_WEEKDAY_NAME_FIRST + weekday).c_str(),
                  cell.day);
    // Sunday comes before today here: if today is a Sunday, its heading is red.
    COLORREF color = weekday == 0 ? kSundayColor : IsToday(cell.Date()) ? kTodayColor : kDayColor;
    DrawLabel(dc, text, ToRect(WeekDayHeaderRect(g, i, h)), DT_RIGHT | DT_VCENTER, color);
    ViewRect outline = WeekCellOutline(g, i);
    Rectangle(dc, outline.left, outline.top, outline.right, outline.bottom);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  SelectObject(dc, oldFont);
}

// Kept from paint to paint while the size stays: a new canvas's memory is only mapped in page by
// page as the first paint draws on it, some 1.5 ms for a large window.
struct Canvas {
  // Owned by the kept canvas; null means there is none yet, and the next paint makes one.
  HBITMAP bitmap = nullptr;
  int width = 0;
  int height = 0;
};

Canvas& KeptCanvas() {
  static Canvas canvas;
  return canvas;
}

HBITMAP CanvasOfSize(HDC windowDc, int width, int height) {
  Canvas& canvas = KeptCanvas();
  // A paint at the same size, say 800 by 600 twice, gets the same bitmap back with the old picture
  // still on it, so the paint has to cover the whole area.
  if (canvas.bitmap && canvas.width == width && canvas.height == height) return canvas.bitmap;
  ReleaseCellViewCanvas();
  // If the creation fails, the null bitmap fails the test above and the next paint tries again.
  canvas = {CreateScreenLikeBitmap(windowDc, width, height), width, height};
  return canvas.bitmap;
}

}  // namespace

void LayOutCells(CellView& v) {
  if (!v.window) return;
  HDC dc = GetDC(v.window);
  ViewRect client = ClientArea(v.window);
  int textHeight = GetLineHeight(dc, v.itemFont);
  if (v.kind == CellViewKind::kMonth) {
    MonthGrid g = LayoutMonthGrid(client, HeaderLineHeight(dc), v.shown.year, v.shown.month);
    for (int c = 0; c < v.Cells().CellCount(); ++c) {
      // Month cells find their place by day number, week cells by their position from the first
      // shown day.
      v.Cells().Cell(c).rect = MonthCellRect(g, v.Cells().Cell(c).day);
      v.Cells().LayoutCellItems(c, textHeight);
    }
  } else {
    WeekGrid g = LayoutWeekGrid(client);
    for (int c = 0; c < v.Cells().CellCount(); ++c) {
      v.Cells().Cell(c).rect = WeekCellRect(g, c);
      v.Cells().LayoutCellItems(c, textHeight);
    }
  }
  ReleaseDC(v.window, dc);
}

std::string ViewTitle(const CellView& v) {
  char text[128] = {};
  if (v.kind == CellViewKind::kMonth) {
    char month[16] = {};
    GetMonthName(v.shown.month, month);
    std::snprintf(text, sizeof text, "%s %d", month, v.shown.year);
    return text;
  }
  DateRecord last;
  // Without a valid last day there is no range to show, and the title stays empty.
  if (!WeekLastDay(v.weekStart, &last)) return "";
  char first[16] = {}, second[16] = {};
  GetMonthName(v.weekStart.month, first);
  GetMonthName(last.month, second);
  FormatDateRange(text, sizeof text, v.weekStart.day, first, v.weekStart.year, last.day, second,
                  last.year);
  return text;
}

void ReleaseCellViewCanvas() {
  Canvas& canvas = KeptCanvas();
  // The bitmap must not be selected into a device context at this point, because DeleteObject
  // fails on a selected one.
  if (canvas.bitmap) DeleteObject(canvas.bitmap);
  canvas = {};
  ReleaseViewPictures();
}

void PaintCellView(CellView& v) {
  PAINTSTRUCT paint;
  HDC windowDc = BeginPaint(v.window, &paint);
  // A WM_PAINT sent after the loop's own paint already drew the window (RedrawWindow with
  // RDW_UPDATENOW from another program, say) has nothing left to draw.
  if (IsRectEmpty(&paint.rcPaint)) {
    // BeginPaint needs its EndPaint on this early way out too.
    EndPaint(v.window, &paint);
    return;
  }
  RECT client;
  GetClientRect(v.window, &client);
  // Drawn off screen first: the background, grid and lines would flicker in turn.
  HDC dc = CreateCompatibleDC(windowDc);
  HGDIOBJ oldCanvas = SelectObject(dc, CanvasOfSize(windowDc, client.right, client.bottom));
  RECT r = client;
  // The band above holds the title and the buttons: with a top of 5 and a height of 22 they end at
  // 27, inside the 35 pixels.
  r.top += 35;
  r.left += 3;
  // The background covers r whole: the face colour goes only to the band above it and left of it.
  RECT band = {client.left, client.top, client.right, r.top};
  FillRect(dc, &band, GetSysColorBrush(COLOR_BTNFACE));
  band = {client.left, r.top, r.left, client.bottom};
  FillRect(dc, &band, GetSysColorBrush(COLOR_BTNFACE));
  bool month = v.kind == CellViewKind::kMonth;
  DrawViewBackground(dc, r, month ? kMonthViewColors : kWeekViewColors, v.look.background);
  // Measured as in LayOutCells, so the grid falls on the stored cell rectangles.
  ViewRect area = ClientArea(v.window);
  if (month) {
    HFONT header = CreateHeaderFont();
    MonthGrid grid = LayoutMonthGrid(area, GetLineHeight(dc, header), v.shown.year, v.shown.month);
    DrawMonthGrid(dc, v, header, grid);
    DeleteObject(header);
  } else {
    DrawWeekGrid(dc, v, LayoutWeekGrid(area));
  }
  DrawCellItems(dc, v.Cells(), v.itemFont, v.lines);
  // Drawn after the items, so it covers whatever reached into the bottom 5 pixels; the frame ends
  // just above it.
  RECT strip = {r.left, r.bottom - 5, r.right, r.bottom};
  FillRect(dc, &strip, GetSysColorBrush(COLOR_BTNFACE));
  DrawTitleStrip(v.window, dc, ViewTitle(v).c_str());
  RECT frame = {r.left, r.top, r.right - 1, r.bottom - 5};
  DrawSunkenFrame(dc, frame, RGB(0, 0, 0), RGB(0, 0, 0));
  for (int i = 0; i < kCellViewButtonCount; ++i)
    DrawViewButton(dc, i == kNextButton, v.press.Pressed() == i, v.buttons[i].left,
                   v.buttons[i].top);
  BitBlt(windowDc, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
  // The canvas outlives this device context and must be taken out of it, or it could be neither
  // deleted nor selected for the next paint.
  SelectObject(dc, oldCanvas);
  DeleteDC(dc);
  EndPaint(v.window, &paint);
}
