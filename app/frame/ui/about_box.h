// The About box: the product's name and version, and its end user agreement.
#pragma once

#include <windows.h>

void ShowAboutBox(HWND owner);
