// Placing and sizing windows, and the Copy and Paste commands of edit controls.
#pragma once

#include <windows.h>

// Moves the window so that a rectangle of its client size lies centred on the desktop and gives
// the window that size, without activating it or changing its place in the stacking order.
void CenterOnDesktop(HWND window);
// The client rectangle with its right edge at least 300 and its bottom at least 205.
void GetClientRectMin(HWND window, RECT* rect);
// Gives a section window, where it is, the size of GetClientRectMin plus 10 by 30, without
// repainting.
void ClampChildWindowSize(HWND window);

// Focuses the edit control and pastes (copies all its text); beeps when the control answers 0.
void PasteIntoEdit(HWND edit);
void CopyEditText(HWND edit);
