#include "store/sections/recurrence_series.h"

#include <vector>

#include "store/engine/dates.h"
#include "store/engine/item_file.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/unique_ids.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/calendar_item_services.h"
#include "store/sections/recurrence_dates.h"

namespace {

// The position of a stored appointment of the chain in the record's start slot, or -1.
std::int32_t FindStartClash(std::int32_t head, const AppointmentRecord& record) {
  AppointmentRecord probe = record;
  probe.uniqueId = kNoUniqueId;
  AppointmentReader reader;
  AppointmentRecord stored;
  for (int r = reader.ReadFirst(head, &stored, nullptr, kReadNoText); r == 1;
       r = reader.ReadNext(&stored, nullptr, kReadNoText)) {
    int order = CalendarDayList::CompareByTime(&stored, &probe);
    if (order == 0) return reader.CurrentRecordOffset();
    if (order == 1) break;
  }
  return -1;
}

// Puts an occurrence into the day's chain: a clash with its own series skips it, a clash
// with another appointment asks the hook (mode 1). With takeId the record gets a new unique
// id (given back when it is not stored); else it keeps the one it has. 1, 0 when skipped, or
// kOccurrenceNotWritten when the day could not be read or written.
int StoreOccurrence(CalendarDayList& list, AppointmentRecord* record, const char* text,
                    std::int32_t textLength, int dayIndex, bool takeId) {
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, dayIndex) != 1) return kOccurrenceNotWritten;
  std::int32_t clash = FindStartClash(entry.calendarHead, *record);
  if (clash >= 0) {
    AppointmentRecord stored;
    if (ReadAppointmentAt(clash, &stored) != 1 || stored.seriesId == record->seriesId) return 0;
    if (!StoringAtOwnTimes()) {
      TimeClash request{1, stored.day, stored.month, stored.year, clash};
      ClockTime start = record->start, end = record->end;
      if (AskTimeClash(request, &start, &end) != kTimeClashAccepted) return 0;
      record->start = start;
      record->end = end;
      if (FindStartClash(entry.calendarHead, *record) >= 0) return 0;
    }
  }
  if (takeId) {
    record->uniqueId = AllocateUniqueId();
    if (record->uniqueId < 0) return kOccurrenceNotWritten;
  }
  int inserted = list.InsertIntoDaySlot(dayIndex, DayField::Calendar, record, text, textLength,
                                        StoringAtOwnTimes() ? kChainAllowEqual : kChainRefuseEqual);
  if (inserted == 1) {
    AnnounceStoreChange(ItemChange(kSectionCalendar, list.CurrentRecordOffset(), dayIndex));
    return 1;
  }
  if (takeId) {
    ReleaseUniqueId(record->uniqueId);
    record->uniqueId = kNoUniqueId;
  }
  return inserted == kChainEqualKeyRefused ? 0 : kOccurrenceNotWritten;
}

DateRecord FirstDayOf(const RecurrenceRule& rule) {
  return DateRecord{rule.firstDay, rule.firstMonth, rule.firstYear};
}
DateRecord LastDayOf(const RecurrenceRule& rule) {
  return DateRecord{rule.lastDay, rule.lastMonth, rule.lastYear};
}

// Reloads the list's day, announces the change and tells the views to show the first row that
// matches (the last row when none does).
template <typename Match>
void ReloadAndScroll(CalendarDayList& list, Match&& match) {
  FlushItemFile();
  list.LoadDay(list.Year(), list.Month(), list.Day());
  AnnounceCalendarChange(list.Year(), list.Month(), list.Day());
  int index = -1;
  AppointmentItem row;
  for (int i = 0; i < list.Count() && index < 0; ++i)
    if (list.GetItemAt(&row, i) == 1 && match(row)) index = i;
  if (index < 0) index = list.Count() > 0 ? list.Count() - 1 : 0;
  list.AnnounceRow(index);
}

// Scrolls to the first row with the item's hour and AM/PM flag and a later minute.
void ReloadAfterSeriesChange(CalendarDayList& list, const ClockTime& start) {
  ReloadAndScroll(list, [&](const AppointmentItem& row) {
    return row.start.hour == start.hour && row.start.flag == start.flag &&
           row.start.minute > start.minute;
  });
}

