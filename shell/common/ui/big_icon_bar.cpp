/*
 * Draws and runs a scrolling column of section pictures in a child window. All state sits in one
 * global, and the layout is computed afresh from the client size and scroll offset whenever it is
 * needed. Mouse messages pick a row, redraw the frames and, on a matching release, post the
 * section's command to the parent. The arrow buttons and the wheel both send scroll commands to
 * the bar, and each paint then decides which arrows are visible. CreateBigIconBar has to run
 * first, because the window's creation handler already uses the font it makes.
 */
#include "shell/common/ui/big_icon_bar.h"

#include <cstdio>
#include <cstring>

#include "shell/common/big_icon_bar_layout.h"
#include "shell/common/busy_wait.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/control_class.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/frame_queries.h"
#include "shell/common/ui/screen_animations.h"
#include "shell/common/ui/text_resources.h"
#include "store/engine/section_codes.h"

namespace {

// Erasing means drawing the frame in white on both sides, which matches the bar's white
// background.
enum FrameMode { kFrameErase = -1, kFrameHover = 0, kFramePressed = 1 };
constexpr int kArrowSize = 14;
constexpr int kArrowRightInset = 16;
constexpr int kWheelStep = 120;
constexpr UINT kBarClassStyle = CS_HREDRAW | CS_VREDRAW;

// The section each picture opens, top to bottom.
constexpr int kBigIconSections[kBigIconCount] = {
    kSectionHome,    kSectionCalendar, kSectionTodo,        kSectionAddressBook,
    kSectionPlanner, kSectionNotes,    kSectionAnniversary, kSectionExpenses,
    kSectionLinks,   kSectionReports,  kSectionGlobe};
constexpr int kBigIconCaptions[kBigIconCount] = {
    IDS_BIG_ICON_HOME,    IDS_BIG_ICON_CALENDAR, IDS_BIG_ICON_TODO,        IDS_BIG_ICON_ADDRESS,
    IDS_BIG_ICON_PLANNER, IDS_BIG_ICON_NOTES,    IDS_BIG_ICON_ANNIVERSARY, IDS_BIG_ICON_EXPENSES,
    IDS_BIG_ICON_LINKS,   IDS_BIG_ICON_REPORTS,  IDS_BIG_ICON_GLOBE};

// CreateBigIconBar resets this as a whole, so a new bar starts without arrows, a held picture or a
// timer flag.
struct BigIconBarState {
  HWND bar = nullptr;
  HWND parent = nullptr;
  HWND up = nullptr;
  HWND down = nullptr;
  HBRUSH white = nullptr;
  HFONT font = nullptr;
  // Added to every row position; scrolling towards the later pictures makes it more negative.
  int offset = 0;
  int lineHeight = 0;
  int pressed = -1;  // 1 while a picture is held, -1 before the first press, 0 after
  // Row of the picture that took the press, negative when the press hit none.
  int held = 0;
  bool hoverTimer = false;
};
BigIconBarState g;

BigIconBarGeometry Geometry() {
  RECT client = {};
  GetClientRect(g.bar, &client);
  return {client.right, client.bottom, g.offset, g.lineHeight};
}

// Frames are drawn on their inclusive outline, 3 pixels around the picture.
void DrawIconFrame(HDC dc, const BigIconBarGeometry& geometry, int index, int mode) {
  BarRect f = geometry.Frame(index);
  RECT outline = {f.left, f.top, f.right, f.bottom};
  ColorValue white = MakeColor(255, 255, 255), shadow = GetSysColor(COLOR_BTNSHADOW);
  if (mode == kFrameHover) {
    DrawRaisedFrame(dc, outline, white, shadow);
  } else if (mode == kFramePressed) {
    DrawSunkenFrame(dc, outline, shadow, white);
  } else {
    DrawSunkenFrame(dc, outline, white, white);
  }
}

void PlaceArrows() {
  RECT client;
  GetClientRect(g.bar, &client);
  if (g.up) {
    // The up arrow starts 7 pixels below the top; the down arrow starts 21 above the bottom, which
    // leaves 21 - 14 = 7 pixels under it.
    MoveWindow(g.up, client.right - kArrowRightInset, client.top + 7, kArrowSize, kArrowSize, TRUE);
  }
  if (g.down) {
    MoveWindow(g.down, client.right - kArrowRightInset, client.bottom - 21, kArrowSize, kArrowSize,
               TRUE);
  }
}

LRESULT CALLBACK ScrollUpButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ScrollDownButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The arrows are made when the column first needs them: a frame tall enough for all eleven
// pictures never does, and each window made before the frame shows delays it.
void MakeArrows() {
  // Both arrows are made in the same call, so the up arrow's handle stands for the pair.
  if (g.up) return;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(g.bar, GWLP_HINSTANCE));
  HBRUSH face = ButtonFaceBackground();
  RegisterControlClass(instance, kScrollUpButtonClassName, ScrollUpButtonProc, kBarClassStyle,
                       face);
  RegisterControlClass(instance, kScrollDownButtonClassName, ScrollDownButtonProc, kBarClassStyle,
                       face);
  // Created hidden and with no size: PlaceArrows gives both their place, and SettleArrow shows the
  // one that is needed.
  g.down = CreateWindowExA(0, kScrollDownButtonClassName, "", WS_CHILD, 0, 0, 0, 0, g.bar,
                           reinterpret_cast<HMENU>(kBigIconBarDownCommand), instance, nullptr);
  g.up = CreateWindowExA(0, kScrollUpButtonClassName, "", WS_CHILD, 0, 0, 0, 0, g.bar,
                         reinterpret_cast<HMENU>(kBigIconBarUpCommand), instance, nullptr);
  PlaceArrows();
}

