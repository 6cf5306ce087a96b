/*
 * Converts between five-minute steps of a day, clock readings, typed text and the 12-hour
 * HistoryTime with its half of day.
 */
#include "address/history_times.h"

#include <cctype>
#include <cstdlib>

#include "store/engine/date_texts.h"
#include "store/engine/time_slots.h"

namespace {
constexpr int kStepMinutes = 5;
constexpr int kStepsPerHour = 60 / kStepMinutes;
}  // namespace

HistoryTime HistoryTimeStep(int step) {
  // Step 150 is hour 12 with 6 steps left, so 12:30 PM; step 287, the day's last, is 11:55 PM.
  const int hour24 = step / kStepsPerHour;
  const int minute = step % kStepsPerHour * kStepMinutes;
  if (hour24 < 12) return HistoryTime{hour24, minute, kAm};
  return HistoryTime{hour24 == 12 ? 12 : hour24 - 12, minute, kPm};
}

std::string HistoryTimeText(const HistoryTime& time) {
  char text[16];
  FormatTime12(time.hour, time.minute, time.halfOfDay, text, sizeof text);
  return text;
}

HistoryTime RoundClockToHistoryTime(int hour, int minute, int flag) {
  const int half = flag == kPm ? kPm : kAm;
  // A PM hour of 0 becomes 12, and minutes round down: 58 gives 55.
  return HistoryTime{half == kPm && hour == 0 ? 12 : hour, minute - minute % kStepMinutes, half};
}

HistoryTime ReadHistoryTimeText(const char* text) {
  char* rest = nullptr;
  const int hour = static_cast<int>(std::strtol(text, &rest, 10));
  int minute = 0;
  if (*rest == ':') minute = static_cast<int>(std::strtol(rest + 1, &rest, 10));
  while (*rest == ' ') ++rest;
  // Only a or am ending the text or followed by a space counts as AM; with no marker the time is
  // PM.
  const bool am = (rest[0] == 'a' || rest[0] == 'A') &&
                  (rest[1] == '\0' || rest[1] == ' ' ||
                   ((rest[1] == 'm' || rest[1] == 'M') && (rest[2] == '\0' || rest[2] == ' ')));
  return HistoryTime{hour, minute, am ? kAm : kPm};
}
