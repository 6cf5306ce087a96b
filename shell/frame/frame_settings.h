// The database settings the frame reads and writes. The settings header's rectangle type
// shares its name with a Win32 function, so window code includes this header instead: the
// placement in plain numbers, and the other settings declared as the settings module has them.
#pragma once

#include <string>

void SetUserSettingsFile(const std::string& path);
int ReadCompactThreshold();
void WriteChildZoomed(int zoomed);
int ReadLastSection();
int ReadDefaultView();
void WriteLastSection(int section, int activeSection);

struct WindowBox {
  int left, top, right, bottom;
};

// 1 maximised, 0 with the saved box, -1 when the placement is missing.
int ReadSavedPlacement(WindowBox* box);
// state: 0 normal, 1 maximised, 2 minimised (nothing is written while minimised).
void WriteSavedPlacement(int state, const WindowBox& box);
