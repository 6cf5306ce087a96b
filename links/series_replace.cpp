#include "links/series_replace.h"

#include <cstddef>
#include <vector>

#include "links/intent_journal.h"
#include "links/removed_links.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/recurrence_series.h"

namespace {

#pragma pack(push, 1)
// Followed by the old and the new item, textLength bytes of the text, idCount ids of the new
// occurrences, linkedCount ids of linked old occurrences and endCount OtherEndIntent.
struct SeriesReplaceIntent {
  std::int32_t seriesId;
  std::int32_t textLength;
  std::int32_t idCount;
  std::int32_t linkedCount;
  std::int32_t endCount;
};
#pragma pack(pop)
static_assert(sizeof(SeriesReplaceIntent) == 20);
static_assert(offsetof(SeriesReplaceIntent, endCount) == 16);

bool TakeIds(const std::string& body, std::size_t* at, std::int32_t count,
             std::vector<std::int32_t>* ids) {
  if (count < 0 || (body.size() - *at) / sizeof(std::int32_t) < static_cast<std::size_t>(count))
    return false;
  ids->resize(static_cast<std::size_t>(count));
  for (std::int32_t& id : *ids) TakeIntent(body, at, &id);
  return true;
}

}  // namespace

int ReplaceSeriesJournaled(CalendarDayList& list, const AppointmentItem& oldItem,
                           AppointmentItem* newItem, const char* text, std::int32_t textLength) {
  const RecurrenceRule& rule = oldItem.rule;
  const std::vector<std::int32_t> linked =
      LinkedOccurrenceIds(list, oldItem, {rule.firstDay, rule.firstMonth, rule.firstYear},
                          {rule.lastDay, rule.lastMonth, rule.lastYear});
  const std::vector<OtherEndIntent> ends = OtherEndsAfterRemoving(linked);
  SeriesIds ids;
  {
    // The journal names these ids: they must be taken on the disk before it is written.
    DurableWork taking;
    if (!TakeSeriesIds(newItem->rule, &ids) || !taking.Finish()) return 0;
  }
  const SeriesReplaceIntent intent{
      ids.seriesId, text ? textLength : 0, static_cast<std::int32_t>(ids.ids.size()),
      static_cast<std::int32_t>(linked.size()), static_cast<std::int32_t>(ends.size())};
  std::string body;
  AppendIntent(&body, intent);
  AppendIntent(&body, oldItem);
  AppendIntent(&body, *newItem);
  if (text) body.append(text, static_cast<std::size_t>(textLength));
  for (std::int32_t id : ids.ids) AppendIntent(&body, id);
  for (std::int32_t id : linked) AppendIntent(&body, id);
  AppendOtherEnds(&body, ends);
  JournaledStep step(kIntentSeriesReplace, body);
  if (!step.Started()) return 0;
  const int replaced = ReplaceSeries(list, oldItem, newItem, text, textLength, ids, false);
  step.Finish();
  return replaced;
}

int FinishSeriesReplace(const std::string& body) {
  SeriesReplaceIntent intent{};
  AppointmentItem oldItem{}, newItem{};
  std::size_t at = 0;
  if (!TakeIntent(body, &at, &intent) || !TakeIntent(body, &at, &oldItem) ||
      !TakeIntent(body, &at, &newItem) || intent.textLength < 0 ||
      body.size() - at < static_cast<std::size_t>(intent.textLength))
    return 1;  // not a journal this program wrote: nothing to settle
  const std::string text = body.substr(at, static_cast<std::size_t>(intent.textLength));
  at += text.size();
  SeriesIds ids;
  ids.seriesId = intent.seriesId;
  std::vector<std::int32_t> linked;
  std::vector<OtherEndIntent> ends;
  if (!TakeIds(body, &at, intent.idCount, &ids.ids) ||
      !TakeIds(body, &at, intent.linkedCount, &linked) ||
      !TakeOtherEnds(body, &at, intent.endCount, &ends) || at != body.size())
    return 1;
  // Nobody is there to answer a clash: an occurrence whose slot another appointment took is
  // skipped, as a declined clash is.
  const ScopedHooks unanswered(TimeClashHooks{});
  ReplaceSeries(CalendarRecordSet(), oldItem, &newItem, text.data(),
                static_cast<std::int32_t>(text.size()), ids, true);
  RemoveLinksAndSetEnds(linked, ends);
  return 1;
}
