/*
 * Animates and paints owner-drawn section buttons whose brightness changes with a timer.
 * StartGlowButton sets the timer on the owner window; its ticks are meant for StepGlowButton,
 * which advances the button's GlowButton record and forces a repaint. The repaint comes back as a
 * draw-item request for DrawGlowButton, which picks the glowing or the plain look. The records
 * live in one static table, found by section code. A button must have been through DrawGlowButton
 * once before it can glow, since that is where its window is recorded.
 */
#include "shell/common/ui/glow_button.h"

#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/frame_queries.h"
#include "store/engine/section_codes.h"

namespace {

constexpr int kTextCapacity = 256;
constexpr int kDottedInset = 3;

// Made before the program's entry function runs, ended with it.
GlowButton g_glowButtons[] = {InitGlowButton(kSectionNotes), InitGlowButton(kSectionCalendar),
                              InitGlowButton(kSectionTodo), InitGlowButton(kSectionAnniversary)};

bool FrameIsActive(HWND button) {
  // GetActiveWindow looks at the calling thread only; when another top-level window is active the
  // result is false and the plain look is used.
  HWND active = GetActiveWindow();
  return active && active == GetAncestor(button, GA_ROOT);
}

// The colours a face is drawn in: the system's for the plain look, the glow's for the glowing.
struct FaceColors {
  ColorValue light, shadow, dark, text;
};

void DrawFace(HDC dc, const RECT& r, const char* text, bool pressed, const FaceColors& colors) {
  // The bevel includes its right and bottom edges, the item rectangle does not: with left 0 and
  // right 80 the last column is 79.
  RECT bevel = {r.left, r.top, r.right - 1, r.bottom - 1};
  if (pressed) {
    DrawSunkenBevel(dc, bevel, colors.light, colors.shadow, colors.dark);
  } else {
    DrawRaisedBevel(dc, bevel, colors.light, colors.shadow, colors.dark);
  }
  RECT textRect = r;
  if (pressed) OffsetRect(&textRect, 1, 1);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  COLORREF oldColor = SetTextColor(dc, colors.text);
  DrawTextA(dc, text, -1, &textRect,
            DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
}

void Fill(HDC dc, const RECT& r, ColorValue color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteGdiObject(brush);
}

RECT DottedRect(const RECT& r) {
  return {r.left + kDottedInset, r.top + kDottedInset, r.right - kDottedInset,
          r.bottom - kDottedInset};
}

// The three draw-item cases both looks share; false when none applies.
bool DrawByAction(HDC dc, const RECT& r, const char* text, const DRAWITEMSTRUCT& item,
                  const FaceColors& colors, ColorValue dotDark, ColorValue dotFace) {
  // A whole redraw of an unselected button gives a raised face without dots. A selection change
  // gives the pressed or the raised face, both with dots. A focus change alone draws nothing and
  // returns false.
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  bool entire = (item.itemAction & ODA_DRAWENTIRE) != 0;
  bool selection = (item.itemAction & ODA_SELECT) != 0;
  bool drawn = false;
  if (entire) {
    DrawFace(dc, r, text, false, colors);
    drawn = true;
  }
  if (selected && (entire || selection)) {
    DrawFace(dc, r, text, true, colors);
    DrawDottedFrame(dc, DottedRect(r), dotDark, dotFace);
    drawn = true;
  } else if (!selected && selection) {
    DrawFace(dc, r, text, false, colors);
    DrawDottedFrame(dc, DottedRect(r), dotDark, dotFace);
    drawn = true;
  }
  return drawn;
}

void DrawPlain(const DRAWITEMSTRUCT& item, const char* text) {
  HDC dc = item.hDC;
  const RECT& r = item.rcItem;
  FaceColors system = {GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW),
                       GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNTEXT)};
  // DrawFace paints no background, so the old face is cleared first, or the shifted text would
  // land on the earlier one.
  if (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) Fill(dc, r, GetSysColor(COLOR_BTNFACE));
  DrawByAction(dc, r, text, item, system, kDefaultColor, kDefaultColor);
  if (item.itemState & ODS_DISABLED) {
    // The disabled look covers whatever was drawn above.
    Fill(dc, r, GetSysColor(COLOR_BTNFACE));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    DrawDisabledText(dc, text, r, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    SetBkMode(dc, oldMode);
    RECT bevel = {r.left, r.top, r.right - 1, r.bottom - 1};
    DrawRaisedBevel(dc, bevel);
  }
}

void DrawGlowing(const GlowButton& glow, const DRAWITEMSTRUCT& item, const char* text) {
  const RECT& r = item.rcItem;
  int width = r.right - r.left, height = r.bottom - r.top;
  HDC memory = CreateCompatibleDC(item.hDC);
  // Made from item.hDC because a fresh memory DC holds a monochrome bitmap, and a bitmap made to
  // match that would have no colours.
  HBITMAP bitmap = CreateCompatibleBitmap(item.hDC, width, height);
  HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  HGDIOBJ oldFont =
      SelectObject(memory, reinterpret_cast<HFONT>(SendMessageA(item.hwndItem, WM_GETFONT, 0, 0)));
  RECT local = {0, 0, width, height};
  GlowColors colors = GlowColorsFor(glow.brightness);
  Fill(memory, local, colors.face);
  DrawDottedFrame(memory, DottedRect(local), colors.face, MakeColor(255, 255, 255));
  DrawByAction(memory, local, text, item,
               {colors.light, colors.shadow, colors.darkShadow, colors.text}, colors.face,
               MakeColor(255, 255, 255));
  BitBlt(item.hDC, r.left, r.top, width, height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, oldFont);
  SelectObject(memory, oldBitmap);
  DeleteGdiObject(bitmap);
  DeleteDC(memory);
}

void Repaint(HWND button) {
  // UpdateWindow has the button painted at once, so the record must be up to date before this is
  // called.
  InvalidateRect(button, nullptr, FALSE);
  UpdateWindow(button);
}

}  // namespace

