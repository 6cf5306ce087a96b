#include "address/ui/drawn_button_press.h"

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
  if (pressed_ != focused_) return kNone;
  SetPressed(window, kNone);
  return focused_;
}

void DrawnButtonPress::Cancel(HWND window) {
  tracked_ = kNone;
  SetPressed(window, kNone);
}

void DrawnButtonPress::SetPressed(HWND window, int index) {
  if (pressed_ == index) return;
  const int was = pressed_;
  pressed_ = index;
  if (was != kNone) repaint_(window, was);
  if (index != kNone) repaint_(window, index);
}
