// The globe's animation and city clocks as the frame sees them. Until the program installs the
// globe's own hooks (globe/ui, GetGlobeClockHooks) they hold a plain form: the animation is
// switched on and off by a command to the globe's window (when open) and the city clocks have
// nothing to update.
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
