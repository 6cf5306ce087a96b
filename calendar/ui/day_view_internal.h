// What the files of the day view (calendar/ui/day_view*.cpp) share: the pane's indicators, the
// list's fold, the making and the going of the window's content, and the hour list's drawing.
// day_view.cpp holds the window procedure and its message handlers.
#pragma once

#include <windows.h>

#include "calendar/day_view_layout.h"

namespace day_view {

// The right edge of the list that its rows leave to the scroll corner.
constexpr int kCornerInset = 20;

// The window's content: made at its creation, or later (MakeCalendarContentLater), and freed
// when it goes (day_view_content.cpp).
void OnCreate(HWND window);
void OnDestroy(HWND window);

// The pane's four indicators, drawn by the window itself (day_view_indicators.cpp).
void DrawIndicators(HDC dc, const RECT& area);
// Only an indicator whose picture changes is drawn again.
void SetIndicators(const int (&shown)[kIndicatorCount]);
void ReleaseIndicatorPictures();
// A press on an indicator clicks it when released over it, as a button does: true when the
// press or the release was an indicator's.
bool PressIndicator(HWND window, int x, int y);
bool ReleaseIndicator(HWND window, int x, int y);
// The capture went elsewhere: no indicator stays pressed.
void ForgetIndicatorPress();

// The list's fold and the window's size (day_view_windows.cpp).
// The list is hidden behind a folded-out slot panel (the fold is offered only with OpenGL).
bool ListFoldedAway();
// A resize as the window's own state gives it: a restored size would tell the MDI client that a
// maximised window is not.
void SendOwnSize(HWND window);

// The pane's hour list, owner-drawn (day_view_pane.cpp).
void DrawHourEntry(const DRAWITEMSTRUCT& item);
void OnMeasureItem(HWND window, MEASUREITEMSTRUCT* item);

}  // namespace day_view
