/*
 * Carries a stored appointment to another day: checks the kind and both dates, edits a copy, then
 * has the day list replace the record in one call. The caller's item is assigned only after that
 * call succeeds, so a refusal needs no undoing here.
 */
#include "calendar/appointment_move.h"

#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"

MoveOutcome MoveAppointment(CalendarDayList& list, const DateRecord& from, const DateRecord& to,
                            AppointmentItem* item, const char* text, std::int32_t textLength,
                            const MoveQuestions& questions) {
  if (item->rule.kind != kRecurNone) return MoveOutcome::kRecurring;
  if (GetDayIndex(to.year, to.month, to.day) < 0 ||
      GetDayIndex(from.year, from.month, from.day) < 0)
    return MoveOutcome::kBadDate;
  AppointmentItem moved = *item;
  if (moved.allDayKind > kAllDayEvent) {
    if (!questions.changeHoliday || !questions.changeHoliday()) return MoveOutcome::kHolidayKept;
    moved.allDayKind = kAllDayEvent;
  }
  if (list.SetDate(from.year, from.month, from.day) != 1) return MoveOutcome::kBadDate;
  SetSyncStampState(&moved.stamp, kStampEdited);
  if (list.ReplaceItem(*item, &moved, text, textLength, to.year, to.month, to.day) != 1)
    return MoveOutcome::kNotStored;
  const auto moveLinks = InstalledHooks<AppointmentLinkMoveHooks>().moveLinks;
  // The old position is still needed for this comparison, so the caller's item must not be
  // overwritten before the links are moved.
  if (moved.linkField != -1 && moved.recordPosition != item->recordPosition && moveLinks)
    moveLinks(kSectionCalendar, moved.uniqueId, moved.recordPosition);
  *item = moved;
  return MoveOutcome::kMoved;
}
