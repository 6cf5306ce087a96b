// Whether the calendar's day list still holds the day view's day as the store has it since the
// day view last loaded it: a return from the week or month view reads the day again (500
// appointments, the time-slot column and the result list rebuilt with it) only when something
// changed. Anything done to the shared day list (another date set, an appointment stored,
// moved or removed through it) or any calendar change the stores announce counts.
#pragma once

#include <cstdint>

// From the calendar window's controls made until they go.
void FollowDayList();
void StopFollowingDayList();
// The day view has just loaded CalendarDate into the day list.
void NoteDayListLoaded();
// True when the day list holds CalendarDate, loaded by the day view, and nothing changed since.
bool DayListUnchangedSinceLoad();
// Grows with every change to the day list or the calendar's store.
std::uint64_t DayListChangeCount();
