#include "shell/frame/ui/globe_clocks.h"

#include <windows.h>

#include "shell/common/command_ids.h"
#include "shell/frame/ui/section_windows.h"
#include "store/engine/section_codes.h"

namespace {

void SendAnimationCommand(LPARAM on) {
  if (HWND globe = GetSectionWindowSlot(kSectionGlobe)) {
    SendMessageA(globe, WM_COMMAND, IDM_GLOBE_ANIMATION, on);
  }
}

GlobeClockHooks g_hooks = {
    .startAnimation = [] { SendAnimationCommand(1); },
    .stopAnimation = [] { SendAnimationCommand(0); },
    .updateCityClocks = [] {},
};

}  // namespace

void InstallGlobeClocks(const GlobeClockHooks& hooks) {
  g_hooks = hooks;
}

void StartGlobeAnimation() {
  g_hooks.startAnimation();
}
void StopGlobeAnimation() {
  g_hooks.stopAnimation();
}
void UpdateCityClocks() {
  g_hooks.updateCityClocks();
}
