/*
 * Converts clock times between the hour, minute and AM/PM triple, minutes since midnight, and the
 * texts of the dialogs' time lists. Minutes since midnight are the common ground: list entries are
 * stepped in minutes, turned into a triple and then into text, and the parsers turn text back into
 * a triple with noon at hour 0 PM. The parsers write their result only after the whole "h:m" has
 * been accepted, so a rejected text leaves the caller's time as it was. Percentages typed into a
 * field are handled separately at the end.
 */
#include "calendar/dialogs/time_lists.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "store/engine/time_slots.h"

namespace {

constexpr std::size_t kPercentTextScan = 200;
constexpr std::size_t kPercentDigits = 255;

// Reads the decimal number at *text (digits only), moving past it; -1 when none starts there.
int ReadNumber(const char** text) {
  // The cast matters: isdigit is undefined for a negative char, which a character above 127 can
  // be.
  if (!std::isdigit(static_cast<unsigned char>(**text))) return -1;
  int value = 0;
  for (; std::isdigit(static_cast<unsigned char>(**text)); ++*text) {
    // From 10000 on the value stops growing while the digits are still skipped, so a long run of
    // digits cannot overflow the int and still fails the range checks.
    if (value < 10000) value = value * 10 + (**text - '0');
  }
  return value;
}

// Reads "h:m" (hour 0..23, minute 0..59) at *text, moving past it.
bool ReadHourMinute(const char** text, int* hour, int* minute) {
  if (!*text) return false;
  *hour = ReadNumber(text);
  if (*hour < 0 || **text != ':') return false;
  ++*text;
  *minute = ReadNumber(text);
  return *minute >= 0 && *hour <= 23 && *minute <= 59;
}

}  // namespace

int MinutesOfDay(const ClockTime& time) {
  int slot = GetTimeSlot(time.hour, time.minute, time.flag);
  if (slot < 0) return -1;
  // The slot counts whole five minutes, so the remainder is added back: 8:07 AM is slot 97, and 97
  // * 5 + 2 gives 487.
  return slot * 5 + time.minute % 5;
}

ClockTime ClockTimeAt(int minutes) {
  if (minutes < 0) minutes = 0;
  // 1440 is kept as a valid end of day: it becomes hour 24 and so 12:00 with PM, distinct from
  // noon, where 720 gives hour 0 with PM.
  if (minutes > kMinutesPerDay) minutes = kMinutesPerDay;
  int hour = minutes / 60;
  ClockTime time;
  time.minute = static_cast<std::int8_t>(minutes % 60);
  time.flag = static_cast<std::int8_t>(hour < 12 ? kAm : kPm);
  time.hour = static_cast<std::int8_t>(hour < 12 ? hour : hour - 12);
  return time;
}

int WorkingDayStartHour(const CalendarOptions& options) {
  return options.startHour + (options.startFlag == kPm ? 12 : 0);
}

int WorkingDayEndHour(const CalendarOptions& options) {
  return options.endHour + (options.endFlag == kPm ? 12 : 0);
}

std::string TimeListText(const ClockTime& time) {
  int minutes = MinutesOfDay(time);
  if (minutes < 0) return std::string();
  // The end of the day (1440) wraps to hour 0 here and so shares the text "00:00 am" with
  // midnight.
  int hour = (minutes / 60) % 24;
  const char* half = hour < 12 ? "am" : "pm";
  if (hour > 12) hour -= 12;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d %s", hour, minutes % 60, half);
  return text;
}

std::vector<std::string> WorkingTimeListEntries(const CalendarOptions& options) {
  std::vector<std::string> entries;
  int start = WorkingDayStartHour(options) * 60;
  int end = WorkingDayEndHour(options) * 60;
  // A working day whose end is not after its start has no times to offer.
  if (end <= start) return entries;
  // A full day from 0 to 1440 gives 289 entries, so the capacity does not cut such a list short.
  for (int minutes = start;
       minutes <= end && static_cast<int>(entries.size()) < kWorkingTimeListCapacity;
       minutes += 5) {
    entries.push_back(TimeListText(ClockTimeAt(minutes)));
  }
  return entries;
}

bool ParseTimeListText(const char* text, ClockTime* time) {
  int hour, minute;
  if (!ReadHourMinute(&text, &hour, &minute)) return false;
  while (*text && *text != ' ') ++text;
  while (*text == ' ') ++text;
  bool am = (text[0] == 'a' || text[0] == 'A') &&
            (text[1] == '\0' || text[1] == ' ' || text[1] == 'm' || text[1] == 'M');
  int flag = am ? kAm : kPm;
  // A 24-hour text without "am" also works: "14:00" counts as PM and becomes hour 2.
  if (flag == kPm && hour > 11) hour -= 12;
  time->hour = static_cast<std::int8_t>(hour);
  time->minute = static_cast<std::int8_t>(minute);
  time->flag = static_cast<std::int8_t>(flag);
  return true;
}

bool ParseTime24Text(const char* text, ClockTime* time) {
  int hour, minute;
  if (!ReadHourMinute(&text, &hour, &minute)) return false;
  time->flag = static_cast<std::int8_t>(hour > 11 ? kPm : kAm);
  time->hour = static_cast<std::int8_t>(hour > 11 ? hour - 12 : hour);
  time->minute = static_cast<std::int8_t>(minute);
  return true;
}

int ParsePercentText(const char* text) {
  if (!text) return 0;
  int value = 0;
  std::size_t digits = 0;
  for (std::size_t i = 0; i < kPercentTextScan && text[i] && digits < kPercentDigits; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
    ++digits;
    // Growth stops once the value is above 100, which avoids overflow: "99999" stays at 999 and is
    // then held to 100.
    if (value <= 100) value = value * 10 + (text[i] - '0');
  }
  return value > 100 ? 100 : value;
}

std::string PercentText(int value) {
  if (value < 0) value = 0;
  if (value > 100) value = 100;
  char text[8];
  std::snprintf(text, sizeof text, "%d%c", value, '%');
  return text;
}