GlowButton* GetGlowButton(int sectionCode) {
  for (GlowButton& glow : g_glowButtons) {
    if (glow.sectionCode == sectionCode) return &glow;
  }
  return nullptr;
}

void StartGlowButton(GlowButton* glow, HWND owner, UINT_PTR timerId, int period) {
  glow->owner = owner;
  UINT ms = period == kGlowDefaultPeriod ? kGlowPeriodMs : static_cast<UINT>(period);
  // The id is recorded only when the timer exists; without an id StepGlowButton does nothing.
  if (SetTimer(owner, timerId, ms, nullptr)) glow->timerId = timerId;
}

int StopGlowButton(GlowButton* glow) {
  if (glow->timerId != kNoGlowTimer && glow->owner) KillTimer(glow->owner, glow->timerId);
  // With the id cleared, a second call or a tick still in the queue has no effect.
  glow->timerId = kNoGlowTimer;
  return 1;
}

void StepGlowButton(GlowButton* glow) {
  if (glow->timerId == kNoGlowTimer || !glow->owner) return;
  if (glow->button && IsWindowEnabled(glow->button)) {
    glow->glowing = true;
    GlowLevel next = NextGlowLevel({glow->brightness, glow->rising});
    glow->brightness = next.brightness;
    glow->rising = next.rising;
    Repaint(glow->button);
    return;
  }
  // A button that stops glowing because it was disabled gets one last repaint; later ticks end
  // here. The brightness is kept for the next time it glows.
  if (!glow->glowing) return;
  glow->glowing = false;
  glow->rising = false;
  if (glow->button) Repaint(glow->button);
}

void DrawGlowButton(GlowButton* glow, const DRAWITEMSTRUCT& item) {
  // Recorded before the section check, so the timer knows the window even when nothing is drawn
  // this time.
  glow->button = item.hwndItem;
  if (InstalledHooks<FrameQueryHooks>().activeSection() != glow->sectionCode) return;
  char text[kTextCapacity] = {};
  GetWindowTextA(item.hwndItem, text, kTextCapacity);
  if (glow->glowing && FrameIsActive(item.hwndItem)) {
    DrawGlowing(*glow, item, text);
  } else {
    DrawPlain(item, text);
  }
}
