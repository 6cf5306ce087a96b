#include "shell/frame/ui/caption_strip.h"

#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"

namespace {

RECT StripRect() {
  const ShellState& shell = Shell();
  return RECT{shell.workRect.left, shell.workRect.top, shell.workRect.right + 300,
              shell.mdiClientRect.top - 3};
}

}  // namespace

HFONT CreateArialFont(int weight, int height) {
  return CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_STROKE_PRECIS,
                     CLIP_STROKE_PRECIS, DRAFT_QUALITY, 12, "Arial");
}

int GetFontLineHeight(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return metrics.tmHeight + metrics.tmExternalLeading;
}

void PaintCaptionStrip(HWND frame, HDC dc, int code) {
  const SectionDescriptor* section = FindSection(code);
  if (!section || !frame) return;
  ShellState& shell = Shell();
  shell.captionSection = code;
  HDC target = dc ? dc : GetDC(frame);
  RECT strip = StripRect();
  HBRUSH brush = CreateSolidBrush(GetSectionColor(code));
  FillRect(target, &strip, brush);
  DeleteObject(brush);
  char title[256] = {};
  LoadStringA(shell.instance, section->captionTitleId, title, sizeof title);
  RECT text = {shell.workRect.left + 10, shell.workRect.top, shell.workRect.right,
               shell.mdiClientRect.top - 2};
  HGDIOBJ oldFont = SelectObject(target, shell.fonts.caption);
  int oldMode = SetBkMode(target, TRANSPARENT);
  COLORREF oldColor = SetTextColor(target, RGB(255, 255, 255));
  DrawTextA(target, title, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  SetTextColor(target, oldColor);
  SetBkMode(target, oldMode);
  SelectObject(target, oldFont);
  if (!dc) ReleaseDC(frame, target);
}

void RepaintCaptionStrip() {
  if (!Shell().frame) return;
  RECT strip = StripRect();
  InvalidateRect(Shell().frame, &strip, FALSE);
  UpdateWindow(Shell().frame);
}
