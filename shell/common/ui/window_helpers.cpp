#include "shell/common/ui/window_helpers.h"

#include <algorithm>

void CenterOnDesktop(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  RECT desktop = {};
  GetWindowRect(GetDesktopWindow(), &desktop);
  int width = client.right - client.left;
  int height = client.bottom - client.top;
  int x = (desktop.right - desktop.left - width) / 2;
  int y = (desktop.bottom - desktop.top - height) / 2;
  SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void GetClientRectMin(HWND window, RECT* rect) {
  GetClientRect(window, rect);
  rect->right = std::max<LONG>(rect->right, 300);
  rect->bottom = std::max<LONG>(rect->bottom, 205);
}

void ClampChildWindowSize(HWND window) {
  RECT rect;
  GetClientRectMin(window, &rect);
  SetWindowPos(window, nullptr, 0, 0, rect.right - rect.left + 10, rect.bottom - rect.top + 30,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void PasteIntoEdit(HWND edit) {
  SetFocus(edit);
  if (SendMessageA(edit, WM_PASTE, 0, 0) == 0) MessageBeep(0);
}

void CopyEditText(HWND edit) {
  SetFocus(edit);
  SendMessageA(edit, EM_SETSEL, 0, -1);
  if (SendMessageA(edit, WM_COPY, 0, 0) == 0) MessageBeep(0);
}
