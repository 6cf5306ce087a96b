// The program's one message loop: keys reach an edit control untouched; otherwise the MDI
// system keys, the current section's accelerator table and the modeless dialogs are tried.
#pragma once

#include <windows.h>

// True when the window's class name begins with "edit" (any case).
bool IsEditControl(HWND window);
// Offers one message to the shell; true when something took it (it must not be dispatched).
bool RouteShellMessage(MSG* msg);
// Runs until the quit message; its parameter.
int RunMessageLoop();
