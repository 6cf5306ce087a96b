// The screen pixels under something drawn straight on the screen (a help balloon, a tooltip),
// saved before it is drawn and put back when it goes.
#pragma once

#include <windows.h>

class ScreenPatch {
 public:
  ScreenPatch() = default;
  ~ScreenPatch() { Restore(); }
  ScreenPatch(const ScreenPatch&) = delete;
  ScreenPatch& operator=(const ScreenPatch&) = delete;

  // Saves the pixels of rect (screen coordinates); a patch still held is put back first.
  void Save(const RECT& rect);
  // Draws the saved pixels back and forgets them; nothing when none are held.
  void Restore();
  bool held() const { return held_; }
  const RECT& rect() const { return rect_; }

 private:
  HBITMAP saved_ = nullptr;
  RECT rect_ = {};
  bool held_ = false;
};
