// The calendar window's gui tests: the window tests' fixture (section_window_fixture.h) with the
// calendar's window class, on a database of their own shown on 15 April 2003; each test opens
// the calendar window itself.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "shell/frame/tests/ui/section_window_fixture.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_record.h"

// A time of the day given on the 24-hour clock, in the clock form.
inline ClockTime At(int hour24, int minute) {
  return ClockTime{static_cast<std::int8_t>(hour24 % 12), static_cast<std::int8_t>(minute),
                   static_cast<std::int8_t>(hour24 < 12 ? 1 : 2)};
}

class CalendarWindowTest : public SectionWindowTest {
 protected:
  explicit CalendarWindowTest(const char* folderName)
      : SectionWindowTest(folderName, kSectionCalendar, {1100, 760}) {}
  // The calendar window, 1000 x 680 in the MDI client.
  HWND OpenCalendarWindow() { return OpenWindowSized("Calendar", 1000, 680); }
};
