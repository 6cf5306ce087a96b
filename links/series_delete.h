// Deleting the occurrences of a recurring series as one journaled step: the bin copy of a whole
// series, every occurrence inside the range with its links, the rule of every occurrence left,
// the link fields of the items at the other ends and the deleted-record log of a whole series.
// A crash or a power loss in the middle is finished at the next open (FinishSeriesDelete); one
// before the bin copy was made leaves the series as it was.
#pragma once

#include <cstdint>
#include <string>

#include "store/engine/dates.h"
#include "store/sections/appointment_day_list.h"

// What DeleteSeries did besides.
struct SeriesDeleteResult {
  int removed = 0;      // 1 when the occurrences went, else 0 (nothing changed)
  bool binned = false;  // a whole series' bin copy was made
};

// Who deletes a whole series: the user's delete is logged for the handhelds; a delete the
// handheld made (applied by the sync) is not told back to it, only the series' attached note
// goes.
enum class SeriesDeleter { kUser, kHandheld };

// Deletes the series' occurrences inside from..to (mode as RemoveOccurrences). A whole series
// (kRemoveAllOccurrences) goes into the bin first when toBin (a bin that cannot be written is
// told by binned staying false; the series goes all the same), and is logged as deleted for
// the handhelds when the user deleted it.
SeriesDeleteResult DeleteSeries(CalendarDayList& list, const AppointmentItem& item,
                                const DateRecord& from, const DateRecord& to, int mode, bool toBin,
                                SeriesDeleter by = SeriesDeleter::kUser);
// Finishes a series delete from its journal's body. 1, or -1 when the calendar is not open.
int FinishSeriesDelete(const std::string& body, SeriesDeleter by);
