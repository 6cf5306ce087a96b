// The window classes of the program: the frame, the eleven section windows and the side bar.
#pragma once

#include <windows.h>

// Registers them in their fixed order; false at the first failure.
bool RegisterWindowClasses(HINSTANCE instance);
