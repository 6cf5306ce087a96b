#include "store/sections/appointment_hooks.h"

#include <utility>

#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"

namespace {

TimeClashHook g_timeClash;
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

AppointmentNoteHooks SetAppointmentNoteHooks(AppointmentNoteHooks hooks) {
  return std::exchange(g_notes, std::move(hooks));
}

void ResetAppointmentHooksForTests() {
  g_timeClash = nullptr;
  g_notes = {};
}

int AskTimeClash(const TimeClash& clash, ClockTime* start, ClockTime* end) {
  return g_timeClash ? g_timeClash(clash, start, end) : -1;
}

void AnnounceCalendarChange(int year, int month, int day) {
  const std::int32_t dayIndex = GetDayIndex(year, month, day);
  AnnounceStoreChange(StoreChange{kSectionCalendar, kManyItems, dayIndex, dayIndex});
}

int AddAppointmentNote(const SyncStamp& stamp, const char* text) {
  if (!g_notes.add) return 0;
  return g_notes.add(kSectionCalendar, stamp.recordIdLow, stamp.recordIdHigh, text);
}

bool AppointmentNoteContains(const SyncStamp& stamp, const char* text) {
  if (!g_notes.contains) return false;
  return g_notes.contains(kSectionCalendar, stamp.recordIdLow, stamp.recordIdHigh, text) == 1;
}
