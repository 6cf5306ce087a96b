// Recurring appointments in the store. A series is stored as one ordinary appointment per
// occurrence, each on its own day with its own unique id, all sharing the series id (a unique
// id taken for the series), the rule and the sync stamp. These operations expand a rule into
// occurrences, add one occurrence, and delete or change a series in whole or in part. They
// work through a day list (the calendar's CalendarRecordSet), whose day is reloaded after
// every change.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/hook_table.h"
#include "store/engine/dates.h"
#include "store/sections/appointment_day_list.h"

// Stores the occurrences of the item's rule with a new series id, which the item receives. An
// occurrence that clashes with another appointment's start raises the time-clash hook in
// mode 1 (any answer but 201 skips it). 1 when at least one occurrence was stored, else 0
// (the ids are given back and the item keeps its old series id). kSeriesNotWritten when a day
// could not be written: the occurrences already stored are removed again, the item keeps its
// old series id. Runs through the series-add hook when one is set (SeriesWriteHooks).
constexpr int kSeriesNotWritten = -1;
int ExpandRecurrence(CalendarDayList& list, AppointmentItem* item, const char* text,
                     std::int32_t textLength);

// Stores one occurrence (the record carries its date and series id) with a new unique id on
// the day. An occurrence of the same series already in its start slot skips it silently;
// another appointment there raises the time-clash hook in mode 1. 1, 0 when skipped, or
// kOccurrenceNotWritten when the write failed (the new id is given back either way).
constexpr int kOccurrenceNotWritten = -1;
int AddOccurrence(CalendarDayList& list, AppointmentRecord* record, const char* text,
                  std::int32_t textLength, int dayIndex);

// Reads the chain (at most 500 records) up to the first record of the series: 1 with the
// record copied out and the list's current record on it, or -1.
int FindSeriesInChain(CalendarDayList& list, std::int32_t head, AppointmentRecord* record,
                      std::int32_t seriesId);

// 0 when the two items' rules are equal in all eleven fields, else 1.
int RecurrenceDiffers(const AppointmentItem& oldItem, const AppointmentItem& newItem);

// Modes of RemoveOccurrences.
constexpr int kRemoveAllOccurrences = 7;     // the range's occurrences; the series id goes back
constexpr int kRemovePastOccurrences = 8;    // the rest start the day after the range
constexpr int kRemoveFutureOccurrences = 9;  // the rest end the day before the range

// Deletes the series' occurrences inside from..to (with their links) and, in modes 8 and 9,
// shortens the rule of every occurrence left. 1, or 0 when the series' last day is no date.
int RemoveOccurrences(CalendarDayList& list, const AppointmentItem& item, const DateRecord& from,
                      const DateRecord& to, int mode);
// The same, to finish a removal that a crash cut short: doing it again changes nothing (the
// series id, given back when the removal began, is not given back twice).
int FinishRemovingOccurrences(CalendarDayList& list, const AppointmentItem& item,
                              const DateRecord& from, const DateRecord& to, int mode);
// The ids of the series' occurrences inside from..to that have links.
std::vector<std::int32_t> LinkedOccurrenceIds(CalendarDayList& list, const AppointmentItem& item,
                                              const DateRecord& from, const DateRecord& to);

// Asked before a changed rule replaces a series (its links go): true to go on. Null goes on.
using ConfirmSeriesRebuild = std::function<bool()>;

// Applies an edited appointment to its series. With the rule unchanged every occurrence
// inside from..to is rewritten with the new data (its own text when text is null); the others
// are marked changed. An occurrence whose rewrite cannot be stored keeps its old form. With a
// changed rule the series is deleted and expanded anew from the new item (with the stored
// text when text is null); the old item then takes the new series id. 1, or 0 when the user
// declines, the new rule has no occurrence or no stored text can be found (nothing is
// removed then).
int ChangeRecurringItem(CalendarDayList& list, const ConfirmSeriesRebuild& confirm,
                        AppointmentItem* oldItem, AppointmentItem* newItem, const char* text,
                        std::int32_t textLength, const DateRecord& from, const DateRecord& to,
                        bool keepStamp);

// The ids a replaced series is stored under: its series id and one unique id per date of its
// rule, in date order. Taken before the work begins, so that finishing it after a crash stores
// the same records; the ids of dates that are skipped are not used again.
struct SeriesIds {
  std::int32_t seriesId = -1;
  std::vector<std::int32_t> ids;
};
// False when the ids ran out (those taken are given back).
bool TakeSeriesIds(const RecurrenceRule& rule, SeriesIds* taken);
// Gives taken ids back, the series id last, so that it is the next one handed out.
void GiveBackSeriesIds(const SeriesIds& ids);
// Stores the occurrences of the item's rule under the ids (as ExpandRecurrence answers); the
// item takes the series id. The ids are never given back here: on an answer other than 1 the
// caller gives them back once nothing can store them any more. With again set it finishes an
// add that a crash cut short: an occurrence already stored is left, and the answer is 1 also
// when none is added.
int AddSeries(CalendarDayList& list, AppointmentItem* item, const char* text,
              std::int32_t textLength, const SeriesIds& ids, bool again);
// Replaces the old item's whole series (its occurrences with their links) by the occurrences of
// the new item's rule under the ids; the new item takes the series id. With again set it
// finishes a replacement that a crash cut short: what is already gone or already stored is
// left. 1; 0 when the old series' last day is no date or the ids do not fit the rule (nothing
// changed); kSeriesNotWritten when no new occurrence could be stored.
int ReplaceSeries(CalendarDayList& list, const AppointmentItem& oldItem, AppointmentItem* newItem,
                  const char* text, std::int32_t textLength, const SeriesIds& ids, bool again);

// How a series is written: the links store installs ways that a crash cannot leave half done
// (links/series_add.h, links/series_replace.h). add is how ExpandRecurrence adds a series (as
// it answers), unset AddSeries on fresh ids; replace how ChangeRecurringItem replaces a series
// whose rule changed (as ReplaceSeries answers), unset ReplaceSeries on fresh ids.
struct SeriesWriteHooks {
  int (*add)(CalendarDayList& list, AppointmentItem* item, const char* text,
             std::int32_t textLength) = nullptr;
  int (*replace)(CalendarDayList& list, const AppointmentItem& oldItem, AppointmentItem* newItem,
                 const char* text, std::int32_t textLength) = nullptr;
};
