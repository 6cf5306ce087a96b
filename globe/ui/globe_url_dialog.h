// "URL of Cities" (GLOBE_URL_ADDRESS1): the cities that have a web address, by name, with a
// search as the user types; "Go" opens the chosen city's address and leaves the dialog open.
#pragma once

#include <windows.h>

void ShowUrlDialog(HWND owner);
