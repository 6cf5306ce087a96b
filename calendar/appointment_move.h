// Moving an appointment to another day: the calendar's drag and drop onto the side bar's
// month, and the week and month views' drags. A move is one store edit
// (CalendarDayList::ReplaceItem): when the new day cannot take it, the stored appointment stays
// as it was, byte for byte. The target date is checked before anything is touched.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/hook_table.h"
#include "store/engine/dates.h"
#include "store/sections/appointment_day_list.h"

enum class MoveOutcome {
  kMoved,
  kRecurring,    // a series occurrence: moved only through its dialog
  kHolidayKept,  // the user kept the holiday
  kBadDate,      // a day the calendar does not have (31 April, say)
  kNotStored     // the new day refused it (time clash declined, file error); nothing changed
};

struct MoveQuestions {
  // Asked for a holiday: true turns it into an all-day event and goes on.
  std::function<bool()> changeHoliday;
};

// Moves the stored item of day `from` to day `to` with the text; on kMoved the item holds its
// new record position (and the same unique id), the list stands on the new day and the item's
// links were moved to the new position (when it has any and the position changed). The sync
// stamp is marked changed.
MoveOutcome MoveAppointment(CalendarDayList& list, const DateRecord& from, const DateRecord& to,
                            AppointmentItem* item, const char* text, std::int32_t textLength,
                            const MoveQuestions& questions);

// Where a moved appointment's links are re-pointed (the record links live in their own
// store): section, unique id, new record position. None by default.
struct AppointmentLinkMoveHooks {
  void (*moveLinks)(int section, std::int32_t uniqueId, std::int32_t newPosition) = nullptr;
};