// Calls visit(day index, date, occurrence, position) for each day of the span that holds an
// occurrence of the series, until visit answers false; the store is busy meanwhile.
template <typename Visit>
void ForEachOccurrence(CalendarDayList& list, const RecurrenceRule& rule, std::int32_t seriesId,
                       Visit&& visit) {
  DateRecord day = FirstDayOf(rule);
  int last = GetDateDayIndex(LastDayOf(rule));
  for (int index = GetDateDayIndex(day); index >= 0 && index <= last;
       index = NextDay(&day.year, &day.month, &day.day)) {
    AppointmentRecord occurrence;
    if (FindSeriesInChain(list, CalendarHeadOf(index), &occurrence, seriesId) != 1) continue;
    if (!visit(index, day, occurrence, list.CurrentRecordOffset())) break;
  }
}

bool InRange(int index, const DateRecord& from, const DateRecord& to) {
  return index >= GetDateDayIndex(from) && index <= GetDateDayIndex(to);
}

// Rewrites one occurrence inside the range with the new data; when that cannot be stored the
// old occurrence goes back as it was. False when the old one could not be removed.
bool RewriteOccurrence(CalendarDayList& list, int dayIndex, const DateRecord& date,
                       const AppointmentRecord& old, std::int32_t position,
                       const AppointmentItem& newItem, const char* text, std::int32_t textLength,
                       bool keepStamp) {
  std::vector<char> oldText;
  if (!ReadAppointmentTextAt(position, &oldText)) return false;
  AppointmentRecord record;
  PackAppointmentOnDate(newItem, date.day, date.month, date.year, &record);
  record.uniqueId = old.uniqueId;  // the id it would get back first anyway
  record.seriesId = old.seriesId;
  record.linkField = old.linkField;
  if (text && !keepStamp) SetSyncStampState(&record.stamp, kStampEdited);
  if (!text) {
    text = oldText.data();
    textLength = static_cast<std::int32_t>(oldText.size());
  }
  if (RemoveAppointmentById(dayIndex, old) != 1) return false;
  if (StoreOccurrence(list, &record, text, textLength, dayIndex, false) != 1) {
    list.InsertIntoDaySlot(dayIndex, DayField::Calendar, &old, oldText.data(),
                           static_cast<std::int32_t>(oldText.size()), kChainAllowEqual);
    return true;
  }
  if (old.linkField != kNoLinks && list.CurrentRecordOffset() != position)
    MoveAppointmentLinks(old.uniqueId, list.CurrentRecordOffset());
  return true;
}

}  // namespace

int ExpandRecurrence(CalendarDayList& list, AppointmentItem* item, const char* text,
                     std::int32_t textLength) {
  if (const auto add = InstalledHooks<SeriesWriteHooks>().add)
    return add(list, item, text, textLength);
  SeriesIds ids;
  if (!TakeSeriesIds(item->rule, &ids)) return kSeriesNotWritten;
  const int added = AddSeries(list, item, text, textLength, ids, false);
  if (added != 1) GiveBackSeriesIds(ids);
  return added;
}

int AddOccurrence(CalendarDayList& list, AppointmentRecord* record, const char* text,
                  std::int32_t textLength, int dayIndex) {
  return StoreOccurrence(list, record, text, textLength, dayIndex, true);
}

int FindSeriesInChain(CalendarDayList& list, std::int32_t head, AppointmentRecord* record,
                      std::int32_t seriesId) {
  int read = 0;
  for (int r = list.ReadFirst(head, record, nullptr, kReadNoText);
       r == 1 && read < kDayListCapacity; r = list.ReadNext(record, nullptr, kReadNoText)) {
    ++read;
    if (record->seriesId == seriesId) return 1;
  }
  return -1;
}

int RecurrenceDiffers(const AppointmentItem& oldItem, const AppointmentItem& newItem) {
  return oldItem.rule == newItem.rule ? 0 : 1;
}

