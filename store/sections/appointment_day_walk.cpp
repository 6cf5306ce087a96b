/*
 * Gives the reader the day list's own key order, and looks up where the chain of a day starts.
 */
#include "store/sections/appointment_day_walk.h"

#include "store/sections/appointment_day_list.h"

int AppointmentReader::Compare(const void* storedKey, const void* otherKey) {
  return CalendarDayList::CompareByTime(storedKey, otherKey);
}

std::int32_t CalendarHeadOf(int dayIndex) {
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, dayIndex) != 1) return kNoChain;
  return entry.calendarHead;
}
