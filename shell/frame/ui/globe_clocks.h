// The globe's city clocks as the frame sees them. Until the program installs the globe's own
// hooks (globe/ui, GetGlobeClockHooks) the city clocks have nothing to update.
#pragma once

struct GlobeClockHooks {
  void (*updateCityClocks)();
};

void InstallGlobeClocks(const GlobeClockHooks& hooks);

// Through the installed hooks.
void UpdateCityClocks();
