/*
 * Paints frames, bevels, panels, patterned frames, disabled text and gradients with plain GDI
 * calls. OrSystem swaps kDefaultColor for a system colour, and the frames and bevels are drawn by
 * Lines or LinesWithEnd under a ScopedPen. Patterned frames take another path: a bitmap is
 * recoloured into a brush for FrameRect, which leaves out the rectangle's right column and bottom
 * row, while the line-drawn frames include them.
 */
#include "shell/common/ui/drawing.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "shell/common/ui/bitmaps.h"

namespace {

constexpr int kCheckerPattern = 8033;

COLORREF OrSystem(ColorValue color, int systemColor) {
  return color == kDefaultColor ? GetSysColor(systemColor) : static_cast<COLORREF>(color);
}

// A pen selected for the lifetime of the object; the previous pen comes back afterwards.
class ScopedPen {
 public:
  // Members initialise in declaration order, so pen_ exists before old_ is set by selecting it.
  ScopedPen(HDC dc, COLORREF color)
      : dc_(dc), pen_(CreatePen(PS_SOLID, 1, color)), old_(SelectObject(dc, pen_)) {}
  ~ScopedPen() {
    // A pen cannot be deleted properly while it is selected, so the old one is put back first.
    SelectObject(dc_, old_);
    DeleteObject(pen_);
  }
  ScopedPen(const ScopedPen&) = delete;
  ScopedPen& operator=(const ScopedPen&) = delete;

 private:
  HDC dc_;
  HPEN pen_;
  HGDIOBJ old_;
};

// Connected lines through the points, each stopping short of its end point as LineTo does.
void Lines(HDC dc, COLORREF color, std::initializer_list<POINT> points) {
  ScopedPen pen(dc, color);
  // The list must hold at least one point, since the first is read unchecked.
  const POINT* p = points.begin();
  MoveToEx(dc, p->x, p->y, nullptr);
  for (++p; p != points.end(); ++p) LineTo(dc, p->x, p->y);
}

// The same, with the last point painted too.
void LinesWithEnd(HDC dc, COLORREF color, std::initializer_list<POINT> points) {
  Lines(dc, color, points);
  SetPixel(dc, (points.end() - 1)->x, (points.end() - 1)->y, color);
}

void DrawFrame(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
  // On (0, 0, 10, 10) the second pass repaints the corners (10, 0) and (0, 10); the former keeps
  // the second colour, the latter is set back below.
  LinesWithEnd(dc, topLeft, {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}});
  LinesWithEnd(dc, bottomRight, {{r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}});
  SetPixel(dc, r.left, r.bottom, topLeft);  // the left corners belong to the first colour
}

// The 8 x 8 checker pattern with its black and white pixels recoloured in one pass.
HBRUSH CreateCheckerBrush(COLORREF black, COLORREF white) {
  HBITMAP pattern = LoadBitmapPicture(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kCheckerPattern));
  if (!pattern) return nullptr;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 8;
  info.bmiHeader.biHeight = 8;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  DWORD pixels[64] = {};
  HDC screen = GetDC(nullptr);
  int rows = GetDIBits(screen, pattern, 0, 8, pixels, &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  DeleteObject(pattern);
  if (rows != 8) return nullptr;
  // COLORREF keeps red in the low byte, a 32-bit DIB keeps blue there: pure red 0x0000FF becomes
  // 0xFF0000.
  auto asDib = [](COLORREF c) -> DWORD {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  };
  // Deciding from the original pixel keeps a new colour that is itself black or white from being
  // swapped again; the unused top byte is masked off.
  for (DWORD& pixel : pixels) pixel = (pixel & 0xFFFFFF) == 0 ? asDib(black) : asDib(white);
  // A packed DIB has its pixels straight after the header here, as 32-bit BI_RGB needs no colour
  // table.
  struct {
    BITMAPINFOHEADER header;
    DWORD bits[64];
  } packed = {info.bmiHeader, {}};
  std::copy(std::begin(pixels), std::end(pixels), packed.bits);
  return CreateDIBPatternBrushPt(&packed, DIB_RGB_COLORS);
}

void FrameWithChecker(HDC dc, const RECT& rect, COLORREF black, COLORREF white) {
  HBRUSH brush = CreateCheckerBrush(black, white);
  if (!brush) return;
  FrameRect(dc, &rect, brush);
  DeleteObject(brush);
}

}  // namespace

