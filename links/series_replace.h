// Replacing a recurring series whose rule was changed as one journaled step: every old
// occurrence with its links and the link fields of the items at their other ends, then the
// occurrences of the new rule. A crash or a power loss in the middle is finished at the next
// open (FinishSeriesReplace): the new series stands whole, the old one is gone.
#pragma once

#include <cstdint>
#include <string>

#include "store/sections/appointment_day_list.h"

// ChangeRecurringItem's replacement of a series (SeriesWriteHooks; answers as
// ReplaceSeries), journaled.
int ReplaceSeriesJournaled(CalendarDayList& list, const AppointmentItem& oldItem,
                           AppointmentItem* newItem, const char* text, std::int32_t textLength);
// Finishes a replacement from its journal's body. 1.
int FinishSeriesReplace(const std::string& body);
