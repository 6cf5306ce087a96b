#include "store/sections/appointment_hooks.h"

#include <utility>

namespace {

TimeClashHook g_timeClash;
CalendarChangeHook g_change;
CalendarBusyHook g_busy;

}  // namespace

TimeClashHook SetTimeClashHook(TimeClashHook hook) {
  return std::exchange(g_timeClash, std::move(hook));
}

CalendarChangeHook SetCalendarChangeHook(CalendarChangeHook hook) {
  return std::exchange(g_change, std::move(hook));
}

CalendarBusyHook SetCalendarBusyHook(CalendarBusyHook hook) {
  return std::exchange(g_busy, std::move(hook));
}

int AskTimeClash(const TimeClash& clash, ClockTime* start, ClockTime* end) {
  return g_timeClash ? g_timeClash(clash, start, end) : -1;
}

void AnnounceCalendarChange(int year, int month, int day) {
  if (g_change) g_change(year, month, day);
}

void BeginCalendarBusy() {
  if (g_busy) g_busy(true);
}

void EndCalendarBusy() {
  if (g_busy) g_busy(false);
}