// Acts only when the visibility has to change, so it can run after every repaint without flicker.
// The slot is passed by address because MakeArrows may fill it during this very call.
void SettleArrow(HWND* slot, bool shown) {
  if (shown) MakeArrows();
  HWND arrow = *slot;
  if (!arrow || (IsWindowVisible(arrow) != 0) == shown) return;
  if (!shown) SendMessageA(arrow, WM_LBUTTONUP, 0, 0);  // ends an auto-repeat
  // SW_SHOWNA shows the arrow without activating it.
  ShowWindow(arrow, shown ? SW_SHOWNA : SW_HIDE);
}

// With full set it draws pictures and captions as well as frames, otherwise frames alone, which is
// enough for hover and press feedback. A negative selected matches no row and leaves every frame
// erased. Because it ends by settling the arrows, mere mouse movement also brings their visibility
// up to date.
void PaintBigIconBar(HDC dc, int selected, int mode, bool full) {
  BigIconBarGeometry geometry = Geometry();
  HGDIOBJ oldFont = SelectObject(dc, g.font);
  int oldMode = SetBkMode(dc, TRANSPARENT);
  COLORREF oldColor = SetTextColor(dc, RGB(0, 0, 0));
  for (int i = 0; i < kBigIconCount; ++i) {
    if (full) {
      char name[16];
      // Resource names count from 1: row 0 is "IDR_IC1".
      std::snprintf(name, sizeof name, "IDR_IC%d", i + 1);
      DrawDibResource(dc, geometry.PictureLeft(), geometry.PictureTop(i), kDibResourceType, name);
      char caption[64];
      LoadText(caption, kBigIconCaptions[i], sizeof caption);
      BarRect c = geometry.Caption(i);
      RECT captionRect = {c.left, c.top, c.right, c.bottom};
      DrawTextA(dc, caption, -1, &captionRect, DT_SINGLELINE | DT_CENTER | DT_NOPREFIX);
    }
    // Every row is erased before the selected one is framed, so nobody has to remember which row
    // was framed before.
    DrawIconFrame(dc, geometry, i, kFrameErase);
    if (i == selected) DrawIconFrame(dc, geometry, i, mode);
  }
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
  SettleArrow(&g.up, geometry.UpArrowShown());
  SettleArrow(&g.down, geometry.DownArrowShown());
}

