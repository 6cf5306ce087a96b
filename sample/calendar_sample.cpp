/*
 * Builds one appointment item from each line and stores it through the calendar's day list. The
 * list is first set to the line's date, then the parse helpers fill in the times, the alarm and,
 * for a fifth field, the repeat rule. An item with a rule is expanded into a series; the others
 * are added to the day the list stands on. The first line that fails ends the run, with earlier
 * appointments kept.
 */
#include "sample/calendar_sample.h"

#include <cstdio>
#include <cstring>

#include "store/engine/dates.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/recurrence_dates.h"
#include "store/sections/recurrence_series.h"

namespace {

// The first alarm sound.
constexpr std::uint8_t kFirstAlarmSound = 3;

// Hours run from 0 to 11 with a half of the day, 1 or 2: 0:30 gives 0:30 in half 1, 12:30 gives
// 0:30 in half 2, and 15:05 gives 3:05 in half 2.
ClockTime ClockFrom24(int hour, int minute) {
  return ClockTime{static_cast<std::int8_t>(hour % 12), static_cast<std::int8_t>(minute),
                   static_cast<std::int8_t>(hour < 12 ? 1 : 2)};
}

bool ParseTimes(const std::string& field, AppointmentItem* item) {
  int holiday = 0;
  if (field == "all day" || std::sscanf(field.c_str(), "holiday %d", &holiday) == 1) {
    item->allDayKind = field == "all day" ? kAllDayEvent : holiday;
    item->start = ClockFrom24(8, 0);  // all-day items keep the working day's first slot
    item->end = ClockFrom24(8, 5);
    // Refuses a holiday number below kAllDayEvent, as it would not count as an all-day kind.
    return item->allDayKind >= kAllDayEvent;
  }
  int h1, m1, h2, m2;
  char tail;
  if (std::sscanf(field.c_str(), "%d:%d-%d:%d%c", &h1, &m1, &h2, &m2, &tail) != 4) return false;
  if (h1 < 0 || h1 > 23 || h2 < 0 || h2 > 23 || m1 % 5 || m2 % 5 || m1 > 55 || m2 > 55)
    return false;
  item->allDayKind = kTimedAppointment;
  item->start = ClockFrom24(h1, m1);
  item->end = ClockFrom24(h2, m2);
  // The end must come later on the same day: 23:00-0:30 compares 1380 with 30 and is refused, as
  // is a range of no length.
  return h1 * 60 + m1 < h2 * 60 + m2;
}

bool ParseAlarm(const std::string& field, AppointmentItem* item) {
  // No alarm is wanted, so the item keeps the alarm values it was created with.
  if (field == "-") return true;
  int minutes;
  char tail;
  if (std::sscanf(field.c_str(), "%d min%c", &minutes, &tail) != 1 || minutes < 0 || minutes > 59)
    return false;
  item->alarmKind = kFirstAlarmSound;
  item->alarmLead = static_cast<std::uint8_t>(minutes);
  return true;
}

// "weekly until YYYY-MM-DD": every week on the weekday of the first date, up to the last.
bool ParseRepeat(const std::string& field, int year, int month, int day, AppointmentItem* item) {
  int lastYear, lastMonth, lastDay;
  char tail;
  if (std::sscanf(field.c_str(), "weekly until %d-%d-%d%c", &lastYear, &lastMonth, &lastDay,
                  &tail) != 3 ||
      GetDayIndex(lastYear, lastMonth, lastDay) < 0)
    return false;
  RecurrenceRule& rule = item->rule;
  rule.kind = kRecurWeekly;
  rule.weekends = 1;
  rule.interval = 1;
  rule.firstDay = static_cast<std::uint8_t>(day);
  rule.firstMonth = static_cast<std::uint8_t>(month);
  rule.firstYear = static_cast<std::int16_t>(year);
  rule.lastDay = static_cast<std::uint8_t>(lastDay);
  rule.lastMonth = static_cast<std::uint8_t>(lastMonth);
  rule.lastYear = static_cast<std::int16_t>(lastYear);
  // ISO weekdays run from Monday as 1 to Sunday as 7, so Monday is bit 0. Tuesday 15 April 2003
  // gives 1 << 1, which is 2.
  rule.dayMask = 1 << (GetIsoWeekday(year, month, day) - 1);
  rule.lastWeekdayMask = 0;
  return true;
}

}  // namespace

bool AddCalendarSample(const SampleSection& section, std::string* error) {
  CalendarDayList& list = CalendarRecordSet();
  for (const SampleLine& line : section.lines) {
    auto fail = [&](const char* what) {
      *error = "line " + std::to_string(line.number) + ": " + what;
      return false;
    };
    if (line.fields.size() != 4 && line.fields.size() != 5)
      return fail("an appointment needs date | time | alarm | text [| repeat]");
    int year, month, day;
    // AddItem below takes no date, so the list must stand on the right day before it is called.
    if (!ParseSampleDate(line.fields[0], &year, &month, &day) ||
        list.SetDate(year, month, day) != 1)
      return fail("not a date from 1994 to 2035");
    AppointmentItem item = MakeEmptyItem(0);
    if (!ParseTimes(line.fields[1], &item)) return fail("not a time range");
    if (!ParseAlarm(line.fields[2], &item)) return fail("not an alarm");
    std::string text = SampleText(line.fields[3]);
    // The item's own text is cut to fit its buffer; the full text is passed along separately when
    // storing.
    std::snprintf(item.text, sizeof item.text, "%s", text.c_str());
    InitSyncStamp(&item.stamp);
    if (line.fields.size() == 5) {
      if (!ParseRepeat(line.fields[4], year, month, day, &item)) return fail("not a repeat");
      if (ExpandRecurrence(list, &item, text.c_str(), static_cast<std::int32_t>(text.size()) + 1) !=
          1)
        return fail("the series cannot be stored");
      // The series call has done the storing, so the single add below must be skipped.
      continue;
    }
    if (list.AddItem(&item, text.c_str(), static_cast<std::int32_t>(text.size()) + 1) != 1)
      return fail("cannot be stored (is another appointment of that day in the same slot?)");
  }
  return true;
}
