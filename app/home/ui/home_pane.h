// The Home page inside the Home window ("ReminderClass"): its drawing, the mouse over it, its
// timers and the commands of its hot places and rows. The page is drawn by the window itself:
// a child window of its own cost the start its making and every move at the frame's first size.
#pragma once

#include <windows.h>

constexpr UINT_PTR kHomeHoverTimer = 100;  // clears the hover once the mouse left the page
constexpr UINT_PTR kHomeListTimer = 200;   // reloads the lists when they are out of date
constexpr UINT kHomeTimerPeriod = 200;

// Posted to the Home window with a command of the page in wParam: a hot place's or row's
// command (from kHomeFirstCommand), IDM_HOME_SECTION_OPENED or IDM_VIEW_UPDATE (New). A message
// of its own, so that no command the frame hands down to the active window is taken for one.
constexpr UINT kHomePageCommand = WM_APP + 0x60;

// WM_CREATE of the Home window, once its style is loaded: the page's timers, cursors and fonts.
void CreateHomePage(HWND window);
// WM_DESTROY of the Home window.
void DestroyHomePage(HWND window);
// The page's part of the Home window's messages (paint, erase, cursor, mouse, timers, page
// commands); true with *result when the message was the page's.
bool HandleHomePageMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                           LRESULT* result);
