/*
 * Keeps the press state of self-drawn buttons and turns window messages into clicks. Route asks
 * the window which button lies under the mouse, passes the event on and calls click when a press
 * completes. The mouse path works on the tracked button and the space bar on the focused one, and
 * both change the pressed look through SetPressed, which repaints.
 */
#include "address/ui/drawn_button_press.h"

#include <windowsx.h>

void DrawnButtonPress::MouseDown(HWND window, int index) {
  SetFocus(window);
  focused_ = tracked_ = index;
  SetCapture(window);
  SetPressed(window, index);
}

void DrawnButtonPress::MouseMove(HWND window, int index) {
  if (tracked_ == kNone) return;
  SetPressed(window, index == tracked_ ? tracked_ : kNone);
}

int DrawnButtonPress::MouseUp(HWND window, int index) {
  // Kept in a local because ReleaseCapture sends WM_CAPTURECHANGED before it returns, and Cancel
  // then clears the member.
  const int tracked = tracked_;
  if (tracked == kNone) return kNone;
  tracked_ = kNone;
  ReleaseCapture();
  SetPressed(window, kNone);
  return index == tracked ? tracked : kNone;
}

int DrawnButtonPress::SpaceBar(HWND window, bool down) {
  if (down) {
    SetPressed(window, focused_);
    return kNone;
  }
  // A press cancelled between key down and key up, as by a lost focus, gives no click.
  if (pressed_ != focused_) return kNone;
  SetPressed(window, kNone);
  return focused_;
}

void DrawnButtonPress::Cancel(HWND window) {
  tracked_ = kNone;
  SetPressed(window, kNone);
}

void DrawnButtonPress::SetPressed(HWND window, int index) {
  // Key repeat and mouse moves within one button end here without a repaint; going from 1 to 3
  // repaints both, after the new state is stored.
  if (pressed_ == index) return;
  const int was = pressed_;
  pressed_ = index;
  if (was != kNone) repaint_(window, was);
  if (index != kNone) repaint_(window, index);
}

bool DrawnButtonPress::Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                             const std::function<int(POINT)>& buttonAt,
                             const std::function<void(int)>& click) {
  const POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_LBUTTONDOWN:
    // In a window class that takes double clicks, the second quick press arrives as this message
    // and must count as a press too.
    case WM_LBUTTONDBLCLK: {
      const int index = buttonAt(at);
      if (index == kNone) return false;
      MouseDown(window, index);
      return true;
    }
    case WM_MOUSEMOVE:
      if (tracked_ == kNone) return false;
      MouseMove(window, buttonAt(at));
      return true;
    case WM_LBUTTONUP: {
      if (tracked_ == kNone) return false;
      const int index = MouseUp(window, buttonAt(at));
      if (index != kNone) click(index);
      return true;
    }
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != window) Cancel(window);
      return false;
    case WM_KEYDOWN:
    case WM_KEYUP: {
      const int index = focused_;
      // The space bar is ignored while the mouse holds a button, so the two presses cannot mix.
      if (wParam != VK_SPACE || index == kNone || tracked_ != kNone) return false;
      if (SpaceBar(window, message == WM_KEYDOWN) != kNone) click(index);
      return true;
    }
    case WM_KILLFOCUS:
      if (tracked_ == kNone) SetPressed(window, kNone);
      ForgetFocus();
      return false;
  }
  return false;
}
