/*
 * Passes the calendar store's questions, notices and notes on to installed hooks, which are looked
 * up anew at each call. A shared count of living StoreAtOwnTimes objects tells whether
 * appointments are being stored at their own times.
 */
#include "store/sections/appointment_hooks.h"

#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"

namespace {

// A count, not a flag, so guards can nest: when the inner of two ends, 1 is left and
// StoringAtOwnTimes still answers true.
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

int AskTimeClash(const TimeClash& clash, ClockTime* start, ClockTime* end) {
  const TimeClashHooks& hooks = InstalledHooks<TimeClashHooks>();
  return hooks.ask ? hooks.ask(clash, start, end) : -1;
}

void AnnounceCalendarChange(int year, int month, int day) {
  const std::int32_t dayIndex = GetDayIndex(year, month, day);
  AnnounceStoreChange(StoreChange{kSectionCalendar, kManyItems, dayIndex, dayIndex});
}

int AddAppointmentNote(const SyncStamp& stamp, const char* text) {
  const AppointmentNoteHooks& notes = InstalledHooks<AppointmentNoteHooks>();
  if (!notes.add) return 0;
  return notes.add(kSectionCalendar, stamp.recordIdLow, stamp.recordIdHigh, text);
}

bool AppointmentNoteContains(const SyncStamp& stamp, const char* text) {
  const AppointmentNoteHooks& notes = InstalledHooks<AppointmentNoteHooks>();
  if (!notes.contains) return false;
  // Any answer other than 1 counts as not found.
  return notes.contains(kSectionCalendar, stamp.recordIdLow, stamp.recordIdHigh, text) == 1;
}
