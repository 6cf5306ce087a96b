// The dates the report tests give their records: the fields as written, none checked, so that
// a test can hand a layout or a date function a date no calendar holds.
#pragma once

#include <cstdint>

#include "report/shell/date_time.h"

inline CDateTime At(int year, int month, int day, int hour = 0, int minute = 0) {
  CDateTime value;
  SystemTimeFields& f = value.Fields();
  f.year = static_cast<std::uint16_t>(year);
  f.month = static_cast<std::uint16_t>(month);
  f.day = static_cast<std::uint16_t>(day);
  f.hour = static_cast<std::uint16_t>(hour);
  f.minute = static_cast<std::uint16_t>(minute);
  return value;
}
