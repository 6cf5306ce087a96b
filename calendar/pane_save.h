// What a save from the day view's side pane stores besides its text: the end when the span is
// empty, the all-day field, and whether the alarm it asks for has already passed.
#pragma once

#include <cstdint>

#include "store/engine/dates.h"
#include "store/sections/appointment_record.h"

// The end to store: the end when it lies after the start, else the start plus 5 minutes.
ClockTime PaneSaveEnd(const ClockTime& start, const ClockTime& end);

// The time the alarm rings: the start less the lead, counted in minutes of the day (12:10 PM
// with a lead of 30 rings at 11:40 AM); a lead reaching back past midnight rings at 0:00 AM.
ClockTime AlarmRingTime(const ClockTime& start, int leadMinutes);

// True when an alarm ringing at ring on date lies before now of today (or at it).
bool AlarmAlreadyPassed(const DateRecord& date, const ClockTime& ring, const DateRecord& today,
                        const ClockTime& now);

// The all-day field: a holiday turned into an event gets 1 or 0 by the flag; otherwise the
// flag keeps the selected appointment's own all-day kind (1 when it had none).
std::int32_t PaneAllDayKind(bool allDayFlag, bool convertedHoliday, std::int32_t selectedKind);
