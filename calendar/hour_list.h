// The entries of the day view's hour list: the working day of the calendar options as
// 24-hour "hh:mm" texts in 5-minute steps.
#pragma once

#include <string>
#include <vector>

#include "store/engine/calendar_options.h"

constexpr int kHourListCapacity = 500;

// From the start hour's :00 to the last 5 minutes before the end hour, at most 500; none when
// the start is not before the end.
std::vector<std::string> HourListEntries(const CalendarOptions& options);
// The index of the first entry that starts with the text; 0 when none does.
int FindHourListEntry(const std::vector<std::string>& entries, const char* text);
