// The date the Home page shows: the text of its date line and the steps of its day buttons.
#pragma once

#include <string>

#include "store/engine/dates.h"

bool IsSameDate(const DateRecord& a, const DateRecord& b);

// "::: Today / March 5" when shown is today (todayWord in place of "Today"), else
// "::: March 5"; day and month in the user's regional order.
std::string FormatHomeDateLine(const DateRecord& shown, const DateRecord& today,
                               const std::string& todayWord);

// Moves the date one day forward (days 1) or back (days -1); false, with the date unchanged,
// when that day lies outside the supported range.
bool StepHomeDate(DateRecord* date, int days);

// Tomorrow (days 1) and Yesterday (days -1) go from today one step; they do nothing when that day
// does not exist or is already shown.
bool DayButtonMoves(const DateRecord& shown, const DateRecord& today, int days);
