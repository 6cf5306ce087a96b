/*
 * Holds the appointment form's rules for times, call prefix and save path as functions without
 * state. Times are compared as minutes of the day and turned back into ClockTime, and a correction
 * leaves five minutes between start and end.
 */
#include "calendar/dialogs/appointment_form.h"

#include <algorithm>

#include "calendar/dialogs/time_lists.h"

namespace {

int Minutes(const ClockTime& time) {
  return MinutesOfDay(time);
}

}  // namespace

ClockTime NoonInPmForm(const ClockTime& time) {
  if (time.hour == 12 && time.flag == 1) return ClockTime{0, time.minute, 2};
  return time;
}

void DefaultNewTimes(const CalendarOptions& options, int durationMinutes, ClockTime* start,
                     ClockTime* end) {
  int first = WorkingDayStartHour(options) * 60;
  if (durationMinutes < 0) durationMinutes = 0;
  // Rounds the duration up to whole five-minute steps: 32 minutes give 7 steps, so 35, while 30
  // stays 30.
  int steps = (durationMinutes + 4) / 5;
  *start = ClockTimeAt(first);
  *end = ClockTimeAt(std::min(first + steps * 5, kMinutesPerDay));
}

void FixOpeningTimes(ClockTime* start, ClockTime* end) {
  int from = Minutes(*start);
  // A start that yields negative minutes gives nothing to measure from, so both times stay as they
  // are.
  if (from < 0) return;
  if (Minutes(*end) <= from) *end = ClockTimeAt(std::min(from + 5, kMinutesPerDay));
}

void ApplyChosenStart(const CalendarOptions& options, const ClockTime& chosen, ClockTime* start,
                      ClockTime* end) {
  *start = chosen;
  int from = Minutes(chosen);
  if (from < Minutes(*end)) return;
  int workEnd = WorkingDayEndHour(options) * 60;
  // A start too close to the working day's end is pulled back: with work ending at 17:00, choosing
  // 18:00 gives 16:55 to 17:00, provided the old end was not later than 18:00.
  if (from + 5 < workEnd) {
    *end = ClockTimeAt(from + 5);
  } else {
    *end = ClockTimeAt(workEnd);
    *start = ClockTimeAt(workEnd - 5);
  }
}

void ApplyChosenEnd(const ClockTime& chosen, ClockTime* start, ClockTime* end) {
  *end = chosen;
  int to = Minutes(chosen);
  if (to > Minutes(*start)) return;
  *start = chosen;
  *end = ClockTimeAt(std::min(to + 5, kMinutesPerDay));
}

bool EndBeforeStart(const ClockTime& start, const ClockTime& end) {
  return Minutes(end) < Minutes(start);
}

bool StartsWithCallPrefix(const std::string& text, const std::string& prefix) {
  // An empty prefix would match every text, so it is ruled out first.
  return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

std::string ApplyCallPrefix(const std::string& text, bool checked, const std::string& prefix) {
  bool has = StartsWithCallPrefix(text, prefix);
  if (checked && !has) return prefix + text;
  if (!checked && has) return text.substr(prefix.size());
  return text;
}

AppointmentSavePath ChooseSavePath(bool edit, bool oldRecurs, bool newRecurs) {
  if (!edit) return newRecurs ? AppointmentSavePath::kNewSeries : AppointmentSavePath::kNewSingle;
  if (!oldRecurs)
    return newRecurs ? AppointmentSavePath::kSingleToSeries : AppointmentSavePath::kEditSingle;
  return newRecurs ? AppointmentSavePath::kEditSeries : AppointmentSavePath::kSeriesToSingle;
}
