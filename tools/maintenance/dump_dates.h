// A date as the dumps read it, day first, and the check of a span's order.
#pragma once

#include <cstdint>

struct DumpDate {
  std::int32_t day = 0, month = 0, year = 0;
};

// Whether end falls on or after start, compared field by field (valid or not).
inline bool NotBefore(const DumpDate& end, const DumpDate& start) {
  if (end.year != start.year) return end.year > start.year;
  if (end.month != start.month) return end.month > start.month;
  return end.day >= start.day;
}