namespace {

// Which ids a removal gives back: all of them; only those of the occurrences it removes (the
// series id went back when the removal began); none (they are still named by a journal).
enum class IdsBack { kAll, kOccurrences, kNone };

int RemoveSeriesOccurrences(CalendarDayList& list, const AppointmentItem& item,
                            const DateRecord& from, const DateRecord& to, int mode,
                            IdsBack idsBack) {
  StoreChangeBatch batch;
  AppointmentRecord series;
  list.PackItem(&series, item);
  if (GetDateDayIndex(LastDayOf(series.rule)) < 0) return 0;
  if (mode == kRemoveAllOccurrences && idsBack == IdsBack::kAll) ReleaseUniqueId(series.seriesId);
  {
    ForEachOccurrence(
        list, series.rule, series.seriesId,
        [&](int index, const DateRecord&, AppointmentRecord occurrence, std::int32_t position) {
          if (InRange(index, from, to)) {
            if (RemoveAppointmentById(index, occurrence) != 1) return false;
            if (idsBack != IdsBack::kNone) ReleaseUniqueId(occurrence.uniqueId);
            RemoveAppointmentLinks(occurrence, position);
            return true;
          }
          DateRecord edge = mode == kRemoveFutureOccurrences ? from : to;
          if (mode == kRemoveFutureOccurrences) {
            PrevDay(&edge.year, &edge.month, &edge.day);
            occurrence.rule.lastDay = static_cast<std::uint8_t>(edge.day);
            occurrence.rule.lastMonth = static_cast<std::uint8_t>(edge.month);
            occurrence.rule.lastYear = static_cast<std::int16_t>(edge.year);
          } else if (mode == kRemovePastOccurrences) {
            NextDay(&edge.year, &edge.month, &edge.day);
            occurrence.rule.firstDay = static_cast<std::uint8_t>(edge.day);
            occurrence.rule.firstMonth = static_cast<std::uint8_t>(edge.month);
            occurrence.rule.firstYear = static_cast<std::int16_t>(edge.year);
          } else {
            return true;
          }
          SetSyncStampState(&occurrence.stamp, kStampEdited);
          WriteAppointmentAt(position, occurrence);
          return true;
        });
  }
  ReloadAfterSeriesChange(list, item.start);
  return 1;
}

}  // namespace

int RemoveOccurrences(CalendarDayList& list, const AppointmentItem& item, const DateRecord& from,
                      const DateRecord& to, int mode) {
  return RemoveSeriesOccurrences(list, item, from, to, mode, IdsBack::kAll);
}

int FinishRemovingOccurrences(CalendarDayList& list, const AppointmentItem& item,
                              const DateRecord& from, const DateRecord& to, int mode) {
  return RemoveSeriesOccurrences(list, item, from, to, mode, IdsBack::kOccurrences);
}

std::vector<std::int32_t> LinkedOccurrenceIds(CalendarDayList& list, const AppointmentItem& item,
                                              const DateRecord& from, const DateRecord& to) {
  std::vector<std::int32_t> ids;
  if (GetDateDayIndex(LastDayOf(item.rule)) < 0) return ids;
  ForEachOccurrence(
      list, item.rule, item.seriesId,
      [&](int index, const DateRecord&, const AppointmentRecord& occurrence, std::int32_t) {
        if (InRange(index, from, to) && occurrence.linkField != kNoLinks)
          ids.push_back(std::int32_t{occurrence.uniqueId});  // a copy: packed
        return true;
      });
  return ids;
}

bool TakeSeriesIds(const RecurrenceRule& rule, SeriesIds* taken) {
  taken->ids.clear();
  taken->seriesId = AllocateUniqueId();
  bool ok = taken->seriesId >= 0;
  for (std::size_t n = ExpandRecurrenceDates(rule).size(); ok && n > 0; --n) {
    const std::int32_t id = AllocateUniqueId();
    ok = id >= 0;
    if (ok) taken->ids.push_back(id);
  }
  if (ok) return true;
  GiveBackSeriesIds(*taken);
  taken->ids.clear();
  taken->seriesId = kNoUniqueId;
  return false;
}

void GiveBackSeriesIds(const SeriesIds& ids) {
  // Released ids come back last in, first out: the series id, taken first, is handed out next.
  for (auto id = ids.ids.rbegin(); id != ids.ids.rend(); ++id) ReleaseUniqueId(*id);
  ReleaseUniqueId(ids.seriesId);
}

int AddSeries(CalendarDayList& list, AppointmentItem* item, const char* text,
              std::int32_t textLength, const SeriesIds& ids, bool again) {
  const std::vector<DateRecord> dates = ExpandRecurrenceDates(item->rule);
  if (dates.size() != ids.ids.size() || ids.seriesId < 0) return 0;
  StoreChangeBatch batch;  // one announcement for every occurrence
  AppointmentRecord record;
  list.PackItem(&record, *item);
  record.seriesId = ids.seriesId;
  int stored = 0, failed = 0;
  for (std::size_t k = 0; k < dates.size(); ++k) {
    record.day = dates[k].day;
    record.month = dates[k].month;
    record.year = dates[k].year;
    record.uniqueId = ids.ids[k];
    // Stored again after a crash, an occurrence already in its slot is skipped as its own.
    const int result =
        StoreOccurrence(list, &record, text, textLength, GetDateDayIndex(dates[k]), false);
    if (result == 1) ++stored;
    if (result == kOccurrenceNotWritten) ++failed;
  }
  AppointmentItem series = *item;
  series.seriesId = ids.seriesId;
  if (failed > 0) {
    // A series with a day missing would pass for whole: what was stored goes again (its ids
    // stay taken; the caller gives them back).
    RemoveSeriesOccurrences(list, series, FirstDayOf(item->rule), LastDayOf(item->rule),
                            kRemoveAllOccurrences, IdsBack::kNone);
    return kSeriesNotWritten;
  }
  if (stored == 0 && !again) return 0;
  item->seriesId = ids.seriesId;
  const ClockTime start = item->start;
  ReloadAndScroll(list, [&](const AppointmentItem& row) { return row.start == start; });
  return 1;
}

