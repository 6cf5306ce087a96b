// Default times of a new item: the clock's time fitted into the working day of the calendar
// options ("toremin2.op") with the caller's default duration.
#pragma once

#include <cstdint>
#include <string>

#include "store/engine/calendar_options.h"

// The full path of the database's "toremin2.op"; until it is set the working day is the
// default one (8 AM to 6 PM).
void SetCalendarOptionsFile(const std::string& path);
// The working day of that file (created with the default when missing).
CalendarOptions ReadCalendarOptions();
// Writes the working day to that file's header; 1, or -1 (also while no file is set).
int WriteCalendarOptions(const CalendarOptions& options);

// Fits a proposed start into the working day and sets the end: the start minute is rounded
// down to ten, a start after the last five minutes of the working day becomes those, a start
// before the working day becomes its beginning; the end is the start plus durationMinutes
// (whole five-minute steps), but not past the working day's end, and always after the start.
// Returns 1.
int FitTimesToWorkingDay(std::int8_t* startHour, std::int8_t* startMinute, std::int8_t* startFlag,
                         std::int8_t* endHour, std::int8_t* endMinute, std::int8_t* endFlag,
                         int durationMinutes);
// Both times from the clock (clock form), then fitted. Returns 1.
int GetDefaultItemTimes(std::int8_t* startHour, std::int8_t* startMinute, std::int8_t* startFlag,
                        std::int8_t* endHour, std::int8_t* endMinute, std::int8_t* endFlag,
                        int durationMinutes);
