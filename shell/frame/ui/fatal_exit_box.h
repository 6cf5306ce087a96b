// The program's end after an unrecoverable error: the core's fatal exit (platform/fatal.h)
// shows its text in a message box captioned "Quit" and ends the program with exit code 1.
#pragma once

#include <windows.h>

// Installs the fatal-exit hook; string ids are loaded from the instance's string table.
void InstallFatalExitBox(HINSTANCE instance);