int ReplaceSeries(CalendarDayList& list, const AppointmentItem& oldItem, AppointmentItem* newItem,
                  const char* text, std::int32_t textLength, const SeriesIds& ids, bool again) {
  const std::vector<DateRecord> dates = ExpandRecurrenceDates(newItem->rule);
  if (dates.empty() || dates.size() != ids.ids.size() || ids.seriesId < 0) return 0;
  if (RemoveSeriesOccurrences(list, oldItem, FirstDayOf(oldItem.rule), LastDayOf(oldItem.rule),
                              kRemoveAllOccurrences,
                              again ? IdsBack::kOccurrences : IdsBack::kAll) != 1)
    return 0;
  StoreChangeBatch batch;
  newItem->linkField = kNoLinks;
  AppointmentRecord record;
  list.PackItem(&record, *newItem);
  record.seriesId = ids.seriesId;
  int stored = 0;
  for (std::size_t k = 0; k < dates.size(); ++k) {
    record.day = dates[k].day;
    record.month = dates[k].month;
    record.year = dates[k].year;
    record.uniqueId = ids.ids[k];
    // Stored again after a crash, an occurrence already in its slot is skipped as its own.
    if (StoreOccurrence(list, &record, text, textLength, GetDateDayIndex(dates[k]), false) == 1)
      ++stored;
  }
  if (stored == 0 && !again) return kSeriesNotWritten;
  newItem->seriesId = ids.seriesId;
  return 1;
}

namespace {

int ReplaceWholeSeries(CalendarDayList& list, const AppointmentItem& oldItem,
                       AppointmentItem* newItem, const char* text, std::int32_t textLength) {
  if (const auto replace = InstalledHooks<SeriesWriteHooks>().replace)
    return replace(list, oldItem, newItem, text, textLength);
  SeriesIds ids;
  if (!TakeSeriesIds(newItem->rule, &ids)) return 0;
  return ReplaceSeries(list, oldItem, newItem, text, textLength, ids, false);
}

}  // namespace

int ChangeRecurringItem(CalendarDayList& list, const ConfirmSeriesRebuild& confirm,
                        AppointmentItem* oldItem, AppointmentItem* newItem, const char* text,
                        std::int32_t textLength, const DateRecord& from, const DateRecord& to,
                        bool keepStamp) {
  StoreChangeBatch batch;
  if (RecurrenceDiffers(*oldItem, *newItem) == 0) {
    ForEachOccurrence(list, oldItem->rule, oldItem->seriesId,
                      [&](int index, const DateRecord& date, AppointmentRecord occurrence,
                          std::int32_t position) {
                        if (InRange(index, from, to))
                          return RewriteOccurrence(list, index, date, occurrence, position,
                                                   *newItem, text, textLength, keepStamp);
                        SetSyncStampState(&occurrence.stamp, kStampEdited);
                        WriteAppointmentAt(position, occurrence);
                        return true;
                      });
  } else {
    if (confirm && !confirm()) return 0;
    // Nothing is removed unless the new series can be stored: it needs occurrences and a text.
    if (ExpandRecurrenceDates(newItem->rule).empty()) return 0;
    std::vector<char> storedText;
    if (!text) {
      ForEachOccurrence(
          list, oldItem->rule, oldItem->seriesId,
          [&](int, const DateRecord&, const AppointmentRecord&, std::int32_t position) {
            ReadAppointmentTextAt(position, &storedText);
            return false;
          });
      if (storedText.empty()) return 0;
      text = storedText.data();
      textLength = static_cast<std::int32_t>(storedText.size());
    }
    const int replaced = ReplaceWholeSeries(list, *oldItem, newItem, text, textLength);
    if (replaced == 0) return 0;
    if (replaced == 1) oldItem->seriesId = newItem->seriesId;
  }
  ReloadAfterSeriesChange(list, oldItem->start);
  return 1;
}
