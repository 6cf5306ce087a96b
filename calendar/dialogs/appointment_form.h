// What the appointment dialog computes from its controls: the times a new appointment starts
// with, how a chosen start or end moves the other, the call prefix of the description, and
// which of the six ways of storing an appointment a save takes.
#pragma once

#include <string>

#include "store/engine/calendar_options.h"
#include "store/sections/appointment_record.h"

// Noon given as hour 12 with AM becomes hour 0 with PM (the same slot); other times are kept.
ClockTime NoonInPmForm(const ClockTime& time);
// A new appointment without preset times: the working-day start, ending after the default
// duration rounded up to whole 5 minutes (7 minutes give 10).
void DefaultNewTimes(const CalendarOptions& options, int durationMinutes, ClockTime* start,
                     ClockTime* end);
// An end that is not after the start becomes the start plus 5 minutes. Stored times outside
// the working day are kept as they are.
void FixOpeningTimes(ClockTime* start, ClockTime* end);
// A start chosen in its list: when it is not before the end, the end becomes the start plus
// 5 minutes, or, when that would not lie before the working-day end, the working-day end with
// the start 5 minutes before it.
void ApplyChosenStart(const CalendarOptions& options, const ClockTime& chosen, ClockTime* start,
                      ClockTime* end);
// An end chosen in its list: when it is not after the start, the start becomes the chosen
// time and the end 5 minutes later.
void ApplyChosenEnd(const ClockTime& chosen, ClockTime* start, ClockTime* end);
// 1 when the end lies before the start (message 3064).
bool EndBeforeStart(const ClockTime& start, const ClockTime& end);

// The call prefix "[ Call ] - ": the "Call" box is checked exactly when the text starts with it.
bool StartsWithCallPrefix(const std::string& text, const std::string& prefix);
// The text with the prefix put in front (checked) or taken off (unchecked), where needed.
std::string ApplyCallPrefix(const std::string& text, bool checked, const std::string& prefix);

// The six ways of storing the dialog's appointment.
enum class AppointmentSavePath {
  kNewSingle,
  kNewSeries,
  kEditSingle,      // neither the old nor the new one recurs
  kSingleToSeries,  // the old one does not recur, the new one does
  kSeriesToSingle,
  kEditSeries,  // both recur
};
AppointmentSavePath ChooseSavePath(bool edit, bool oldRecurs, bool newRecurs);
