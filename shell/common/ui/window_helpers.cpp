/*
 * Wraps common window calls so that needless moves, repaints and focus losses are avoided; the
 * functions keep no state between calls.
 */
#include "shell/common/ui/window_helpers.h"

#include <algorithm>

void CenterOnDesktop(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  RECT desktop = {};
  GetWindowRect(GetDesktopWindow(), &desktop);
  int width = client.right - client.left;
  int height = client.bottom - client.top;
  // With a desktop of 1024 by 768 and a client area of 400 by 300, the window goes to 312, 234.
  int x = (desktop.right - desktop.left - width) / 2;
  int y = (desktop.bottom - desktop.top - height) / 2;
  SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void GetClientRectMin(HWND window, RECT* rect) {
  GetClientRect(window, rect);
  rect->right = std::max<LONG>(rect->right, 300);
  rect->bottom = std::max<LONG>(rect->bottom, 205);
}

void PlaceChildWindow(HWND window, int x, int y, int width, int height, bool repaint) {
  if (!window) return;
  RECT now;
  GetWindowRect(window, &now);
  // GetWindowRect answers in screen coordinates, while x and y are relative to the parent.
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&now), 2);
  if (now.left == x && now.top == y && now.right - now.left == width &&
      now.bottom - now.top == height)
    return;
  MoveWindow(window, x, y, width, height, repaint ? TRUE : FALSE);
}

bool HoldsFocus(HWND window, HWND focus) {
  for (HWND w = focus; w; w = GetParent(w)) {
    if (w == window) return true;
    // GetParent gives the owner of a top-level window, so without this stop the focus in a dialog
    // would count as held by the window that owns it.
    if ((GetWindowLongPtrA(w, GWL_STYLE) & WS_CHILD) == 0) return false;
  }
  return false;
}

void SetChildWindowsShown(HWND parent, std::initializer_list<HWND> windows, bool show,
                          bool invalidate) {
  // Asked once: only moving it away from a window being hidden changes it.
  HWND focus = nullptr;
  bool focusAsked = false;
  for (HWND window : windows) {
    if (!window) continue;
    // Reads the window's own style bit, not IsWindowVisible, which would answer no for each child
    // of a hidden parent.
    if (((GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE) != 0) == show) continue;
    if (!show) {
      if (!focusAsked) focus = GetFocus();
      focusAsked = true;
      if (focus && HoldsFocus(window, focus)) {
        SetFocus(parent);
        // Asked again because the focus has just moved; the following windows are compared with
        // its new holder.
        focus = GetFocus();
      }
    }
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW |
                     (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    if (show && invalidate)
      RedrawWindow(window, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

void ClampChildWindowSize(HWND window) {
  RECT rect;
  GetClientRectMin(window, &rect);
  // A client area of 280 by 190 is raised to 300 by 205 and gives a window of 310 by 235.
  SetWindowPos(window, nullptr, 0, 0, rect.right - rect.left + 10, rect.bottom - rect.top + 30,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void PasteIntoEdit(HWND edit) {
  SetFocus(edit);
  if (SendMessageA(edit, WM_PASTE, 0, 0) == 0) MessageBeep(0);
}

void CopyEditText(HWND edit) {
  SetFocus(edit);
  // Selects the whole text, since WM_COPY takes just the selection; it stays selected afterwards.
  SendMessageA(edit, EM_SETSEL, 0, -1);
  if (SendMessageA(edit, WM_COPY, 0, 0) == 0) MessageBeep(0);
}
