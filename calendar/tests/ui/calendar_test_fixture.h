// The calendar window's gui tests: the window tests' fixture (section_window_fixture.h) with the
// calendar's window class, on a database of their own shown on 15 April 2003; each test opens
// the calendar window itself.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "shell/frame/tests/ui/section_window_fixture.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_record.h"
#include "store/sections/tests/clock_times.h"

class CalendarWindowTest : public SectionWindowTest {
 protected:
  explicit CalendarWindowTest(const char* folderName)
      : SectionWindowTest(folderName, kSectionCalendar, {1100, 760}) {}
  // The calendar window, 1000 x 680 in the MDI client.
  HWND OpenCalendarWindow() { return OpenWindowSized("Calendar", 1000, 680); }
};