void RepaintFrames(int selected, int mode) {
  HDC dc = GetDC(g.bar);
  PaintBigIconBar(dc, selected, mode, false);
  ReleaseDC(g.bar, dc);
}

int HoverTest(int x, int y) {
  int index = Geometry().PictureAt(x, y);
  RepaintFrames(index, kFrameHover);
  return index;
}

int PressTest(int x, int y) {
  int index = Geometry().PictureAt(x, y);
  RepaintFrames(index, kFramePressed);
  return index;
}

// Follows the mouse while a picture is held. Over the held row the sunken frame returns, outside
// all rows the frames vanish, and over a different row nothing is redrawn.
void TrackPress(int x, int y) {
  int row = Geometry().RowAt(x, y);
  if (row == g.held) {
    RepaintFrames(row, kFramePressed);
  } else if (row < 0) {
    RepaintFrames(-1, kFrameErase);
  }
}

void OpenSection(int index) {
  int code = kBigIconSections[index];
  // A click on the section already showing neither animates nor posts a command.
  if (code == InstalledHooks<FrameQueryHooks>().activeSection()) return;
  if (HWND mdiClient = FindWindowExA(g.parent, nullptr, "MDIClient", nullptr)) {
    RECT r;
    GetWindowRect(mdiClient, &r);
    ZoomFigure zoom = SectionSwitchZoom({r.left, r.top, r.right, r.bottom});
    AnimateZoomRect({zoom.rect.left, zoom.rect.top, zoom.rect.right, zoom.rect.bottom},
                    zoom.baseLeft, zoom.baseY, zoom.baseRight);
  }
  // Posted rather than sent, so the button-up handler can finish, including its capture release,
  // before the parent acts on the command.
  PostMessageA(g.parent, WM_COMMAND, static_cast<WPARAM>(code), 0);
}

// A press opens its section only if it is released over the same row; sliding off first cancels
// it. The result is 1 even when OpenSection found the section already active.
int ReleaseTest(int x, int y) {
  int row = Geometry().RowAt(x, y);
  RepaintFrames(row, kFrameHover);
  if (row < 0 || row != g.held) return 0;
  OpenSection(row);
  return 1;
}

// The bar gets no mouse move once the cursor has left it, so this timer polls the position and
// clears the hover frame. If SetTimer fails, the flag stays false and the next move tries again.
void StartHoverTimer() {
  if (g.hoverTimer) return;
  g.hoverTimer = SetTimer(g.bar, kBigIconHoverTimerId, kBigIconHoverMs, nullptr) != 0;
}
void StopHoverTimer() {
  if (g.hoverTimer) KillTimer(g.bar, kBigIconHoverTimerId);
  g.hoverTimer = false;
}

// The bar takes the focus only from windows that do not need it: never from an edit control,
// nor while the mail merge holds a mail session.
void TakeFocusIfFree() {
  HWND focus = GetFocus();
  // GetFocus gives null when the focus belongs to another thread, so hovering does not pull it
  // away from another program.
  if (!focus || focus == g.bar) return;
  char className[16] = {};
  GetClassNameA(focus, className, sizeof className);
  // Compares four characters without regard to case, which covers "Edit" and any class whose name
  // begins with it.
  if (_strnicmp(className, "edit", 4) == 0 || InstalledHooks<FrameQueryHooks>().mapiSessionOpen())
    return;
  SetFocus(g.bar);
}

// A positive amount moves the pictures down, towards the start of the column. The offset is taken
// as given, so stopping at either end rests on SettleArrow hiding the arrow there.
void Scroll(int by) {
  RECT client;
  GetClientRect(g.bar, &client);
  int pitch = Geometry().Pitch();
  g.offset += by;
  RECT clip = by > 0 ? RECT{client.left + 4, client.top + 1, client.right - kArrowRightInset,
                            client.bottom - pitch}
                     : RECT{client.left + 4, client.top + pitch + 1,
                            client.right - kArrowRightInset, client.bottom};
  // Flags of 0 leave child windows in place, so the arrows do not travel with the pictures; the
  // clip also keeps the scrolled image out of their strip at the right.
  ScrollWindowEx(g.bar, 0, by, nullptr, &clip, nullptr, nullptr, 0);
  // Erased as well: the captions are drawn transparently and must not land on stale ones.
  InvalidateRect(g.bar, nullptr, TRUE);
}

