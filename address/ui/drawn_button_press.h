// How buttons that a window draws and hit-tests itself take the mouse and the space bar, as
// button controls do: pressed while the mouse holds them there, clicked when let go over the
// same one, and the one clicked last pressed by the space bar. Buttons are indexes into the
// window's own table; the window says which one is under the mouse and which are enabled.
#pragma once

#include <windows.h>

#include <functional>

class DrawnButtonPress {
 public:
  static constexpr int kNone = -1;
  // Draws the button again in its new look (now or at the next paint).
  using Repaint = void (*)(HWND window, int index);

  explicit DrawnButtonPress(Repaint repaint) : repaint_(repaint) {}

  int Pressed() const { return pressed_; }
  int Tracked() const { return tracked_; }
  int Focused() const { return focused_; }
  void ForgetFocus() { focused_ = kNone; }

  // The mouse went down on the button: the window takes the focus and the capture.
  void MouseDown(HWND window, int index);
  // While the capture is held: the tracked button looks pressed only while the mouse is on it.
  void MouseMove(HWND window, int index);
  // The tracked button when the mouse was let go over it (the caller clicks it), else kNone.
  int MouseUp(HWND window, int index);
  // The space bar on the focused button: pressed going down, its index (to click) coming up
  // while it still looks pressed, else kNone.
  int SpaceBar(HWND window, bool down);
  // The capture or the focus went elsewhere: nothing stays tracked or pressed.
  void Cancel(HWND window);
  void SetPressed(HWND window, int index);

  // Takes the window's mouse and space-bar messages for its buttons: buttonAt names the button
  // at a point of the client area (kNone for none), click clicks one. True when the message was
  // the buttons' (the window leaves it alone); a press beside them is the window's.
  bool Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
             const std::function<int(POINT)>& buttonAt, const std::function<void(int)>& click);

 private:
  Repaint repaint_;
  int pressed_ = kNone;
  int tracked_ = kNone;
  int focused_ = kNone;
};
