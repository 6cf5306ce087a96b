/*
 * Computes the times and buttons offered when an appointment clashes with another. Times are
 * compared as slot numbers of five minutes each. OccupiedStartSlots gathers the starts taken on a
 * day, and FreeClashStarts leaves them out of the working day; ClashDuration measures a length
 * that ClashEnd adds to a new start. The no-cancel setting is shared state, but ChooseClashButtons
 * takes it as an argument.
 */
#include "calendar/dialogs/time_clash.h"

#include <algorithm>

#include "calendar/dialogs/time_lists.h"
#include "store/engine/time_slots.h"
#include "store/sections/appointment_day_list.h"

namespace {

int g_clashNoCancel = 0;

int SlotOf(const ClockTime& time) {
  return GetTimeSlot(time.hour, time.minute, time.flag);
}

}  // namespace

int GetClashNoCancel() {
  return g_clashNoCancel;
}

void SetClashNoCancel(int value) {
  g_clashNoCancel = value;
}

std::vector<ClockTime> FreeClashStarts(const CalendarOptions& options,
                                       const std::vector<int>& occupiedSlots) {
  std::vector<ClockTime> starts;
  int first = WorkingDayStartHour(options) * 60;
  int last = WorkingDayEndHour(options) * 60;
  if (last <= first) return starts;
  // The opening hour itself is not offered: a day from 8 to 18 gives 08:05 to 18:00. Midnight at
  // the end is left out.
  for (int minutes = first + 5; minutes <= last && minutes < 24 * 60; minutes += 5) {
    ClockTime time = ClockTimeAt(minutes);
    if (std::find(occupiedSlots.begin(), occupiedSlots.end(), SlotOf(time)) != occupiedSlots.end())
      continue;
    starts.push_back(time);
  }
  return starts;
}

std::vector<int> OccupiedStartSlots(int year, int month, int day) {
  std::vector<int> slots;
  CalendarDayList list;
  if (list.Init(year, month, day) < 0) return slots;
  AppointmentItem item;
  for (int i = 0; list.GetItemAt(&item, i) == 1; ++i) {
    // Only the start slot counts, not the time an appointment covers.
    if (item.recordPosition != kNoRecordPosition) slots.push_back(SlotOf(item.start));
  }
  return slots;
}

ClockTime ProposeClashStart(const ClockTime& storedStart, const CalendarOptions& options) {
  ClockTime next = storedStart;
  int slot = NextTimeSlot(&next.hour, &next.minute, &next.flag);
  // Past the last slot, or on an invalid time, the proposal falls back to the start of the working
  // day.
  if (slot >= 0 && slot < kSlotsPerDay) return ClockTimeAt(slot * 5);
  return ClockTime{options.startHour, 0, options.startFlag};
}

int ClashDuration(const ClockTime& start, const ClockTime& end) {
  int slots = SlotOf(end) - SlotOf(start);
  return SlotOf(end) < 0 || SlotOf(start) < 0 || slots < 0 ? 0 : slots;
}

ClockTime ClashEnd(const ClockTime& start, int durationSlots) {
  int minutes = MinutesOfDay(start);
  if (minutes < 0) return start;
  // Stops at midnight: 23:50 plus 6 slots gives 24:00, not 00:20.
  return ClockTimeAt(std::min(minutes + 5 * std::max(durationSlots, 0), 24 * 60));
}

int FindClashStart(const std::vector<ClockTime>& starts, const ClockTime& time) {
  for (std::size_t i = 0; i < starts.size(); ++i)
    if (SlotOf(starts[i]) == SlotOf(time)) return static_cast<int>(i);
  return -1;
}

ClashButtons ChooseClashButtons(int mode, bool noCancel, bool haveFreeStart) {
  ClashButtons buttons;
  buttons.ok = haveFreeStart;
  buttons.skip = mode == kClashOccurrence;
  buttons.cancel = mode != kClashOccurrence && !noCancel;
  // With nothing to choose, no dialog is needed.
  buttons.refuseWithoutDialog = !haveFreeStart && !buttons.skip && !buttons.cancel;
  return buttons;
}
