/*
 * Plays three short line animations: a fold inside a button's frame, a fan sweeping between a
 * rectangle and a base line, and a trail of outlines from the cursor to a target. Planning
 * functions supply the frames, and the code here draws and paces them. The fold draws into the
 * caller's context and erases in white, paced by a counting loop whose length is carried from one
 * run to the next. The other two draw on the whole screen by inverting pixels, so each shape must
 * be drawn exactly twice to vanish.
 */
#include "shell/common/ui/screen_animations.h"

#include <vector>

#include "shell/common/busy_wait.h"
#include "shell/common/screen_animation_plan.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/view_preferences.h"

namespace {

constexpr int kHotButtonSoundKind = 8;
constexpr int kSectionSwitchSoundKind = 14;
constexpr DWORD kFanFrameMs = 15;
constexpr DWORD kTrailPauseMs = 20;

// Number of turns of the counting loop after each fold frame. It is adjusted after every fold and
// so lasts beyond the single animation.
int g_foldCalibration = kFoldStartCalibration;

double ProcessSeconds() {
  return static_cast<double>(GetProcessClock()) / 1000.0;
}
AnimationClock g_clock = ProcessSeconds;

BarRect ToBar(const RECT& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// The busy loop that paces the fold; the volatile counter keeps the compiler from dropping it.
void SpinCalibrationLoop() {
  volatile int counter = 0;
  for (int i = 0; i < g_foldCalibration; ++i) counter = i;
  (void)counter;
}

// The straight line from a to b is drawn in either case; a bent frame adds two lines that meet at
// m.
void DrawFoldFrame(HDC dc, const FoldFrame& frame) {
  MoveToEx(dc, frame.a.x, frame.a.y, nullptr);
  LineTo(dc, frame.b.x, frame.b.y);
  if (frame.bent) {
    MoveToEx(dc, frame.a.x, frame.a.y, nullptr);
    LineTo(dc, frame.m.x, frame.m.y);
    LineTo(dc, frame.b.x, frame.b.y);
  }
}

void RunFold(HDC dc, const RECT& rect, int mode) {
  // Leaves a margin of 2 pixels on each side: 0 to 100 becomes 2 to 98.
  BarRect inner = {rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2};
  BarRect square = FoldStartSquare(inner, mode);
  RECT white = {square.left, square.top, square.right, square.bottom};
  FillRect(dc, &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  std::vector<FoldFrame> frames = PlanFold(inner, mode, ReadAnimateSpeed());
  HPEN whitePen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  double start = g_clock();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    DrawFoldFrame(dc, frames[i]);
    SpinCalibrationLoop();
    // The previous frame is erased only after the new one is drawn, so the button is never without
    // a line. The last frame stays until the caller paints over it.
    if (i > 0) {
      HGDIOBJ old = SelectObject(dc, whitePen);
      DrawFoldFrame(dc, frames[i - 1]);
      SelectObject(dc, old);
    }
  }
  DeleteGdiObject(whitePen);
  // The elapsed seconds are passed on with the loop count that produced them, and the result sets
  // the pace of the next fold.
  g_foldCalibration = NextFoldCalibration(g_foldCalibration, g_clock() - start);
}

// A context of the whole screen that inverts every pixel it draws with a black pen.
class InvertingScreen {
 public:
  // The members are initialised in the order they are declared, so the context exists before the
  // pen and the drawing mode are set in it. The mode computes NOT (pen OR screen); with a black
  // pen that is NOT screen, so 0x30 becomes 0xCF and a second drawing brings 0x30 back.
  InvertingScreen()
      : dc_(CreateDisplayDC()),
        pen_(CreatePen(PS_SOLID, 1, RGB(0, 0, 0))),
        oldPen_(SelectObject(dc_, pen_)),
        oldMode_(SetROP2(dc_, R2_NOTMERGEPEN)) {}
  ~InvertingScreen() {
    SetROP2(dc_, oldMode_);
    // The pen has to leave the context before it can be deleted.
    SelectObject(dc_, oldPen_);
    DeleteGdiObject(pen_);
    DeleteDC(dc_);
  }
  InvertingScreen(const InvertingScreen&) = delete;
  InvertingScreen& operator=(const InvertingScreen&) = delete;
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HPEN pen_;
  HGDIOBJ oldPen_;
  int oldMode_;
};

void Line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

// Draws the moving edge, the fixed base and the two lines joining their ends. Points where lines
// meet may be inverted more than once, but an identical second call still undoes them all.
void DrawFan(HDC dc, const RECT& rect, int edge, int baseLeft, int baseY, int baseRight) {
  Line(dc, rect.left, edge, rect.right, edge);
  Line(dc, rect.left, edge, baseLeft, baseY);
  Line(dc, rect.right, edge, baseRight, baseY);
  Line(dc, baseLeft, baseY, baseRight, baseY);
}

void DrawOutline(HDC dc, const BarRect& r) {
  // Polyline does not close a shape, so the first corner is repeated at the end.
  POINT corners[] = {
      {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
  Polyline(dc, corners, 5);
}

void WaitSince(DWORD* last, DWORD milliseconds) {
  // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 5 it gives
  // 21. The time is then stored anew, so the next wait counts from the end of this one.
  while (GetTickCount() - *last < milliseconds) {
  }
  *last = GetTickCount();
}

}  // namespace

int GetFoldCalibration() {
  return g_foldCalibration;
}

// Null brings back the process clock. The previous clock is returned so that the caller can
// restore it.
AnimationClock SetAnimationClock(AnimationClock clock) {
  AnimationClock previous = g_clock;
  g_clock = clock ? clock : ProcessSeconds;
  return previous;
}

void DrawHotButtonFrame(HWND window, HDC dc, const RECT& rect, int mode) {
  // The setting and the mode decide only about the sound and the fold; the white panel is painted
  // in every case.
  if (mode != kHotButtonPanelOnly && ReadAnimate() == 1) {
    PlayEventSound(kHotButtonSoundKind);
    RunFold(dc, rect, mode);
  }
  DrawWhitePanel(window, dc, rect);
}

void AnimateZoomRect(const RECT& rect, int baseLeft, int baseY, int baseRight) {
  if (ReadSectionAnimate() != 1) return;
  PlayEventSound(kSectionSwitchSoundKind);
  InvertingScreen screen;
  DWORD last = GetTickCount();
  for (int edge : ZoomEdges(rect.top, rect.bottom)) {
    // The same fan is drawn before and after the wait, so each one is gone before the next edge
    // appears.
    DrawFan(screen.dc(), rect, edge, baseLeft, baseY, baseRight);
    WaitSince(&last, kFanFrameMs);
    DrawFan(screen.dc(), rect, edge, baseLeft, baseY, baseRight);
  }
}

void AnimateCurveFromCursor(HWND window, const RECT& rect) {
  if (ReadAnimate() != 1) return;
  POINT cursor;
  GetCursorPos(&cursor);
  RECT target = rect;
  // The rectangle is converted as two points from window to screen coordinates, because the
  // drawing context covers the screen. Without a window it is taken as screen coordinates already.
  if (window) MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&target), 2);
  std::vector<CursorOutline> outlines = PlanCursorOutlines({cursor.x, cursor.y}, ToBar(target));
  if (outlines.empty()) return;
  InvertingScreen screen;
  DWORD last = GetTickCount();
  for (const CursorOutline& outline : outlines) {
    if (outline.waitBefore) WaitSince(&last, kTrailPauseMs);
    DrawOutline(screen.dc(), outline.rect);
  }
  // The outlines pile up during the first pass; this second pass inverts each once more and so
  // removes the whole trail.
  for (const CursorOutline& outline : outlines) DrawOutline(screen.dc(), outline.rect);
}
