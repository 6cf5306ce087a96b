// The choices of the calendar options dialog as values: its 24-hour lists of the working day,
// the rule that keeps the working day at least three hours long, and the list of default
// appointment durations.
#pragma once

#include "store/engine/calendar_options.h"

// The hour lists hold the hours 0 to 23 as "07:00" .. "23:00".
constexpr int kHourEntries = 24;
// The text of an hour entry (buffer of at least 6 bytes).
void FormatHourEntry(int hour24, char* buffer);
// A stored hour and flag from an entry text: leading zeros skipped, the digits before ':' read
// as the hour; above 12 it is the hour - 12 with the PM flag, else the hour with the AM flag
// (midnight 0 AM, noon 12 AM, 13:00 1 PM).
void ParseHourText(const char* text, std::int8_t* hour, std::int8_t* flag);
// The entry of a stored hour (+12 with the PM flag); -1 when the lists have none (12 PM).
int HourEntryOf(int hour, int flag);

// The working day after the user chose an hour: at least 36 five-minute slots long. The start
// moves back from the end; a start that would fall before midnight gives 00:00 to 03:00.
CalendarOptions KeepWorkingDayLong(CalendarOptions day);

// The duration list: 5, 10, 15, 20, 30 and 60 minutes, and after them a stored duration that is
// none of these, so that it is kept unless the user picks another.
constexpr int kDurationChoices[] = {5, 10, 15, 20, 30, 60};
constexpr int kDurationChoiceCount = 6;
// The entry of the stored minutes: one of the six, else 6 (the extra entry).
int DurationEntryOf(int minutes);
