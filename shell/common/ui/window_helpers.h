// Placing and sizing windows, and the Copy and Paste commands of edit controls.
#pragma once

#include <windows.h>

#include <initializer_list>

// Moves the window so that a rectangle of its client size lies centred on the desktop and gives
// the window that size, without activating it or changing its place in the stacking order.
void CenterOnDesktop(HWND window);
// The client rectangle with its right edge at least 300 and its bottom at least 205.
void GetClientRectMin(HWND window, RECT* rect);
// Gives a section window, where it is, the size of GetClientRectMin plus 10 by 30, without
// repainting.
void ClampChildWindowSize(HWND window);

// Moves a child window unless it already has that place and size: under Wine a move costs about
// half a millisecond also to the same rectangle, and it erases the parent's other invalid
// children at once. Repaints what the move changes only when asked, as MoveWindow does.
void PlaceChildWindow(HWND window, int x, int y, int width, int height, bool repaint = false);

// The window has the focus (given) or holds the child that has it: IsChild's answer from the
// windows' own styles and parents, where IsChild asks Wine's server.
bool HoldsFocus(HWND window, HWND focus);

// Shows or hides child windows of one parent without repainting anything at once: each shown
// window is invalidated whole (frame, background, children) and paints with the rest, and
// what a hidden one uncovers is the caller's to repaint. A window hidden while it or one of its
// children has the focus hands the focus to the parent first. Null handles are skipped.
// (A parent that is told not to redraw instead, WM_SETREDRAW, costs Wine 0.5 ms for each
// visible window inside it, and its controls are all repainted after.) A caller that shows
// many and then invalidates the parent with its children (RDW_ALLCHILDREN) passes
// invalidate false: one walk of the windows instead of one for each.
void SetChildWindowsShown(HWND parent, std::initializer_list<HWND> windows, bool show,
                          bool invalidate = true);

// Focuses the edit control and pastes (copies all its text); beeps when the control answers 0.
void PasteIntoEdit(HWND edit);
void CopyEditText(HWND edit);