LRESULT CALLBACK BigIconBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // While the mouse is captured it can be left of or above the bar, so both halves are read as
  // signed values.
  int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  switch (message) {
    case WM_CREATE: {
      // The only place the handle is stored. It has to happen here because later messages can
      // arrive, and use it, before CreateWindowExA returns.
      g.bar = window;
      HDC dc = GetDC(window);
      g.lineHeight = BigIconBarGeometry::LineHeightFor(GetLineHeight(dc, g.font));
      ReleaseDC(window, dc);
      g.pressed = -1;
      g.held = 0;
      g.hoverTimer = false;
      return 0;
    }
    case WM_SIZE:
      PlaceArrows();
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      PaintBigIconBar(dc, -1, kFrameErase, true);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_MOUSEMOVE:
      TakeFocusIfFree();
      // During a press the hover test is skipped, as it would replace the sunken frame with a
      // raised one.
      if (g.pressed == 1) {
        TrackPress(x, y);
      } else if (HoverTest(x, y) >= 0) {
        StartHoverTimer();
      }
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(window);
      g.held = PressTest(x, y);
      if (g.held >= 0) {
        // Capture brings the button-up here even when it happens outside the bar. The hover timer
        // stops for the same reason as the hover test above: its tick would redraw the pressed
        // frame.
        SetCapture(window);
        g.pressed = 1;
        StopHoverTimer();
      }
      return 0;
    case WM_LBUTTONUP:
      // Ignores a release whose press did not start on a picture.
      if (g.pressed == 1) {
        int opened = ReleaseTest(x, y);
        g.pressed = 0;
        ReleaseCapture();
        if (opened == 1) StartHoverTimer();
      }
      return 0;
    case WM_RBUTTONDOWN:
      return 0;
    case WM_MOUSEWHEEL: {
      int delta = GET_WHEEL_DELTA_WPARAM(wParam);
      // Movement below one full notch of 120 does nothing, and a larger delta such as 240 still
      // scrolls one row. Before the arrows exist their handles are null, which counts as not
      // visible, so the wheel has no effect.
      if (delta >= kWheelStep && IsWindowVisible(g.up)) {
        SendMessageA(window, WM_COMMAND, kBigIconBarUpCommand, 0);
      } else if (delta <= -kWheelStep && IsWindowVisible(g.down)) {
        SendMessageA(window, WM_COMMAND, kBigIconBarDownCommand, 0);
      }
      return 0;
    }
    case WM_TIMER: {
      POINT cursor;
      GetCursorPos(&cursor);
      ScreenToClient(window, &cursor);
      // The timer keeps running while the cursor rests on a picture and ends itself at the first
      // tick that finds none.
      if (HoverTest(cursor.x, cursor.y) < 0) StopHoverTimer();
      return 0;
    }
    case WM_COMMAND:
      // Each command moves by one whole row: up adds a pitch to the offset, down subtracts one.
      if (LOWORD(wParam) == kBigIconBarUpCommand) Scroll(Geometry().Pitch());
      if (LOWORD(wParam) == kBigIconBarDownCommand) Scroll(-Geometry().Pitch());
      return 0;
    case WM_CLOSE:
      StopHoverTimer();
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// The arrow buttons: a press steps at once, then every 90 ms after a 70 ms wait.
LRESULT ArrowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, int command,
                  int normalBitmap, int pressedBitmap) {
  // The pressed state lives in each window's user data, so one procedure can serve both buttons
  // without sharing it.
  bool pressed = GetWindowLongPtrA(window, GWLP_USERDATA) != 0;
  switch (message) {
    case WM_CREATE:
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      HBITMAP bitmap = LoadBitmapPicture(GetModuleHandleA(nullptr),
                                         MAKEINTRESOURCEA(pressed ? pressedBitmap : normalBitmap));
      if (bitmap) {
        // The picture is drawn in fixed greys and white, which are exchanged for the user's
        // current button colours at every paint.
        ReplaceBitmapColor(bitmap, MakeColor(192, 192, 192), GetSysColor(COLOR_BTNFACE));
        ReplaceBitmapColor(bitmap, MakeColor(128, 128, 128), GetSysColor(COLOR_BTNSHADOW));
        ReplaceBitmapColor(bitmap, MakeColor(255, 255, 255), GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawBitmap(dc, bitmap, 0, 0);
        DeleteGdiObject(bitmap);
      }
      EndPaint(window, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN:
      if (pressed) return 0;
      InvalidateRect(window, nullptr, FALSE);
      PostMessageA(GetParent(window), WM_COMMAND, static_cast<WPARAM>(command), 0);
      WaitMilliseconds(kArrowFirstWaitMs);
      SetWindowLongPtrA(window, GWLP_USERDATA, 1);
      SetCapture(window);
      // The first repeat comes one interval after the wait, about 70 + 90 = 160 ms after the
      // press.
      SetTimer(window, kArrowRepeatTimerId, kArrowRepeatMs, nullptr);
      return 0;
    case WM_TIMER:
      // Sent rather than posted, so one step is finished before the next tick is handled and steps
      // cannot pile up.
      if (wParam == kArrowRepeatTimerId)
        SendMessageA(GetParent(window), WM_COMMAND, static_cast<WPARAM>(command), 0);
      return 0;
    case WM_LBUTTONUP:
      // SettleArrow sends a button-up to any arrow it hides, pressed or not; an idle arrow must
      // ignore it.
      if (!pressed) return 0;
      ReleaseCapture();
      KillTimer(window, kArrowRepeatTimerId);
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_MOUSEMOVE:
    case WM_CLOSE:
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK ScrollUpButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ArrowProc(window, message, wParam, lParam, kBigIconBarUpCommand, IDB_ARROW_UP,
                   IDB_ARROW_UP_PRESSED);
}
LRESULT CALLBACK ScrollDownButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ArrowProc(window, message, wParam, lParam, kBigIconBarDownCommand, IDB_ARROW_DOWN,
                   IDB_ARROW_DOWN_PRESSED);
}

}  // namespace

HWND CreateBigIconBar(HWND parent, HINSTANCE instance) {
  // The order matters: the reset would wipe anything set earlier, and the font must exist before
  // the window, whose WM_CREATE measures the line height with it.
  g = BigIconBarState();
  g.parent = parent;
  g.white = CreateSolidBrush(RGB(255, 255, 255));
  g.font = CreateSansSerifFont(FW_NORMAL, -11, 0, FALSE);
  RegisterControlClass(instance, kBigIconBarClassName, BigIconBarProc, kBarClassStyle, g.white);
  HWND bar = CreateWindowExA(0, kBigIconBarClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                             nullptr, instance, nullptr);
  g.offset = 0;
  return bar;
}

void MoveBigIconBar(const RECT& rect) {
  if (!g.bar) return;
  // Moved without repainting, then invalidated as a whole with erasing, since the row layout
  // depends on the new size.
  MoveWindow(g.bar, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, FALSE);
  InvalidateRect(g.bar, nullptr, TRUE);
}

void DrawBigIconBarFrame(HWND parent, HDC dc) {
  if (!g.bar) return;
  RECT r;
  GetWindowRect(g.bar, &r);
  // The rectangle is passed as two points, turning screen coordinates into the parent's.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  InflateRect(&r, 1, 1);
  DrawSunkenEdge(dc, r);
}

int GetBigIconBarOffset() {
  return g.offset;
}
int GetBigIconBarPitch() {
  // Geometry needs a window to measure, so without a bar the pitch is 0.
  return g.bar ? Geometry().Pitch() : 0;
}
