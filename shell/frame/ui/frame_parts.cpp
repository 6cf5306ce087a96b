/*
 * Keeps a single table; references already handed out see a later installation.
 */
#include "shell/frame/ui/frame_parts.h"

namespace {

FramePartsHooks g_hooks;

}  // namespace

const FramePartsHooks& FrameParts() {
  return g_hooks;
}

void InstallFrameParts(const FramePartsHooks& hooks) {
  g_hooks = hooks;
}
