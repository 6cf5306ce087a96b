#include "links/series_delete.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "links/bin_delete.h"
#include "links/intent_journal.h"
#include "links/recycle_bin.h"
#include "links/removed_links.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/calendar_item_services.h"
#include "store/sections/recurrence_series.h"

namespace {

#pragma pack(push, 1)
// Followed by the series' item, idCount ids of linked occurrences and endCount OtherEndIntent.
struct SeriesDeleteIntent {
  DateRecord from;
  DateRecord to;
  std::int32_t mode;
  std::uint32_t binRecordHash;   // of the whole series' bin copy
  std::int32_t binRecordLength;  // 0: no bin copy
  std::int32_t idCount;
  std::int32_t endCount;
};
#pragma pack(pop)
static_assert(sizeof(SeriesDeleteIntent) == 44);
static_assert(offsetof(SeriesDeleteIntent, mode) == 24);
static_assert(offsetof(SeriesDeleteIntent, endCount) == 40);

std::string SeriesBody(const SeriesDeleteIntent& intent, const AppointmentItem& item,
                       const std::vector<std::int32_t>& ids,
                       const std::vector<OtherEndIntent>& ends) {
  std::string body;
  AppendIntent(&body, intent);
  AppendIntent(&body, item);
  for (std::int32_t id : ids) AppendIntent(&body, id);
  AppendOtherEnds(&body, ends);
  return body;
}

std::int32_t KindOf(SeriesDeleter by) {
  return by == SeriesDeleter::kUser ? kIntentSeriesDelete : kIntentHandheldSeriesDelete;
}

// The end of a whole series' delete; only once the occurrences are gone: the log entry also
// drops the attached note.
void TellSeriesDeleted(const AppointmentItem& item, SeriesDeleter by) {
  if (by == SeriesDeleter::kUser)
    LogDeletedSyncRecord(kSectionCalendar, item.stamp);
  else
    DeleteAppointmentNote(item.stamp);
}

}  // namespace

SeriesDeleteResult DeleteSeries(CalendarDayList& list, const AppointmentItem& item,
                                const DateRecord& from, const DateRecord& to, int mode, bool toBin,
                                SeriesDeleter by) {
  SeriesDeleteResult result;
  const std::vector<std::int32_t> ids = LinkedOccurrenceIds(list, item, from, to);
  const std::vector<OtherEndIntent> ends = OtherEndsAfterRemoving(ids);
  SeriesDeleteIntent intent{from,
                            to,
                            mode,
                            0,
                            0,
                            static_cast<std::int32_t>(ids.size()),
                            static_cast<std::int32_t>(ends.size())};
  std::string copy;
  const bool wholeSeries = mode == kRemoveAllOccurrences;
  if (wholeSeries && toBin && BuildBinRecord(item.recordPosition, kSectionCalendar, &copy)) {
    intent.binRecordHash = IntentHash(copy.data(), copy.size());
    intent.binRecordLength = static_cast<std::int32_t>(copy.size());
  }
  auto step = std::make_unique<JournaledStep>(KindOf(by), SeriesBody(intent, item, ids, ends));
  if (!step->Started()) return result;
  if (intent.binRecordLength > 0) {
    result.binned = MoveToRecycleBin(item.recordPosition, kSectionCalendar) == 1;
    if (!result.binned) {
      // The series goes without its copy: a journal that still named one would drop the
      // delete at the next open however far it had come.
      step->Finish();
      intent.binRecordLength = 0;
      step = std::make_unique<JournaledStep>(KindOf(by), SeriesBody(intent, item, ids, ends));
      if (!step->Started()) return result;
    }
  }
  if (RemoveOccurrences(list, item, from, to, mode) != 1) {
    if (result.binned) TakeBackFromRecycleBin();
    result.binned = false;
    return result;
  }
  // Run whole, the removal lowers every other end's field itself; the final fields are for
  // settling a removal cut short.
  if (wholeSeries) TellSeriesDeleted(item, by);
  step->Finish();
  result.removed = 1;
  return result;
}

int FinishSeriesDelete(const std::string& body, SeriesDeleter by) {
  SeriesDeleteIntent intent{};
  AppointmentItem item{};
  std::size_t at = 0;
  if (!TakeIntent(body, &at, &intent) || !TakeIntent(body, &at, &item) || intent.idCount < 0 ||
      (body.size() - at) / sizeof(std::int32_t) < static_cast<std::size_t>(intent.idCount))
    return 1;  // not a journal this program wrote: nothing to settle
  std::vector<std::int32_t> ids(static_cast<std::size_t>(intent.idCount));
  for (std::int32_t& id : ids) TakeIntent(body, &at, &id);
  std::vector<OtherEndIntent> ends;
  if (!TakeOtherEnds(body, &at, intent.endCount, &ends) || at != body.size()) return 1;
  // Cut short before the bin copy: nothing else was touched.
  if (intent.binRecordLength > 0 && !BinHoldsCopy(intent.binRecordHash, intent.binRecordLength))
    return 1;
  CalendarDayList& list = CalendarRecordSet();
  if (FinishRemovingOccurrences(list, item, intent.from, intent.to, intent.mode) != 1) return -1;
  RemoveLinksAndSetEnds(ids, ends);
  if (intent.mode == kRemoveAllOccurrences) TellSeriesDeleted(item, by);
  return 1;
}
