#include "calendar/ui/day_list_freshness.h"

#include <cstdint>

#include "shell/common/view_dates.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/sections/appointment_day_list.h"

namespace {

// Counts what happened to the loaded day's appointments: the load is good while the count stays.
class DayListChanges : public DayListObserver {
 public:
  void DayListChanged(CalendarDayList& list, DayListChange change, int) override;
  std::uint64_t count = 0;
};

struct Freshness {
  DayListChanges changes;
  StoreChangeSubscription announcements;
  bool following = false;
  bool loaded = false;
  std::uint64_t loadedAt = 0;
  std::int32_t loadedDay = -1;  // its day index
};

Freshness& State() {
  static Freshness state;
  return state;
}

// A date set or a day read changes no appointment; a change through the list counts while the
// list holds the loaded day (or before any day was loaded).
void DayListChanges::DayListChanged(CalendarDayList& list, DayListChange change, int) {
  if (change == DayListChange::kDateSet || change == DayListChange::kLoaded) return;
  const Freshness& f = State();
  if (!f.loaded || GetDayIndex(list.Year(), list.Month(), list.Day()) == f.loadedDay) ++count;
}

}  // namespace

bool TouchesOtherDaysOnly(const StoreChange& change, std::int32_t dayIndex) {
  return change.section == kSectionCalendar && change.firstDay != kNoDay &&
         change.lastDay != kNoDay && (dayIndex < change.firstDay || dayIndex > change.lastDay);
}

void FollowDayList() {
  Freshness& f = State();
  if (f.following) return;
  f.following = true;
  f.loaded = false;
  CalendarRecordSet().AddObserver(&f.changes);
  f.announcements.Listen([](const StoreChange& change) {
    Freshness& state = State();
    if (change.section == kSectionCalendar &&
        (!state.loaded || !TouchesOtherDaysOnly(change, state.loadedDay)))
      ++state.changes.count;
  });
}

void StopFollowingDayList() {
  Freshness& f = State();
  if (!f.following) return;
  f.following = false;
  f.loaded = false;
  f.announcements.Cancel();
  CalendarRecordSet().RemoveObserver(&f.changes);
}

void NoteDayListLoaded() {
  Freshness& f = State();
  f.loaded = f.following;
  f.loadedAt = f.changes.count;
  f.loadedDay = GetDayIndex(CalendarDate.year, CalendarDate.month, CalendarDate.day);
}

bool DayListUnchangedSinceLoad() {
  const Freshness& f = State();
  const CalendarDayList& list = CalendarRecordSet();
  return f.following && f.loaded && f.loadedAt == f.changes.count &&
         list.Year() == CalendarDate.year && list.Month() == CalendarDate.month &&
         list.Day() == CalendarDate.day;
}

std::uint64_t DayListChangeCount() {
  return State().changes.count;
}
