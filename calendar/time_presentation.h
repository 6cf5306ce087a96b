// The free and busy time of a day in 5-minute steps, for the "Graphical Presentation of Time"
// dialog: a step is busy while some appointment of the day runs (start and end steps
// included; all-day items and holidays count by their stored times).
#pragma once

#include <vector>

#include "store/sections/appointment_record.h"

struct PresentationStep {
  int hour24;
  int minute;
  bool busy;
};

// The hours shown first: the working day's start hour to its end hour (to :55); a start hour
// of -1 (an unset options byte) gives 7:00 AM to 4:55 PM.
void PresentationHours(int startHour, int startFlag, int endHour, int endFlag, ClockTime* from,
                       ClockTime* to);

// Every step from the from hour (:00) to the to hour (:55); none when to lies before from.
std::vector<PresentationStep> PresentationSteps(const ClockTime& from, const ClockTime& to,
                                                const std::vector<AppointmentItem>& day);

// A chosen hour (0..23) as a clock time with the minute given.
ClockTime PresentationHour(int hour24, int minute);
