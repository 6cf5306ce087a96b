/*
 * Turns a span of clock hours and a day's appointments into a list of free or busy 5-minute steps.
 * Hours first become clock times with an am/pm flag; the step builder then compares times as slot
 * numbers.
 */
#include "calendar/time_presentation.h"

#include "calendar/time_span.h"
#include "store/engine/time_slots.h"

ClockTime PresentationHour(int hour24, int minute) {
  const bool pm = hour24 >= 12;
  // Both halves of the day count from 0: 12 becomes 0 pm and 16 becomes 4 pm.
  return ClockTime{static_cast<std::int8_t>(pm ? hour24 - 12 : hour24),
                   static_cast<std::int8_t>(minute), static_cast<std::int8_t>(pm ? kPm : kAm)};
}

void PresentationHours(int startHour, int startFlag, int endHour, int endFlag, ClockTime* from,
                       ClockTime* to) {
  if (startHour == -1) {
    *from = PresentationHour(7, 0);
    *to = PresentationHour(16, 55);
    return;
  }
  *from = ClockTime{static_cast<std::int8_t>(startHour), 0, static_cast<std::int8_t>(startFlag)};
  *to = ClockTime{static_cast<std::int8_t>(endHour), 55, static_cast<std::int8_t>(endFlag)};
}

std::vector<PresentationStep> PresentationSteps(const ClockTime& from, const ClockTime& to,
                                                const std::vector<AppointmentItem>& day) {
  std::vector<PresentationStep> steps;
  // Matters within one hour: 9:30 to 9:00 would otherwise still give the 9:00 step.
  if (ClockSlot(to) < ClockSlot(from)) return steps;
  for (int hour = ClockHour24(from); hour <= ClockHour24(to); ++hour) {
    for (int minute = 0; minute < 60; minute += 5) {
      // 9:30 is slot 9 * 12 + 6 = 114.
      const int slot = hour * 12 + minute / 5;
      bool busy = false;
      for (const AppointmentItem& item : day) {
        if (ClockSlot(item.start) <= slot && slot <= ClockSlot(item.end)) busy = true;
      }
      steps.push_back({hour, minute, busy});
      // A to minute that is no multiple of 5 never matches, so that hour runs on to :55.
      if (hour == ClockHour24(to) && minute == to.minute) return steps;
    }
  }
  return steps;
}
