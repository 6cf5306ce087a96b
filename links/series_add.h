// Adding a recurring series as one journaled step: the ids of the series and of every
// occurrence are taken first, then the journal names them with the item and its text, then
// the occurrences are stored. A crash or a power loss in the middle is finished at the next
// open (FinishSeriesAdd): the series stands whole under the same ids.
#pragma once

#include <cstdint>
#include <string>

#include "store/sections/appointment_day_list.h"

// ExpandRecurrence's add of a series (SeriesWriteHooks; answers as ExpandRecurrence),
// journaled.
int AddSeriesJournaled(CalendarDayList& list, AppointmentItem* item, const char* text,
                       std::int32_t textLength);
// Finishes an add from its journal's body. 1, or -1 when a day could not be written.
int FinishSeriesAdd(const std::string& body);
