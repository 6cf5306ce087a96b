// A time of the day given on the 24-hour clock, in the clock form the records keep, for the
// tests of the calendar's stores and windows.
#pragma once

#include <cstdint>

#include "store/sections/appointment_record.h"

inline ClockTime At(int hour24, int minute) {
  return ClockTime{static_cast<std::int8_t>(hour24 % 12), static_cast<std::int8_t>(minute),
                   static_cast<std::int8_t>(hour24 < 12 ? 1 : 2)};
}
