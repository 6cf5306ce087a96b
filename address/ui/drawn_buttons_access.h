// What accessibility clients (screen readers, UI automation) see of buttons that a window draws
// and hit-tests itself: push buttons with their names, places and states beside the window's
// child windows, pressed by their default action, as the button controls they replace were.
#pragma once

#include <windows.h>

#include <string>

struct DrawnButtons {
  int count;
  std::string (*name)(int index);
  RECT (*place)(int index);  // in the window's client coordinates
  bool (*enabled)(int index);
  bool (*pressed)(int index);
  void (*press)(HWND window, int index);  // what a click does
};

// Answers WM_GETOBJECT for the window's client object; 0 (the system's answer) for any other.
// oleacc.dll is loaded at the first question, so a window nobody asks pays nothing.
LRESULT AnswerDrawnButtonsObject(HWND window, WPARAM wParam, LPARAM lParam,
                                 const DrawnButtons* buttons);
