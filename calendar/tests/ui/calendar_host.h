// The calendar window in the test's MDI frame (shell/frame/tests/ui/mdi_test_host.h), for the
// calendar's window tests (the database is the caller's).
#pragma once

#include <windows.h>

#include "calendar/ui/calendar_window.h"
#include "shell/frame/tests/ui/mdi_test_host.h"
#include "store/engine/section_codes.h"

inline MdiTestHost& CalendarHost() {
  static MdiTestHost host;
  return host;
}

// Shows the frame with the calendar's window class registered; its MDI client becomes
// Shell().mdiClient.
inline HWND CreateCalendarHost() {
  CalendarHost().Create(kSectionCalendar, 1100, 760);
  return CalendarHost().frame;
}

// The calendar window, 1000 x 680 in the MDI client.
inline HWND OpenCalendarWindow() {
  return CalendarHost().Open("Calendar", 1000, 680);
}

// Closes the calendar window when still open, and the frame.
inline void DestroyCalendarHost() {
  CalendarHost().Destroy();
}
