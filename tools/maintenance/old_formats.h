// The data of the older versions (2.x, 4.x and 5.x) as the converters read it: the constants of
// each version, its day index (366 slots a year from 1994, as many years as the version kept),
// and the checks every old record must pass before it goes into the dump.
#pragma once

#include <cstdint>

#include "tools/maintenance/address_dump.h"

struct OldVersion {
  int code;  // the conversion marker's number: 20, 40 or 50
  int daySlots;
  int lastYear;  // dates are valid from 1994 to this year
  int linkProjectSlot;
  int todoHeadOffset;  // the to-do chain head in a day entry
  std::int32_t todoFixedSize;
  std::int32_t plannerFixedSize;
  std::int32_t noteFixedSize;
  AddressLayout addresses;
  bool fifth;  // 5.x: the later layouts of to-do items, notes, planner projects and folders

  std::int32_t DayTableBytes() const { return daySlots * 29; }
};

// The version of a marker number (20, 40 or 50); null for any other.
const OldVersion* FindOldVersion(int code);

// The day index of a date in a version's day table, or -1 when the date is not valid there.
int GetOldDayIndex(int year, int month, int day, int lastYear);
