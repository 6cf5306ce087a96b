/*
 * Works out the end, alarm time and all-day kind for a pane save, by turning clock times into
 * slots or minutes of the day.
 */
#include "calendar/pane_save.h"

#include "calendar/time_span.h"

namespace {

constexpr int kMinutesPerHalfDay = 12 * 60;

int MinuteOfDay(const ClockTime& time) {
  // The slot drops the odd minutes, so they are added back: 9:32 AM is 114 * 5 + 2 = 572.
  return ClockSlot(time) * 5 + time.minute % 5;
}

}  // namespace

ClockTime PaneSaveEnd(const ClockTime& start, const ClockTime& end) {
  // Whole slots are compared, so 10:01 to 10:03 counts as empty.
  if (ClockSlot(start) < ClockSlot(end)) return end;
  return AdvanceClockTime(start, 1);
}

ClockTime AlarmRingTime(const ClockTime& start, int leadMinutes) {
  int minute = MinuteOfDay(start) - leadMinutes;
  if (minute < 0) minute = 0;
  ClockTime ring;
  ring.flag = static_cast<std::int8_t>(minute < kMinutesPerHalfDay ? 1 : 2);
  // Hours run from 0 to 11 in each half: minute 730 becomes hour 0, minute 10, flag 2.
  minute %= kMinutesPerHalfDay;
  ring.hour = static_cast<std::int8_t>(minute / 60);
  ring.minute = static_cast<std::int8_t>(minute % 60);
  return ring;
}

bool AlarmAlreadyPassed(const DateRecord& date, const ClockTime& ring, const DateRecord& today,
                        const ClockTime& now) {
  int day = GetDayIndex(date.year, date.month, date.day);
  int todayIndex = GetDayIndex(today.year, today.month, today.day);
  if (day != todayIndex) return day < todayIndex;
  return MinuteOfDay(ring) <= MinuteOfDay(now);
}

std::int32_t PaneAllDayKind(bool allDayFlag, bool convertedHoliday, std::int32_t selectedKind) {
  if (convertedHoliday) return allDayFlag ? kAllDayEvent : kTimedAppointment;
  if (!allDayFlag) return kTimedAppointment;
  return selectedKind != kTimedAppointment ? selectedKind : kAllDayEvent;
}
