// Whether the calendar's day list still holds the day view's day as the store has it since the
// day view last loaded it: a return from the week or month view reads the day again (500
// appointments, the time-slot column and the result list rebuilt with it) only when something
// changed. An appointment stored, edited or removed through the shared day list while it holds
// the loaded day counts, and any calendar change the stores announce for that day or for days
// they do not name; the list moved to another date is read again without counting as a change
// of the day.
#pragma once

#include <cstdint>

#include "store/engine/store_changes.h"

// True when the change is the calendar's and names days, none of them dayIndex.
bool TouchesOtherDaysOnly(const StoreChange& change, std::int32_t dayIndex);

// From the calendar window's controls made until they go.
void FollowDayList();
void StopFollowingDayList();
// The day view has just loaded CalendarDate into the day list.
void NoteDayListLoaded();
// True when the day list holds CalendarDate, loaded by the day view, and nothing changed since.
bool DayListUnchangedSinceLoad();
// Grows with every change of the loaded day's appointments.
std::uint64_t DayListChangeCount();
