/*
 * Builds the hour list's texts from the working day and finds the entry matching a typed
 * beginning.
 */
#include "calendar/hour_list.h"

#include <cstring>

#include "store/engine/date_texts.h"
#include "store/engine/time_slots.h"

std::vector<std::string> HourListEntries(const CalendarOptions& options) {
  // Hours become 24-hour values: 8 AM to 5 PM gives 8 and 17, so 108 entries from 08:00 to 16:55.
  int start = options.startHour + (options.startFlag == kPm ? 12 : 0);
  int end = options.endHour + (options.endFlag == kPm ? 12 : 0);
  std::vector<std::string> entries;
  for (int minutes = start * 60; minutes < end * 60 && entries.size() < kHourListCapacity;
       minutes += 5) {
    char text[8];
    FormatTime24(minutes / 60, minutes % 60, kAm, text, sizeof text);
    entries.emplace_back(text);
  }
  return entries;
}

int FindHourListEntry(const std::vector<std::string>& entries, const char* text) {
  std::size_t length = std::strlen(text);
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].compare(0, length, text) == 0) return static_cast<int>(i);
  return 0;
}
