// A time of the day for the item dialogs' tests, given on the 24-hour clock and converted as
// the dialogs' time lists convert it (ClockTimeAt): minutes past 59 carry into the hours.
#pragma once

#include "calendar/dialogs/time_lists.h"

inline ClockTime ListTime(int hour24, int minute) {
  return ClockTimeAt(hour24 * 60 + minute);
}
