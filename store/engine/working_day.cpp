/*
 * Turns a proposed or current clock time into start and end times inside the working day. The path
 * set by SetCalendarOptionsFile is shared state, so it must be set before the stored hours can
 * take effect. Each fit reads the options again, so a changed working day applies to the next call
 * without any cache to refresh.
 */
#include "store/engine/working_day.h"

#include "store/engine/calendar_options.h"
#include "store/engine/option_file.h"
#include "store/engine/time_slots.h"
#include "store/engine/today.h"

namespace {

std::string g_calendarOptionsPath;

// A view of the caller's three bytes, not a copy: the const methods leave the pointers alone but
// write through them, so changes reach the caller at once.
struct Time {
  std::int8_t* hour;
  std::int8_t* minute;
  std::int8_t* flag;

  int Slot() const { return GetTimeSlot(*hour, *minute, *flag); }
  void Set(int newHour, int newMinute, int newFlag) const {
    *hour = static_cast<std::int8_t>(newHour);
    *minute = static_cast<std::int8_t>(newMinute);
    *flag = static_cast<std::int8_t>(newFlag);
  }
  void CopyFrom(const Time& other) const { Set(*other.hour, *other.minute, *other.flag); }
  void Step() const { NextTimeSlot(hour, minute, flag); }
};

}  // namespace

CalendarOptions ReadCalendarOptions() {
  CalendarOptions options = kDefaultCalendarOptions;
  if (g_calendarOptionsPath.empty()) return options;
  OptionFile file;
  if (file.Open(g_calendarOptionsPath, kCalendarOptionFile) == kOptionFileCreated) {
    // A file made here gets the default working day, as a new database's does.
    file.WriteHeader(&options);
    return options;
  }
  // Read into a separate object so that a failed read leaves the defaults whole.
  CalendarOptions stored;
  if (file.ReadHeader(&stored) == 1) options = stored;
  return options;
}

int WriteCalendarOptions(const CalendarOptions& options) {
  if (g_calendarOptionsPath.empty()) return -1;
  OptionFile file;
  file.Open(g_calendarOptionsPath, kCalendarOptionFile);
  return file.WriteHeader(&options);
}

void SetCalendarOptionsFile(const std::string& path) {
  g_calendarOptionsPath = path;
}

int FitTimesToWorkingDay(std::int8_t* startHour, std::int8_t* startMinute, std::int8_t* startFlag,
                         std::int8_t* endHour, std::int8_t* endMinute, std::int8_t* endFlag,
                         int durationMinutes) {
  const Time start{startHour, startMinute, startFlag};
  const Time end{endHour, endMinute, endFlag};
  *startMinute = static_cast<std::int8_t>(*startMinute / 10 * 10);

  CalendarOptions day = ReadCalendarOptions();
  if (start.Slot() > GetTimeSlot(day.endHour - 1, 55, day.endFlag))
    start.Set(day.endHour - 1, 55, day.endFlag);
  // Tested after the late limit, so the day's beginning wins if the two conflict.
  if (start.Slot() < GetTimeSlot(day.startHour, 0, day.startFlag))
    start.Set(day.startHour, 0, day.startFlag);

  end.CopyFrom(start);
  const int endOfDay = GetTimeSlot(day.endHour, 0, day.endFlag);
  int steps = durationMinutes / 5;
  if (steps > kSlotsPerDay) steps = kSlotsPerDay;
  // With a 6 PM end, 5:50 PM plus 30 minutes asks for six steps but stops after two, at 6:00 PM.
  for (int i = 0; i < steps && end.Slot() < endOfDay; ++i) end.Step();

  // A duration under five minutes gives no steps; the end then moves one slot past the start.
  if (start.Slot() >= end.Slot()) {
    end.CopyFrom(start);
    end.Step();
  }
  return 1;
}

int GetDefaultItemTimes(std::int8_t* startHour, std::int8_t* startMinute, std::int8_t* startFlag,
                        std::int8_t* endHour, std::int8_t* endMinute, std::int8_t* endFlag,
                        int durationMinutes) {
  int hour, minute, second, flag;
  GetClockTime(&hour, &minute, &second, &flag);
  const Time start{startHour, startMinute, startFlag};
  const Time end{endHour, endMinute, endFlag};
  start.Set(hour, minute, flag);
  end.Set(hour, minute, flag);
  return FitTimesToWorkingDay(startHour, startMinute, startFlag, endHour, endMinute, endFlag,
                              durationMinutes);
}
