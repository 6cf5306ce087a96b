#include "store/engine/time_slots.h"

int GetTimeSlot(int hour, int minute, int flag) {
  if (hour < 0 || hour > 12 || minute < 0 || minute > 55) return -1;
  int slot = hour * 12 + minute / 5;
  if (flag != kAm) slot += kSlotsPerDay / 2;
  return slot;
}

int NextTimeSlot(std::int8_t* hour, std::int8_t* minute, std::int8_t* flag) {
  if (*minute == 55) {
    ++*hour;
    *minute = 0;
  } else {
    *minute = static_cast<std::int8_t>(*minute + 5);
  }
  // Past the noon hour the morning turns into 1 PM; the afternoon runs on to 12:00 PM (24:00).
  if (*flag == kAm && *hour > 12) {
    *hour = static_cast<std::int8_t>(*hour - 12);
    *flag = kPm;
  }
  return GetTimeSlot(*hour, *minute, *flag);
}

int PrevTimeSlot(std::int8_t* hour, std::int8_t* minute, std::int8_t* flag) {
  if (*minute > 0) {
    *minute = static_cast<std::int8_t>(*minute - 5);
  } else if (*flag == kAm) {
    --*hour;  // from 0:00 AM this leaves hour -1, slot -1
    *minute = 55;
  } else if (*hour == 1 || *hour == 0) {
    // 1:00 PM steps back into the noon hour of the list form (12:55 AM); noon in the clock
    // form (0:00 PM) has the same predecessor, 11:55 AM.
    *hour = static_cast<std::int8_t>(*hour == 1 ? 12 : 11);
    *minute = 55;
    *flag = kAm;
  } else {
    --*hour;
    *minute = 55;
  }
  return GetTimeSlot(*hour, *minute, *flag);
}
