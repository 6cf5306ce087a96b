// "ReminderWorkChild": the pane that draws the whole Home page and answers the mouse.
#pragma once

#include <windows.h>

constexpr UINT_PTR kHomeHoverTimer = 100;  // clears the hover once the mouse left the pane
constexpr UINT_PTR kHomeListTimer = 200;   // reloads the lists when they are out of date
constexpr UINT kHomeTimerPeriod = 200;

// Creates the pane in the Home window (registering its class on first use), at size 0.
HWND CreateHomePane(HWND homeWindow);
