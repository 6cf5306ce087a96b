// The window class description the shell's controls share: one pointer of window extra bytes,
// the arrow cursor, the given style and background.
#pragma once

#include <windows.h>

WNDCLASSA MakeControlClass(HINSTANCE instance, const char* name, WNDPROC procedure, UINT style,
                           HBRUSH background);
// Registers it; a class registered before is not an error.
void RegisterControlClass(HINSTANCE instance, const char* name, WNDPROC procedure, UINT style,
                          HBRUSH background);
// The button-face system colour as a class background.
inline HBRUSH ButtonFaceBackground() {
  return reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
}
