// The globe's animation and city clocks as the frame and the globe's section row see them.
// Until the globe is built, the hooks hold its plain form: the animation is switched on and off
// by a command to the globe's window (when open) and the city clocks have nothing to update; the
// globe installs its own with InstallGlobeClocks.
#pragma once

struct GlobeClockHooks {
  void (*startAnimation)();
  void (*stopAnimation)();
  void (*updateCityClocks)();
};

void InstallGlobeClocks(const GlobeClockHooks& hooks);

// Through the installed hooks.
void StartGlobeAnimation();
void StopGlobeAnimation();
void UpdateCityClocks();
