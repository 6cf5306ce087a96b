// A frame with an MDI client in the calling process that can hold the calendar window, for the
// day view's tests and its benchmark probe (the database is the caller's).
#pragma once

#include <windows.h>

#include "calendar/ui/calendar_window.h"
#include "shell/frame/ui/shell_state.h"

inline LRESULT CALLBACK CalendarHostFrameProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  return DefFrameProcA(window, Shell().mdiClient, message, wParam, lParam);
}

// Registers the frame's and the calendar's window classes and shows the frame; its MDI client
// becomes Shell().mdiClient.
inline HWND CreateCalendarHost() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  Shell().instance = instance;
  WNDCLASSA frameClass = {};
  frameClass.lpfnWndProc = CalendarHostFrameProc;
  frameClass.hInstance = instance;
  frameClass.lpszClassName = "CalendarHostFrame";
  RegisterClassA(&frameClass);
  WNDCLASSA calendarClass = {};
  calendarClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  calendarClass.lpfnWndProc = CalendarWndProc;
  calendarClass.hInstance = instance;
  calendarClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  calendarClass.lpszClassName = "ToRenimdClass";
  RegisterClassA(&calendarClass);
  HWND frame = CreateWindowA("CalendarHostFrame", "frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0,
                             0, 1100, 760, nullptr, nullptr, instance, nullptr);
  CLIENTCREATESTRUCT clientCreate = {};
  Shell().mdiClient = CreateWindowA("MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                    1080, 720, frame, nullptr, instance, &clientCreate);
  ShowWindow(frame, SW_SHOW);
  return frame;
}

// The calendar window, 1000 x 680 in the MDI client.
inline HWND OpenCalendarWindow() {
  MDICREATESTRUCTA create = {};
  create.szClass = "ToRenimdClass";
  create.szTitle = "Calendar";
  create.hOwner = GetModuleHandleA(nullptr);
  create.cx = 1000;
  create.cy = 680;
  return reinterpret_cast<HWND>(
      SendMessageA(Shell().mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
}