void DrawSunkenFrame(HDC dc, const RECT& rect, ColorValue first, ColorValue second) {
  DrawFrame(dc, rect, OrSystem(first, COLOR_BTNSHADOW), OrSystem(second, COLOR_BTNHIGHLIGHT));
}

void DrawSunkenEdge(HDC dc, const RECT& rect) {
  DrawSunkenFrame(dc, rect);
}

void DrawRaisedFrame(HDC dc, const RECT& rect, ColorValue first, ColorValue second) {
  DrawFrame(dc, rect, OrSystem(first, COLOR_BTNHIGHLIGHT), OrSystem(second, COLOR_BTNSHADOW));
}

void DrawSunkenBevel(HDC dc, const RECT& r, ColorValue light, ColorValue shadow, ColorValue dark) {
  Lines(dc, OrSystem(dark, COLOR_3DDKSHADOW),
        {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}});
  Lines(dc, OrSystem(shadow, COLOR_BTNSHADOW),
        {{r.left + 1, r.bottom - 1}, {r.left + 1, r.top + 1}, {r.right - 1, r.top + 1}});
  // Ending at left - 1 makes LineTo paint column left as well, so the light edge takes the
  // bottom-left corner from the dark one. On (0, 0, 10, 10) it covers row 10 from column 10 to 0.
  Lines(dc, OrSystem(light, COLOR_BTNHIGHLIGHT),
        {{r.right, r.top}, {r.right, r.bottom}, {r.left - 1, r.bottom}});
}

void DrawRaisedBevel(HDC dc, const RECT& r, ColorValue light, ColorValue shadow, ColorValue dark) {
  Lines(dc, OrSystem(light, COLOR_BTNHIGHLIGHT),
        {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}});
  Lines(dc, OrSystem(shadow, COLOR_BTNSHADOW),
        {{r.right - 1, r.top + 1}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}});
  Lines(dc, OrSystem(dark, COLOR_3DDKSHADOW),
        {{r.right, r.top}, {r.right, r.bottom}, {r.left - 1, r.bottom}});
}

void DrawWhitePanel(HWND, HDC dc, const RECT& rect) {
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  FrameRect(dc, &rect, face);
  DeleteObject(face);
}

int DrawLine(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  return 1;
}

void DrawXorRect(HDC dc, const RECT& r) {
  // Each side leaves out its end point, where the next one starts, so each corner is painted once.
  // With an XOR drawing mode selected, a second identical call therefore restores the picture.
  MoveToEx(dc, r.left, r.top, nullptr);
  LineTo(dc, r.right, r.top);
  LineTo(dc, r.right, r.bottom);
  LineTo(dc, r.left, r.bottom);
  LineTo(dc, r.left, r.top);
}

void DrawColorLine(HDC dc, int x1, int y1, int x2, int y2, ColorValue color) {
  ScopedPen pen(dc, static_cast<COLORREF>(color));
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

void DrawPatternFrame(HDC dc, const RECT& rect, ColorValue color) {
  // kDefaultColor stands for white here, not for a system colour.
  FrameWithChecker(dc, rect, RGB(0, 0, 0),
                   color == kDefaultColor ? RGB(255, 255, 255) : static_cast<COLORREF>(color));
}

void DrawDottedFrame(HDC dc, const RECT& rect, ColorValue dark, ColorValue face) {
  FrameWithChecker(dc, rect, OrSystem(dark, COLOR_3DDKSHADOW), OrSystem(face, COLOR_BTNFACE));
}

void DrawDisabledText(HDC dc, const char* text, const RECT& rect, UINT format, ColorValue grey,
                      ColorValue light) {
  // The light copy goes first so that the grey text lies over it. The caller should have set a
  // transparent background mode, or the second text's background would cover parts of the first.
  RECT shifted = rect;
  OffsetRect(&shifted, 1, 1);
  COLORREF old = SetTextColor(dc, OrSystem(light, COLOR_BTNHIGHLIGHT));
  DrawTextA(dc, text, -1, &shifted, format);
  SetTextColor(dc, old);
  old = SetTextColor(dc, OrSystem(grey, COLOR_GRAYTEXT));
  RECT place = rect;
  DrawTextA(dc, text, -1, &place, format);
  SetTextColor(dc, old);
}

void FillGradient(HDC dc, const RECT& rect, ColorValue from, ColorValue to, int kind) {
  for (const GradientBand& band :
       PlanGradient(rect.left, rect.top, rect.right, rect.bottom, from, to, kind)) {
    RECT area = {band.left, band.top, band.right, band.bottom};
    // Each band gets its own brush, deleted before the next band is drawn.
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(band.color));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
  }
}
