#include "calendar/ui/day_list_freshness.h"

#include <cstdint>

#include "shell/common/view_dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/sections/appointment_day_list.h"

namespace {

// Counts what happened to the day list and the calendar's store: the load is good while the
// count stays.
class DayListChanges : public DayListObserver {
 public:
  void DayListChanged(CalendarDayList&, DayListChange, int) override { ++count; }
  std::uint64_t count = 0;
};

struct Freshness {
  DayListChanges changes;
  StoreChangeSubscription announcements;
  bool following = false;
  bool loaded = false;
  std::uint64_t loadedAt = 0;
};

Freshness& State() {
  static Freshness state;
  return state;
}

}  // namespace

void FollowDayList() {
  Freshness& f = State();
  if (f.following) return;
  f.following = true;
  f.loaded = false;
  CalendarRecordSet().AddObserver(&f.changes);
  f.announcements.Listen([](const StoreChange& change) {
    if (change.section == kSectionCalendar) ++State().changes.count;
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
