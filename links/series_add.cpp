#include "links/series_add.h"

#include <cstddef>
#include <vector>

#include "links/intent_journal.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/recurrence_series.h"

namespace {

#pragma pack(push, 1)
// Followed by the item, textLength bytes of the text and idCount ids of the occurrences.
struct SeriesAddIntent {
  std::int32_t seriesId;
  std::int32_t textLength;
  std::int32_t idCount;
};
#pragma pack(pop)
static_assert(sizeof(SeriesAddIntent) == 12);
static_assert(offsetof(SeriesAddIntent, idCount) == 8);

}  // namespace

int AddSeriesJournaled(CalendarDayList& list, AppointmentItem* item, const char* text,
                       std::int32_t textLength) {
  SeriesIds ids;
  {
    // The journal names these ids: they must be taken on the disk before it is written.
    DurableWork taking;
    if (!TakeSeriesIds(item->rule, &ids)) return kSeriesNotWritten;
    if (!taking.Finish()) {
      GiveBackSeriesIds(ids);
      return kSeriesNotWritten;
    }
  }
  const SeriesAddIntent intent{ids.seriesId, text ? textLength : 0,
                               static_cast<std::int32_t>(ids.ids.size())};
  std::string body;
  AppendIntent(&body, intent);
  AppendIntent(&body, *item);
  if (text) body.append(text, static_cast<std::size_t>(textLength));
  for (std::int32_t id : ids.ids) AppendIntent(&body, id);
  int added = kSeriesNotWritten;
  {
    JournaledStep step(kIntentSeriesAdd, body);
    if (step.Started()) added = AddSeries(list, item, text, textLength, ids, false);
    // A series that was not stored keeps its ids until its journal is gone: a crash before
    // that would store it again under them.
    if (added != 1 && step.Started() && !step.Finish()) return added;
  }
  if (added != 1) GiveBackSeriesIds(ids);
  return added;
}

int FinishSeriesAdd(const std::string& body) {
  SeriesAddIntent intent{};
  AppointmentItem item{};
  std::size_t at = 0;
  if (!TakeIntent(body, &at, &intent) || !TakeIntent(body, &at, &item) || intent.textLength < 0 ||
      intent.idCount < 0 || body.size() - at < static_cast<std::size_t>(intent.textLength))
    return 1;  // not a journal this program wrote: nothing to settle
  const std::string text = body.substr(at, static_cast<std::size_t>(intent.textLength));
  at += text.size();
  if ((body.size() - at) / sizeof(std::int32_t) != static_cast<std::size_t>(intent.idCount) ||
      (body.size() - at) % sizeof(std::int32_t) != 0)
    return 1;
  SeriesIds ids;
  ids.seriesId = intent.seriesId;
  ids.ids.resize(static_cast<std::size_t>(intent.idCount));
  for (std::int32_t& id : ids.ids) TakeIntent(body, &at, &id);
  // Nobody is there to answer a clash: an occurrence whose slot another appointment took is
  // skipped, as a declined clash is.
  const ScopedHooks unanswered(TimeClashHooks{});
  const int added = AddSeries(CalendarRecordSet(), &item, text.empty() ? nullptr : text.data(),
                              static_cast<std::int32_t>(text.size()), ids, true);
  return added == kSeriesNotWritten ? -1 : 1;
}
