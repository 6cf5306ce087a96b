/*
 * Holds at most one captured bitmap with its rectangle; whatever is held goes back to the screen
 * before a new capture or at destruction.
 */
#include "shell/common/ui/screen_patch.h"

#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/fonts.h"

void ScreenPatch::Save(const RECT& rect) {
  Restore();
  rect_ = rect;
  saved_ = CaptureScreenRect(rect);
  held_ = true;
}

void ScreenPatch::Restore() {
  if (!held_) return;
  if (saved_) {
    HDC screen = GetDC(nullptr);
    DrawBitmap(screen, saved_, rect_.left, rect_.top);
    ReleaseDC(nullptr, screen);
    DeleteGdiObject(saved_);
    saved_ = nullptr;
  }
  held_ = false;
}
