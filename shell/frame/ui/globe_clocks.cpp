/*
 * Forwards clock updates to a replaceable hook, called unchecked, hence the empty starting
 * function.
 */
#include "shell/frame/ui/globe_clocks.h"

namespace {

GlobeClockHooks g_hooks = {
    .updateCityClocks = [] {},
};

}  // namespace

void InstallGlobeClocks(const GlobeClockHooks& hooks) {
  g_hooks = hooks;
}

void UpdateCityClocks() {
  g_hooks.updateCityClocks();
}
