/*
 * Paints the current section's caption strip in layers, colour first, then picture, then title,
 * and offers a few drawing and placement helpers. PaintCaptionStrip takes the look from the
 * section's descriptor and records the section in the shared shell state. RepaintCaptionStrip
 * draws nothing itself but invalidates the same rectangle and lets the frame's paint handling do
 * the work. Both rely on the work area and MDI client rectangles in the shell state being up to
 * date.
 */
#include "shell/frame/ui/caption_strip.h"

#include <string>

#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/fonts.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// What the strip shows for a section: its colour and picture from the registry, unless the
// section keeps a palette of its own (the Planner's colour scheme, the Home style).
SectionCaptionStyle CaptionStyleOf(const SectionDescriptor& section) {
  if (section.captionStyle) return section.captionStyle();
  return {GetSectionColor(section.code), kWhite, section.captionPicture, false};
}

RECT StripRect() {
  const ShellState& shell = Shell();
  // The strip runs 300 pixels past the work area's right edge. The picture is stretched to this
  // same rectangle, so changing the 300 also changes the picture's scale.
  return RECT{shell.workRect.left, shell.workRect.top, shell.workRect.right + 300,
              shell.mdiClientRect.top - 3};
}

}  // namespace

int GetFontLineHeight(HFONT font) {
  const TEXTMETRICA metrics = GetScreenFontMetrics(font);
  return metrics.tmHeight + metrics.tmExternalLeading;
}

void PaintCaptionStrip(HWND frame, HDC dc, int code) {
  const SectionDescriptor* section = FindSection(code);
  if (!section || !frame) return;
  ShellState& shell = Shell();
  // Recorded before the visibility test, so a hidden frame still remembers which section to paint
  // later.
  shell.captionSection = code;
  // A frame not shown yet paints the strip of the section it shows with its first paint.
  if (!dc && !IsWindowVisible(frame)) return;
  SectionCaptionStyle style = CaptionStyleOf(*section);
  HDC target = dc ? dc : GetDC(frame);
  RECT strip = StripRect();
  HBRUSH brush = CreateSolidBrush(style.colour);
  FillRect(target, &strip, brush);
  DeleteObject(brush);
  DrawCaptionPicture(target, strip, style.pictureIsFile, style.picture.c_str());
  char title[256] = {};
  LoadStringA(shell.instance, section->captionTitleId, title, sizeof title);
  // The title is centred vertically in its own rectangle, which starts 10 pixels in and leaves out
  // the extra 300 on the right.
  RECT text = {shell.workRect.left + 10, shell.workRect.top, shell.workRect.right,
               shell.mdiClientRect.top - 2};
  // Font, background mode and text colour are put back afterwards, because the DC may belong to
  // the caller.
  HGDIOBJ oldFont = SelectObject(target, shell.fonts.caption);
  int oldMode = SetBkMode(target, TRANSPARENT);
  COLORREF oldColor = SetTextColor(target, style.textColour);
  DrawTextA(target, title, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  SetTextColor(target, oldColor);
  SetBkMode(target, oldMode);
  SelectObject(target, oldFont);
  // Only a DC fetched here is released; one passed in stays with the caller.
  if (!dc) ReleaseDC(frame, target);
}

void RepaintCaptionStrip() {
  if (!Shell().frame) return;
  RECT strip = StripRect();
  InvalidateRect(Shell().frame, &strip, FALSE);
  UpdateWindow(Shell().frame);
}

void DrawCaptionPicture(HDC dc, const RECT& rect, bool fromFile, const char* name) {
  if (!name || !*name) return;
  HBITMAP picture = fromFile
                        ? static_cast<HBITMAP>(LoadImageA(nullptr, name, IMAGE_BITMAP, 0, 0,
                                                          LR_LOADFROMFILE | LR_CREATEDIBSECTION))
                        : LoadDibResource(dc, "DIBITMAP", name);
  if (!picture) return;
  StretchBitmap(dc, picture, rect);
  // Both ways of loading yield a bitmap owned here, so it is deleted once it has been drawn.
  DeleteObject(picture);
}

void CenterWindow(HWND window) {
  HDC dc = GetDC(window);
  int screenWidth = GetDeviceCaps(dc, HORZRES);
  int screenHeight = GetDeviceCaps(dc, VERTRES);
  ReleaseDC(window, dc);
  RECT rect;
  GetWindowRect(window, &rect);
  // A window 400 wide on a screen 1024 wide gets x = 312; one wider than the screen gets a
  // negative x and sticks out equally on both sides.
  int x = (screenWidth - (rect.right - rect.left)) / 2;
  int y = (screenHeight - (rect.bottom - rect.top)) / 2;
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
