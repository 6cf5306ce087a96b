/*
 * Converts working-day hours and default durations between their stored form and the entries of
 * the options dialog's lists, and widens a working day that is too short.
 */
#include "calendar/dialogs/module_options.h"

#include <cstring>

#include "store/engine/time_slots.h"

namespace {

constexpr int kShortestWorkingDaySlots = 36;

}  // namespace

void FormatHourEntry(int hour24, char* buffer) {
  const int hour = hour24 < 0 ? 0 : hour24 % 100;
  buffer[0] = static_cast<char>('0' + hour / 10);
  buffer[1] = static_cast<char>('0' + hour % 10);
  // Four bytes include the terminating zero, which makes six in all.
  std::memcpy(buffer + 2, ":00", 4);
}

void ParseHourText(const char* text, std::int8_t* hour, std::int8_t* flag) {
  int value = 0;
  while (*text == '0') ++text;
  // Stops at the colon, so minutes are ignored; "00:00" has no digit left and stays 0.
  for (; *text >= '0' && *text <= '9'; ++text) value = value * 10 + (*text - '0');
  if (value > 12) {
    *hour = static_cast<std::int8_t>(value - 12);
    *flag = kPm;
  } else {
    *hour = static_cast<std::int8_t>(value);
    *flag = kAm;
  }
}

int HourEntryOf(int hour, int flag) {
  // Noon is found in both forms: 12 AM and 0 PM each give entry 12.
  int entry = flag == kPm ? hour + 12 : hour;
  return entry >= 0 && entry < kHourEntries ? entry : -1;
}

CalendarOptions KeepWorkingDayLong(CalendarOptions day) {
  const int start = GetTimeSlot(day.startHour, 0, day.startFlag);
  const int end = GetTimeSlot(day.endHour, 0, day.endFlag);
  if (end - kShortestWorkingDaySlots >= start) return day;
  std::int8_t hour = day.endHour, minute = 0, flag = day.endFlag;
  // An end of 10 AM with a start of 8 AM moves the start to 7 AM.
  for (int i = 0; i < kShortestWorkingDaySlots; ++i) PrevTimeSlot(&hour, &minute, &flag);
  if (hour <= 0 && flag == kAm) return CalendarOptions{0, kAm, 3, kAm};
  day.startHour = hour;
  day.startFlag = flag;
  return day;
}

int DurationEntryOf(int minutes) {
  for (int i = 0; i < kDurationChoiceCount; ++i)
    if (kDurationChoices[i] == minutes) return i;
  return kDurationChoiceCount;
}
