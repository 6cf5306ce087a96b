/*
 * Paints and tracks a vertical scroll bar whose whole state is the caller's CustomScrollBar
 * record; the window keeps only a pointer to it, so the record must outlive the window. A press
 * sets mouseMode and starts a timer, each tick runs Step, moves update cursorY, and the release
 * returns to idle. Changes made with the mouse are posted to the parent, while SetScrollBarRange
 * and SetScrollBarPosition tell it nothing.
 */
#include "shell/common/ui/custom_scroll_bar.h"

#include <vector>

#include "shell/common/scroll_bar_geometry.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/control_class.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"

namespace {

constexpr ColorValue kGlyphFaceKey = MakeColor(255, 0, 255);
constexpr ColorValue kGlyphKey = MakeColor(255, 255, 255);

// Null until WM_CREATE has stored the record.
CustomScrollBar* RecordOf(HWND window) {
  return reinterpret_cast<CustomScrollBar*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

int ClientHeight(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return client.bottom;
}

// Posted, not sent, so the bar finishes its own step and repaint before the parent reacts. wParam
// carries the id, lParam the position at the time of posting.
void Notify(const CustomScrollBar& bar) {
  PostMessageA(GetParent(bar.window), WM_COMMAND, static_cast<WPARAM>(bar.id),
               static_cast<LPARAM>(bar.position));
}

// A face rectangle outlined in colour 1 with the glyph recoloured and centred in it.
void DrawPart(HDC dc, const RECT& rect, int glyphId, ColorValue outline, ColorValue face,
              ColorValue glyph) {
  HPEN pen = CreatePen(PS_SOLID, 1, outline);
  HBRUSH brush = CreateSolidBrush(face);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteGdiObject(brush);
  DeleteGdiObject(pen);

  // Loaded afresh for each drawing because the recolouring works in place and a held part takes
  // other colours than a free one.
  HBITMAP bitmap = LoadBitmapPicture(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(glyphId));
  if (!bitmap) return;
  ReplaceBitmapColor(bitmap, kGlyphFaceKey, face);
  ReplaceBitmapColor(bitmap, kGlyphKey, glyph);
  BITMAP size = {};
  GetObjectA(bitmap, sizeof size, &size);
  // Centres the glyph: between 0 and 16, one 8 pixels wide starts at 4.
  DrawBitmap(dc, bitmap, (rect.left + rect.right - size.bmWidth) / 2,
             (rect.top + rect.bottom - size.bmHeight) / 2);
  DeleteGdiObject(bitmap);
}

void DrawShading(HDC dc, const std::vector<ShadeLine>& lines, int top, int bottom) {
  for (const ShadeLine& line : lines) {
    DrawColorLine(dc, line.x, top, line.x, bottom, MakeColor(line.level, line.level, line.level));
  }
}

// Paints in layers: track, shading, paging shading, then the arrows and the thumb, which cover
// whatever shading runs beneath them.
void PaintScrollBar(const CustomScrollBar& bar, HDC dc, int width, int height) {
  int trackTop = kScrollArrowHeight, trackBottom = height - kScrollArrowHeight;
  RECT track = {0, trackTop, width, trackBottom};
  FillRect(dc, &track, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawShading(dc, TrackShading(width, bar.shadingSide), trackTop, trackBottom);

  bool dragging = bar.mouseMode == kScrollDragging;
  // While dragged, the thumb follows the cursor itself; otherwise its place is worked out from the
  // position.
  int thumbTop = dragging ? DraggedThumbTop(bar.cursorY, height)
                          : ScrollThumbTop(height, bar.range, bar.position);
  if (bar.mouseMode == kScrollPaging) {
    // kPagingUp means that the position grows, so the darker stretch runs from the thumb to the
    // lower end of the track. It starts at the thumb's top because the thumb is painted over it.
    if (bar.pagingDirection == kPagingUp) {
      DrawShading(dc, PagingShading(width, bar.shadingSide), thumbTop, trackBottom);
    } else if (bar.pagingDirection == kPagingDown) {
      DrawShading(dc, PagingShading(width, bar.shadingSide), trackTop,
                  thumbTop + kScrollThumbHeight);
    }
  }

  auto faceOf = [&bar](bool held) { return held ? bar.heldFace : bar.face; };
  auto glyphOf = [&bar](bool held) { return held ? bar.heldGlyph : bar.glyph; };
  bool upHeld = bar.mouseMode == kScrollUpArrow, downHeld = bar.mouseMode == kScrollDownArrow;
  DrawPart(dc, {0, 0, width, kScrollArrowHeight}, IDB_SCROLL_UP_GLYPH, bar.outline, faceOf(upHeld),
           glyphOf(upHeld));
  DrawPart(dc, {0, trackBottom, width, height}, IDB_SCROLL_DOWN_GLYPH, bar.outline,
           faceOf(downHeld), glyphOf(downHeld));
  DrawPart(dc, {0, thumbTop, width, thumbTop + kScrollThumbHeight}, IDB_SCROLL_GRIP_GLYPH,
           bar.outline, faceOf(dragging), glyphOf(dragging));
}

void OnPaint(HWND window, const CustomScrollBar* bar) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  // A bar is created with size 0, for which there is nothing to draw; BeginPaint and EndPaint
  // still run to validate the window.
  if (bar && client.right > 0 && client.bottom > 0) {
    // Drawn off screen and copied in one go, so the layers do not flicker.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    PaintScrollBar(*bar, memory, client.right, client.bottom);
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteGdiObject(bitmap);
    DeleteDC(memory);
  }
  EndPaint(window, &paint);
}

// One step of a held arrow or of paging (at the press and at every repeat tick).
void Step(CustomScrollBar* bar, bool fromTimer) {
  // The first tick ends the initial delay: setting the timer again under the same id replaces it
  // with the repeat period.
  if (fromTimer && bar->firstTick) {
    SetTimer(bar->window, kScrollRepeatTimerId, bar->repeatPeriod, nullptr);
    bar->firstTick = false;
  }
  // A drag has no steps; OnMouseMove sets its position.
  if (bar->mouseMode == kScrollDragging) return;
  int height = ClientHeight(bar->window);
  int target = ScrollPositionAt(bar->cursorY, height, bar->range);
  ScrollStep step =
      StepScrollBar(bar->mouseMode, bar->position, bar->range, target, bar->pagingDirection);
  if (step.changed) {
    bar->position = step.position;
    Notify(*bar);
  }
  // Repaints even when the position did not change, so a pressed arrow shows its held colours at
  // either end of the range too.
  RepaintScrollBar(bar);
}

void OnLButtonDown(CustomScrollBar* bar, int y) {
  // A press that is still being tracked is not started anew.
  if (bar->mouseMode != kScrollIdle) return;
  int height = ClientHeight(bar->window);
  bar->cursorY = y;
  bar->mouseMode = ScrollPartAt(y, height, bar->range, bar->position);
  bar->repeatPeriod =
      bar->mouseMode == kScrollPaging ? kScrollPagingPeriodMs : kScrollArrowPeriodMs;
  if (bar->mouseMode == kScrollPaging) {
    // The direction is settled once, at the press. With position 10 and a cursor standing for 40
    // it is kPagingUp; an equal position counts as kPagingDown.
    bar->pagingDirection =
        bar->position < ScrollPositionAt(y, height, bar->range) ? kPagingUp : kPagingDown;
  }
  bar->firstTick = true;
  SetCapture(bar->window);
  SetTimer(bar->window, kScrollRepeatTimerId,
           bar->mouseMode == kScrollDragging ? kScrollArrowPeriodMs : kScrollFirstDelayMs, nullptr);
  // The first step comes with the press itself, not with the first tick.
  Step(bar, false);
  if (bar->mouseMode == kScrollDragging) RepaintScrollBar(bar);  // the held thumb
}

// Paging only takes note of the cursor and leaves the stepping to the timer. A drag moves at once,
// notifies the parent only when the position differs, and repaints at every move because the thumb
// follows the cursor.
void OnMouseMove(CustomScrollBar* bar, int y) {
  if (bar->mouseMode == kScrollPaging) bar->cursorY = y;  // the target follows the cursor
  if (bar->mouseMode != kScrollDragging) return;
  bar->cursorY = y;
  int position = ScrollPositionAt(y, ClientHeight(bar->window), bar->range);
  if (position != bar->position) {
    bar->position = position;
    Notify(*bar);
  }
  RepaintScrollBar(bar);
}

void OnLButtonUp(CustomScrollBar* bar) {
  if (bar->mouseMode == kScrollIdle) return;
  ReleaseCapture();
  // Back to idle before the repaint, so a dragged thumb settles from the cursor's place to that of
  // its position.
  bar->mouseMode = kScrollIdle;
  bar->firstTick = false;
  bar->repeatPeriod = 0;
  bar->pagingDirection = kPagingNone;
  KillTimer(bar->window, kScrollRepeatTimerId);
  RepaintScrollBar(bar);
}

LRESULT CALLBACK ScrollBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CustomScrollBar* bar = RecordOf(window);
  // Signed, since a captured mouse may be above the window and y then negative.
  int y = static_cast<short>(HIWORD(lParam));
  switch (message) {
    case WM_CREATE: {
      auto* created = reinterpret_cast<CREATESTRUCTA*>(lParam);
      // The record passed to CreateWindowExA; from here on bar->window is valid and the other
      // messages find the record.
      bar = static_cast<CustomScrollBar*>(created->lpCreateParams);
      bar->window = window;
      bar->mouseMode = kScrollIdle;
      SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(bar));
      return 0;
    }
    // Erasing is left out because OnPaint covers the whole client area. WM_CLOSE is swallowed, as
    // the default handling would destroy the window.
    case WM_ERASEBKGND:
    case WM_CLOSE:
      return 0;
    case WM_PAINT:
      OnPaint(window, bar);
      return 0;
    case WM_LBUTTONDOWN:
      if (bar) OnLButtonDown(bar, y);
      return 0;
    case WM_TIMER:
      if (bar) Step(bar, true);
      return 0;
    case WM_MOUSEMOVE:
      if (bar) OnMouseMove(bar, y);
      return 0;
    case WM_LBUTTONUP:
      if (bar) OnLButtonUp(bar);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreateCustomScrollBar(CustomScrollBar* bar, int id, HWND parent, ColorValue color1,
                           ColorValue color2, ColorValue color3, ColorValue color4,
                           ColorValue color5, ColorValue color6, ColorValue color7) {
  // The only field that survives the reset, so the caller sets it before this call. Range and
  // position start again at zero and are set afterwards.
  int side = bar->shadingSide;
  *bar = {};
  bar->id = id;
  bar->outline = color1;
  bar->unusedColor2 = color2;
  bar->face = color3;
  bar->glyph = color4;
  bar->unusedColor5 = color5;
  bar->heldFace = color6;
  bar->heldGlyph = color7;
  bar->shadingSide = side;
  bar->pagingDirection = kPagingNone;

  HINSTANCE instance = GetModuleHandleA(nullptr);
  RegisterControlClass(instance, kScrollBarClassName, ScrollBarProc, CS_SAVEBITS,
                       ButtonFaceBackground());
  // The window has no size until its owner places it. The id lives only in the record and in the
  // posted commands; the window itself is created without one.
  return CreateWindowExA(0, kScrollBarClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                         nullptr, instance, bar);
}

void SetScrollBarRange(CustomScrollBar* bar, int range, bool repaint) {
  bar->range = range;
  if (repaint) RepaintScrollBar(bar);
}

// Stores the value as given, without checking it against the range.
void SetScrollBarPosition(CustomScrollBar* bar, int position, bool repaint) {
  bar->position = position;
  if (repaint) RepaintScrollBar(bar);
}

void RepaintScrollBar(CustomScrollBar* bar) {
  // Lets the setters run on a record that has no window yet; they then only store their values.
  if (!bar->window) return;
  InvalidateRect(bar->window, nullptr, TRUE);
  // Paints at once instead of waiting for the message queue to run empty, so the thumb keeps up
  // with the mouse.
  UpdateWindow(bar->window);
}
