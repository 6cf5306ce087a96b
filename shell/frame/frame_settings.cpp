/*
 * Carries the frame's window placement between plain numbers and the settings module's own
 * rectangle and show state.
 */
#include "shell/frame/frame_settings.h"

#include "store/engine/user_settings.h"

int ReadSavedPlacement(WindowBox* box) {
  // Filled from the caller's box first, so whatever ReadFramePlacement leaves untouched comes back
  // unchanged.
  FrameRect rect = {box->left, box->top, box->right, box->bottom};
  int answer = ReadFramePlacement(&rect);
  *box = {rect.left, rect.top, rect.right, rect.bottom};
  return answer;
}

void WriteSavedPlacement(int state, const WindowBox& box) {
  // A state other than 1 or 2 is saved as normal.
  FrameShowState show = state == 1   ? FrameShowState::kMaximised
                        : state == 2 ? FrameShowState::kMinimised
                                     : FrameShowState::kNormal;
  WriteFramePlacement(show, FrameRect{box.left, box.top, box.right, box.bottom});
}
