// The snooze arithmetic of the "Alarm!" list: which delays "Snooze Alarm" offers for an
// appointment and the lead that makes its alarm ring again after the chosen delay. Times are
// 5-minute slots of the day; "now" is the clock rounded down to ten minutes.
#pragma once

#include <vector>

#include "store/engine/dates.h"
#include "store/sections/appointment_record.h"

// The slot of the time of day rounded down to a multiple of ten minutes (hour 0..23).
int RoundedNowSlot(int hour24, int minute);

// The delays (minutes) offered for an appointment on date starting at startSlot: 5, 10, ...
// while below 60 and not beyond the time left before the start (at least 5). Empty when the
// time has passed: a date before today, or a start not after now.
std::vector<int> SnoozeChoices(const DateRecord& date, int startSlot, const DateRecord& today,
                               int nowSlot);
// The new lead (minutes, at least 0) after choosing the delay at that index.
int SnoozeLead(int startSlot, int nowSlot, int choiceIndex);
