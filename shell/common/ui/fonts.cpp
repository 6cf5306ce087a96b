/*
 * Creates the program's fonts and measures fonts and text. The two Create functions share MakeFont
 * and its fixed quality settings; the caller owns the returned font and can release it with
 * DeleteGdiObject. The measuring functions that select a font put the previous one back before
 * returning, while MeasureText relies on the font already selected.
 */
#include "shell/common/ui/fonts.h"

#include <cstring>

namespace {

constexpr BYTE kStringPrecision = OUT_STRING_PRECIS;  // 1
constexpr BYTE kStrokeClipping = CLIP_STROKE_PRECIS;  // 2
constexpr BYTE kDraftQuality = DRAFT_QUALITY;         // 1
constexpr BYTE kSwissVariablePitch = 0x16;

HFONT MakeFont(const char* face, int height, int width, int weight, BOOL italic) {
  return CreateFontA(height, width, 0, 0, weight, italic ? TRUE : FALSE, FALSE, FALSE, ANSI_CHARSET,
                     kStringPrecision, kStrokeClipping, kDraftQuality, kSwissVariablePitch, face);
}

}  // namespace

HFONT CreateSmallFont(int weight, BOOL italic) {
  // A negative height asks for the character height without internal leading; width 0 leaves the
  // width to the font mapper.
  return MakeFont("Small Fonts", -9, 0, weight, italic);
}

HFONT CreateSansSerifFont(int weight, int height, int width, BOOL italic) {
  return MakeFont("MS Sans Serif", height, width, weight, italic);
}

void InitTimesFont(LOGFONTA* description) {
  // Zeroing also settles the width, angles, underline and strike-out, which are not set below.
  std::memset(description, 0, sizeof *description);
  description->lfHeight = -13;
  description->lfWeight = FW_NORMAL;
  description->lfItalic = 255;
  description->lfCharSet = ANSI_CHARSET;
  description->lfOutPrecision = OUT_TT_PRECIS;  // 3
  description->lfClipPrecision = kStrokeClipping;
  description->lfQuality = kDraftQuality;
  description->lfPitchAndFamily = 12;
  lstrcpynA(description->lfFaceName, "Times New Roman", LF_FACESIZE);
}

void DeleteGdiObject(HGDIOBJ object) {
  if (object) DeleteObject(object);
}

int GetLineHeight(HDC dc, HFONT font) {
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  return metrics.tmHeight + metrics.tmExternalLeading;
}

TEXTMETRICA GetScreenFontMetrics(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return metrics;
}

DWORD MeasureText(HDC dc, const char* text, int length) {
  SIZE size = {};
  if (!GetTextExtentPoint32A(dc, text, length, &size)) return 0;
  // A text 40 wide and 13 high gives 0x000D0028; each measure keeps just its low 16 bits.
  return MAKELONG(size.cx, size.cy);
}
