#include "store/sections/appointment_hooks.h"

#include <utility>

#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"

namespace {

TimeClashHook g_timeClash;
CalendarChangeHook g_change;
CalendarBusyHook g_busy;
AppointmentNoteHooks g_notes;
int g_ownTimes = 0;

}  // namespace

StoreAtOwnTimes::StoreAtOwnTimes() {
  ++g_ownTimes;
}
StoreAtOwnTimes::~StoreAtOwnTimes() {
  --g_ownTimes;
}
bool StoringAtOwnTimes() {
  return g_ownTimes > 0;
}

TimeClashHook SetTimeClashHook(TimeClashHook hook) {
  return std::exchange(g_timeClash, std::move(hook));
}

CalendarChangeHook SetCalendarChangeHook(CalendarChangeHook hook) {
  return std::exchange(g_change, std::move(hook));
}

CalendarBusyHook SetCalendarBusyHook(CalendarBusyHook hook) {
  return std::exchange(g_busy, std::move(hook));
}

AppointmentNoteHooks SetAppointmentNoteHooks(AppointmentNoteHooks hooks) {
  return std::exchange(g_notes, std::move(hooks));
}

void ResetAppointmentHooksForTests() {
  g_timeClash = nullptr;
  g_change = nullptr;
  g_busy = nullptr;
  g_notes = {};
}

int AskTimeClash(const TimeClash& clash, ClockTime* start, ClockTime* end) {
  return g_timeClash ? g_timeClash(clash, start, end) : -1;
}

void AnnounceCalendarChange(int year, int month, int day) {
  if (g_change) g_change(year, month, day);
  const std::int32_t dayIndex = GetDayIndex(year, month, day);
  AnnounceStoreChange(StoreChange{kSectionCalendar, kManyItems, dayIndex, dayIndex});
}

void BeginCalendarBusy() {
  if (g_busy) g_busy(true);
}

void EndCalendarBusy() {
  if (g_busy) g_busy(false);
}

int AddAppointmentNote(const SyncStamp& stamp, const char* text) {
  if (!g_notes.add) return 0;
  return g_notes.add(kSectionCalendar, stamp.recordIdLow, stamp.recordIdHigh, text);
}

bool AppointmentNoteContains(const SyncStamp& stamp, const char* text) {
  if (!g_notes.contains) return false;
  return g_notes.contains(kSectionCalendar, stamp.recordIdLow, stamp.recordIdHigh, text) == 1;
}
