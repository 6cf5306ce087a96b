/*
 * Runs a child window that draws its own face and turns mouse input into WM_COMMAND messages
 * posted to the parent. The state of a window sits in a record that SpeedButtonProc makes at
 * WM_CREATE, finds again through window slot 0 and deletes at WM_DESTROY, while the repeat timer
 * is shared by the whole process. WM_TIMER serves two timers told apart by their ids: hover ticks
 * lead to the tooltip, repeat ticks post the command again. A press ends the hovering before it
 * starts the repeating.
 */
#include "shell/common/ui/speed_button.h"

#include <new>
#include <string>

#include "shell/common/color_math.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/control_class.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/screen_patch.h"
#include "shell/common/ui/text_resources.h"

namespace {

constexpr int kTooltipShowAfter = 4;  // the tooltip comes at the sixth tick (counter above 4)
// Hovering ends at the 26th tick, about 2.6 seconds after it began, so a tooltip shown at the
// sixth tick stays about two seconds.
constexpr int kHoverTicks = 25;
constexpr int kTooltipOffsetY = 20;
constexpr int kTooltipPaddingX = 10;
constexpr int kTooltipPaddingY = 2;
constexpr int kFaceLightening = 10;

struct SpeedButtonParams {
  int commandId;
  int tooltipId;
  int bitmapId;
  int value1;
  int value2;
};

struct SpeedButton {
  SpeedButtonParams params;
  bool pressed = false;
  // 0 while no hover timer runs; OnMouseMove uses that to start just one.
  UINT_PTR hoverTimer = 0;
  int hoverTicks = 0;
  ScreenPatch tooltip;
  POINT tooltipCursor = {-1, -1};
};

// The one repeat timer of the process (at most one button repeats at a time).
UINT_PTR g_repeatTimer = 0;
// Set and cleared together with g_repeatTimer, since KillTimer needs both the window and the id.
HWND g_repeatWindow = nullptr;

// Null until WM_CREATE has stored the record and again after WM_DESTROY; messages outside that
// span must expect it.
SpeedButton* ButtonOf(HWND window) {
  return reinterpret_cast<SpeedButton*>(GetWindowLongPtrA(window, 0));
}

bool FrameIsActive(HWND window) {
  HWND active = GetActiveWindow();
  return active && active == GetAncestor(window, GA_ROOT);
}

void KillRepeat() {
  if (g_repeatTimer && g_repeatWindow) KillTimer(g_repeatWindow, g_repeatTimer);
  g_repeatTimer = 0;
  g_repeatWindow = nullptr;
}

// Posted, not sent: the parent acts after the button's own handler has returned, so a slow or
// destructive command does not run inside it.
void PostCommand(HWND window, const SpeedButton& button) {
  PostMessageA(GetParent(window), WM_COMMAND, static_cast<WPARAM>(button.params.commandId),
               reinterpret_cast<LPARAM>(window));
}

// A disabled button is a plain grey area. The pressed look is just a sunken frame, which
// OnLButtonDown lays over the picture already there; the picture itself comes back through the
// InvalidateRect at the release.
void DrawFace(HWND window, HDC dc, const SpeedButton& button) {
  RECT client;
  GetClientRect(window, &client);
  if (!IsWindowEnabled(window)) {
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    return;
  }
  if (button.pressed) {
    ColorValue light = GetSysColor(COLOR_BTNHIGHLIGHT);
    DrawSunkenFrame(dc, {0, 0, client.right - 1, client.bottom - 1}, light, light);
    return;
  }
  HBITMAP bitmap =
      LoadBitmapPicture(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(button.params.bitmapId));
  if (!bitmap) return;
  ColorValue shadow = GetSysColor(COLOR_BTNSHADOW);
  // The picture's fixed greys and white are mapped to system colours on a bitmap loaded afresh for
  // each drawing, so a changed colour scheme shows at the next paint.
  ReplaceBitmapColor(bitmap, MakeColor(192, 192, 192),
                     LightenColor(GetSysColor(COLOR_BTNFACE), kFaceLightening));
  ReplaceBitmapColor(bitmap, MakeColor(255, 255, 255), shadow);
  ReplaceBitmapColor(bitmap, MakeColor(128, 128, 128), shadow);
  DrawBitmap(dc, bitmap, 0, 0);
  DeleteGdiObject(bitmap);
}

// The tooltip has no window: it is painted on the screen itself, and the ScreenPatch is what
// removes it again.
void ShowTooltip(SpeedButton* button) {
  POINT cursor;
  GetCursorPos(&cursor);
  std::string text = LoadTextString(button->params.tooltipId, 256);
  HFONT font = CreateSansSerifFont(FW_NORMAL, -11, 0, FALSE);
  HDC screen = CreateDisplayDC();
  HGDIOBJ oldFont = SelectObject(screen, font);
  DWORD extent = MeasureText(screen, text.c_str(), static_cast<int>(text.size()));
  int width = LOWORD(extent) + kTooltipPaddingX;
  int height = GetLineHeight(screen, font) + kTooltipPaddingY;
  RECT tip = {cursor.x, cursor.y + kTooltipOffsetY, cursor.x + width,
              cursor.y + kTooltipOffsetY + height};
  int screenRight = GetSystemMetrics(SM_CXSCREEN), screenBottom = GetSystemMetrics(SM_CYSCREEN);
  // Shifts the tip back inside the screen without resizing it: on a screen 1024 wide, a tip from
  // 1000 to 1080 moves by -56 to 944..1024.
  if (tip.right > screenRight) OffsetRect(&tip, screenRight - tip.right, 0);
  if (tip.bottom > screenBottom) OffsetRect(&tip, 0, screenBottom - tip.bottom);
  // Must come before the first fill, or the patch would hold the tooltip's own pixels and could
  // not erase it.
  button->tooltip.Save(tip);

  HBRUSH background = CreateSolidBrush(GetSysColor(COLOR_INFOBK));
  FillRect(screen, &tip, background);
  DeleteGdiObject(background);
  DrawRaisedFrame(screen, {tip.left, tip.top, tip.right - 1, tip.bottom - 1});
  int oldMode = SetBkMode(screen, TRANSPARENT);
  COLORREF oldColor = SetTextColor(screen, GetSysColor(COLOR_INFOTEXT));
  DrawTextA(screen, text.c_str(), -1, &tip, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
  SetTextColor(screen, oldColor);
  SetBkMode(screen, oldMode);
  // The font has to leave the device context before it is deleted, because GDI objects must not be
  // deleted while selected.
  SelectObject(screen, oldFont);
  DeleteDC(screen);
  DeleteGdiObject(font);
  button->tooltipCursor = cursor;
}

void StopHover(HWND window, SpeedButton* button) {
  if (button->hoverTimer) KillTimer(window, button->hoverTimer);
  button->hoverTimer = 0;
  button->tooltip.Restore();
  button->hoverTicks = 0;
}

// Three things end the hovering: the cursor has left the button, the ticks are used up, or another
// top-level window is active. The cursor is asked for here because the button gets no mouse
// messages once the cursor is elsewhere.
void OnHoverTick(HWND window, SpeedButton* button) {
  POINT cursor;
  GetCursorPos(&cursor);
  ScreenToClient(window, &cursor);
  RECT client;
  GetClientRect(window, &client);
  if (!PtInRect(&client, cursor) || button->hoverTicks >= kHoverTicks || !FrameIsActive(window)) {
    StopHover(window, button);
    return;
  }
  if (button->hoverTicks > kTooltipShowAfter && !button->tooltip.held()) ShowTooltip(button);
  ++button->hoverTicks;
}

// While the frame stays active each tick repeats the command. When it loses activation with the
// button still down, the press is undone here, without waiting for a button-up message.
void OnRepeatTick(HWND window, SpeedButton* button) {
  if (FrameIsActive(window)) {
    PostCommand(window, *button);
    return;
  }
  // A WM_TIMER already queued can still arrive after KillTimer; with no repeat running there is no
  // press to undo.
  if (!g_repeatTimer) return;
  ReleaseCapture();
  KillRepeat();
  button->pressed = false;
  InvalidateRect(window, nullptr, TRUE);
}

void OnLButtonDown(HWND window, SpeedButton* button) {
  // The tooltip goes before the face is drawn, since putting its saved pixels back later could
  // paint over the pressed look.
  StopHover(window, button);
  KillRepeat();
  button->pressed = true;
  PostCommand(window, *button);
  HDC dc = GetDC(window);
  DrawFace(window, dc, *button);
  ReleaseDC(window, dc);
  SetCapture(window);
  if (button->params.commandId != kSpeedButtonNoRepeatCommand) {
    UINT_PTR id = static_cast<UINT_PTR>(button->params.commandId);
    // The ids are recorded only when the timer really started; without one the press still sends
    // its single command.
    if (SetTimer(window, id, kSpeedRepeatMs, nullptr)) {
      g_repeatTimer = id;
      g_repeatWindow = window;
    }
  }
}

// The capture taken at the press brings the release here even when the cursor is outside the
// button. The release command carries 0 instead of the window handle, unlike the button's own
// command.
void OnLButtonUp(HWND window, SpeedButton* button) {
  ReleaseCapture();
  KillRepeat();
  button->pressed = false;
  InvalidateRect(window, nullptr, TRUE);
  PostMessageA(GetParent(window), WM_COMMAND, kSpeedButtonReleaseCommand, 0);
}

void OnMouseMove(HWND window, SpeedButton* button, WPARAM keys) {
  // One timer serves a whole hover; later moves leave it running. For command 7 its id is 6449,
  // which keeps it apart from a repeat timer using the bare command id.
  if (!(keys & MK_LBUTTON) && !button->hoverTimer) {
    UINT_PTR id = static_cast<UINT_PTR>(button->params.commandId) + kSpeedHoverTimerBase;
    if (SetTimer(window, id, kSpeedHoverMs, nullptr)) button->hoverTimer = id;
    button->tooltipCursor = {-1, -1};
  }
  // Movement hides the tooltip and starts the count again, so the delay is measured from the last
  // move, not from entering the button.
  if (button->hoverTicks != 0) {
    button->tooltip.Restore();
    button->hoverTicks = 0;
  }
}

LRESULT CALLBACK SpeedButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  SpeedButton* button = ButtonOf(window);
  switch (message) {
    case WM_CREATE: {
      const auto* params = static_cast<const SpeedButtonParams*>(
          reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
      // The parameters are copied because they live on the stack of CreateSpeedButton. Returning
      // -1 makes CreateWindowExA fail with a null handle.
      auto* made = new (std::nothrow) SpeedButton{*params};
      if (!made) return -1;
      SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(made));
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      if (button) DrawFace(window, dc, *button);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (button) OnMouseMove(window, button, wParam);
      return 0;
    case WM_TIMER:
      if (!button) return 0;
      if (wParam == button->hoverTimer && button->hoverTimer) {
        OnHoverTick(window, button);
      } else if (wParam == static_cast<WPARAM>(button->params.commandId)) {
        OnRepeatTick(window, button);
      }
      return 0;
    case WM_LBUTTONDOWN:
      if (button) OnLButtonDown(window, button);
      return 0;
    case WM_LBUTTONUP:
      if (button) OnLButtonUp(window, button);
      return 0;
    case WM_DESTROY:
      if (button) {
        StopHover(window, button);
        // Another button may own the shared repeat timer, and destroying this one must not stop
        // it.
        if (g_repeatWindow == window) KillRepeat();
        // Cleared before the delete, so that messages still to come, such as WM_NCDESTROY, find no
        // record.
        SetWindowLongPtrA(window, 0, 0);
        delete button;
      }
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreateSpeedButton(HWND parent, int commandId, int tooltipId, int bitmapId, int value1,
                       int value2) {
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
  RegisterControlClass(instance, kSpeedButtonClassName, SpeedButtonProc, CS_SAVEBITS,
                       ButtonFaceBackground());
  // A local is enough: WM_CREATE is handled before CreateWindowExA returns.
  SpeedButtonParams params = {commandId, tooltipId, bitmapId, value1, value2};
  return CreateWindowExA(0, kSpeedButtonClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                         nullptr, instance, &params);
}

bool IsSpeedButtonTooltipShown(HWND button) {
  SpeedButton* record = ButtonOf(button);
  return record && record->tooltip.held();
}
