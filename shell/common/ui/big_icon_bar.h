// The frame's column of eleven section pictures ("BigIcBarClass") with their captions: a
// hovered picture is framed, pressing and releasing on one opens its section (WM_COMMAND with
// the section code posted to the frame), and two arrow buttons ("ButonUPClass",
// "ButonDNClass") and the mouse wheel scroll the column when the frame is too low for all of
// them. One bar per process.
#pragma once

#include <windows.h>

constexpr char kBigIconBarClassName[] = "BigIcBarClass";
constexpr char kScrollUpButtonClassName[] = "ButonUPClass";
constexpr char kScrollDownButtonClassName[] = "ButonDNClass";
constexpr int kBigIconBarDownCommand = 100;  // also the down button's id
constexpr int kBigIconBarUpCommand = 101;    // also the up button's id
constexpr UINT_PTR kBigIconHoverTimerId = 1000;
constexpr UINT kBigIconHoverMs = 500;
constexpr UINT_PTR kArrowRepeatTimerId = 100;
constexpr UINT kArrowRepeatMs = 90;
constexpr UINT kArrowFirstWaitMs = 70;

// Creates the bar (a visible child of size 0 without id); its two arrow buttons are made when
// the column first needs them.
HWND CreateBigIconBar(HWND parent, HINSTANCE instance);
// Moves the bar to rect (parent's client coordinates) and repaints it.
void MoveBigIconBar(const RECT& rect);
// The sunken edge around the bar, 1 pixel outside its window, on the parent's context.
void DrawBigIconBarFrame(HWND parent, HDC dc);

// The bar's scroll offset in pixels (0 at the top, never positive) and its row pitch.
int GetBigIconBarOffset();
int GetBigIconBarPitch();
