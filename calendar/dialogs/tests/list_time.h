// Times of the day for the item dialogs' tests.
#pragma once

#include "calendar/dialogs/time_lists.h"
#include "store/engine/time_slots.h"

// The working day of 8 am to 6 pm that the tests' options set.
inline constexpr CalendarOptions kEightToSix{8, kAm, 6, kPm};

// A time given on the 24-hour clock and converted as the dialogs' time lists convert it
// (ClockTimeAt): minutes past 59 carry into the hours.

inline ClockTime ListTime(int hour24, int minute) {
  return ClockTimeAt(hour24 * 60 + minute);
}
