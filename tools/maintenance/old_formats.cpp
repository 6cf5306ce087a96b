/*
 * Holds the table of constants for the older versions and computes where a date stands in their
 * day tables.
 */
#include "tools/maintenance/old_formats.h"

#include "store/engine/dates.h"

namespace {

constexpr OldVersion kVersions[] = {
    {20, 3660, 2003, 1830, 17, 41, 37, 34, kVersion4Addresses, false},
    {40, 10980, 2023, 1464, 17, 41, 37, 34, kVersion4Addresses, false},
    {50, 15372, 2035, 1464, 13, 71, 35, 47, kVersion5Addresses, true},
};

}  // namespace

const OldVersion* FindOldVersion(int code) {
  for (const OldVersion& version : kVersions)
    if (version.code == code) return &version;
  return nullptr;
}

int GetOldDayIndex(int year, int month, int day, int lastYear) {
  if (year < 1994 || year > lastYear || !IsValidDate(day, month, year)) return -1;
  // 729804 is 1994 * 366, so 1 January 1994 gives 0; 1 March 1995 gives 366 + 31 + 28 = 425.
  int index = year * 366 - 729804 + day - 1;
  for (int m = 1; m < month; ++m) index += GetDaysInMonth(year, m);
  return index;
}
