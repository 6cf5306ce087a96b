/*
 * Finds, adds, replaces, deletes and marks appointments on behalf of a handheld. Apart from the
 * insert, each operation starts with FindById, which scans the day chains and hands back a copy of
 * the record with its position. The helpers then work from that pair: Replace stores new data,
 * StoreStamp writes a changed stamp. Single appointments go through the day list, which must first
 * be set to their date, while series go through the recurrence functions. Attached notes are
 * touched only after the appointment itself was stored or removed.
 */
#include "store/sections/calendar_sync.h"

#include <cstring>
#include <string>

#include "store/engine/sync_stamp.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/appointment_hooks.h"
#include "store/sections/calendar_item_services.h"
#include "store/sections/recurrence_series.h"

namespace CalendarStore {

namespace {

constexpr std::size_t kHandheldTextLimit = 1024;
// Day, month, year. Together with kLastDay this spans the whole indexed calendar, so a series
// change is not limited to some of its occurrences.
constexpr DateRecord kFirstDay{1, 1, kFirstIndexedYear};
constexpr DateRecord kLastDay{31, 12, kLastIndexedYear};

bool Recurs(const AppointmentRecord& record) {
  return record.rule.kind != kRecurNone;
}

// The stored appointment as the item of a day list, naming its record.
AppointmentItem ItemOf(const AppointmentRecord& record, std::int32_t position) {
  AppointmentItem item;
  UnpackAppointment(record, &item);
  item.recordPosition = position;
  return item;
}

// Counts the NUL: "abc" gives 4, an empty text 1, and null 0, which keeps no text apart from an
// empty one.
std::int32_t TextLength(const char* text) {
  return text ? static_cast<std::int32_t>(std::strlen(text)) + 1 : 0;
}

// Puts the new data in place of the stored appointment. 1 when a single appointment was
// replaced, 2 when a series was rewritten, 0 when nothing could be stored (the old one stays).
int Replace(CalendarDayList& list, const AppointmentRecord& stored, std::int32_t position,
            AppointmentRecord data, const char* text) {
  // data is a by-value copy, so the caller's record keeps its own series, rule and link fields.
  data.seriesId = stored.seriesId;
  data.rule = stored.rule;
  data.linkField = stored.linkField;
  AppointmentItem oldItem = ItemOf(stored, position);
  AppointmentItem newItem = ItemOf(data, kNoRecordPosition);
  if (Recurs(stored)) {
    return ChangeRecurringItem(list, nullptr, &oldItem, &newItem, text, TextLength(text), kFirstDay,
                               kLastDay, true) == 1
               ? 2
               : 0;
  }
  // The list has to stand on the old date to replace the old item; the new date is passed
  // separately and may be another day.
  if (list.SetDate(stored.year, stored.month, stored.day) != 1 ||
      list.ReplaceItem(oldItem, &newItem, text, TextLength(text), data.year, data.month,
                       data.day) != 1)
    return 0;
  // Links refer to a record position, so they must follow when the replacement lies elsewhere in
  // the file.
  if (stored.linkField != kNoLinks && newItem.recordPosition != position)
    MoveAppointmentLinks(newItem.uniqueId, newItem.recordPosition);
  return 1;
}

// Rewrites the stamp of the found appointment in every occurrence.
int StoreStamp(CalendarDayList& list, const AppointmentRecord& record, std::int32_t position) {
  // Writes the found record in place first. For a series, the same item then serves as old and
  // new, already carrying the new stamp, with a null text of length 0.
  if (WriteAppointmentAt(position, record) != 1) return 0;
  if (Recurs(record)) {
    AppointmentItem oldItem = ItemOf(record, position);
    AppointmentItem newItem = oldItem;
    ChangeRecurringItem(list, nullptr, &oldItem, &newItem, nullptr, 0, kFirstDay, kLastDay, true);
  }
  FlushItemFile();
  return 1;
}

}  // namespace

int FindById(std::int32_t handheldId, std::int32_t idLow, std::int32_t idHigh,
             AppointmentRecord* record, std::int32_t* position) {
  // The two halves of the record id choose the search: (7, -1, -1) looks for handheld id 7, while
  // (-1, 5, 0) looks for record id 5. A record id with both halves -1 therefore cannot be searched
  // for.
  bool byHandheld = idLow == -1 && idHigh == -1;
  if (byHandheld && handheldId == -1) return 0;
  AppointmentReader reader;
  bool found = false;
  for (int index = 0; index < kDayIndexCount && !found; ++index) {
    if (CalendarHeadOf(index) == kNoChain) continue;
    reader.WalkDay(index, nullptr, kReadNoText,
                   [&](const AppointmentRecord& stored, std::int32_t at, const char*) {
                     // The first match ends both the day's walk and the outer loop, so a later
                     // record cannot overwrite found. For a series this yields the occurrence on
                     // the lowest day index.
                     found = byHandheld ? stored.stamp.handheldId == handheldId
                                        : stored.stamp.recordIdLow == idLow &&
                                              stored.stamp.recordIdHigh == idHigh;
                     if (found) {
                       if (record) *record = stored;
                       if (position) *position = at;
                     }
                     return !found;
                   });
  }
  return found ? 1 : 0;
}

int InsertFromHandheld(CalendarDayList& list, const AppointmentRecord& record, const char* text,
                       const char* noteText, std::int32_t handheldId) {
  StoreAtOwnTimes ownTimes;  // the handheld's times are the user's own: no clash question
  // Id 0 skips the duplicate check, because many appointments may carry it; UpdateByHandheldId,
  // for one, resets stamps to 0.
  if (handheldId != 0 && FindById(handheldId, -1, -1, nullptr, nullptr) == 1) return 0;
  // The limit leaves out the NUL: a text of 2000 characters is cut to 1024 and passed on with
  // length 1025. A null text is stored as an empty one.
  std::string cut = text ? std::string(text).substr(0, kHandheldTextLimit) : std::string();
  AppointmentRecord single = record;
  // Works on a copy without series and rule, so a recurring record from the handheld is added on
  // its own date alone.
  single.seriesId = kNoSeries;
  single.rule = kNoRecurrence;
  AppointmentItem item = ItemOf(single, kNoRecordPosition);
  if (list.SetDate(single.year, single.month, single.day) != 1 ||
      list.AddItem(&item, cut.c_str(), static_cast<std::int32_t>(cut.size()) + 1) != 1)
    return 0;
  // Comes after the add, so a refused appointment leaves no note behind.
  if (noteText) AddAppointmentNote(single.stamp, noteText);
  return 1;
}

int UpdateById(CalendarDayList& list, const AppointmentRecord& record, const char* text,
               const char* noteText, std::int32_t handheldId) {
  StoreAtOwnTimes ownTimes;  // the handheld's times are the user's own: no clash question
  AppointmentRecord stored;
  std::int32_t position;
  if (FindById(handheldId, -1, -1, &stored, &position) != 1) return 0;
  if (Replace(list, stored, position, record, text) == 0) return 0;
  // The note is looked up by the stored stamp, not the incoming one. Unlike in the insert, a null
  // or empty noteText deletes an existing note.
  SetAppointmentNoteText(stored.stamp, noteText);
  return 1;
}

int UpdateByHandheldId(CalendarDayList& list, std::int32_t idLow, std::int32_t idHigh,
                       const AppointmentRecord& record, const char* text, const char* noteText) {
  StoreAtOwnTimes ownTimes;  // the handheld's times are the user's own: no clash question
  AppointmentRecord stored;
  std::int32_t position;
  if (FindById(-1, idLow, idHigh, &stored, &position) != 1) return 0;
  AppointmentRecord data = record;
  // Changes only the two local copies; they reach the file through Replace. The record id halves
  // stay as they are, so the stored stamp still leads to the note below.
  for (SyncStamp* stamp : {&stored.stamp, &data.stamp}) {
    stamp->handheldId = 0;
    stamp->state = kSyncSynchronised;
    stamp->archived = 1;
  }
  int replaced = Replace(list, stored, position, data, text);
  // Replace gives 2 for a rewritten series, so its note is set here too, although the function
  // then returns 0.
  if (replaced != 0) SetAppointmentNoteText(stored.stamp, noteText);
  return replaced == 1 ? 1 : 0;
}

int DeleteById(CalendarDayList& list, std::int32_t handheldId) {
  AppointmentRecord stored;
  std::int32_t position;
  if (FindById(handheldId, -1, -1, &stored, &position) != 1) return 0;
  AppointmentItem item = ItemOf(stored, position);
  if (Recurs(stored)) {
    // The series' own rule supplies the range to clear, from its first to its last date.
    DateRecord first{stored.rule.firstDay, stored.rule.firstMonth, stored.rule.firstYear};
    DateRecord last{stored.rule.lastDay, stored.rule.lastMonth, stored.rule.lastYear};
    if (RemoveOccurrences(list, item, first, last, kRemoveAllOccurrences) != 1) return 0;
  } else {
    if (list.SetDate(stored.year, stored.month, stored.day) != 1 || list.RemoveItem(item) != 1)
      return 0;
    // Runs once the record is gone, hence the use of the copy and position taken beforehand.
    RemoveAppointmentLinks(stored, position);
  }
  // Reached only after a successful removal. The occurrences of a series share one stamp, so one
  // call covers them.
  DeleteAppointmentNote(stored.stamp);
  return 1;
}

int SetSyncedId(CalendarDayList& list, std::int32_t idLow, std::int32_t idHigh,
                std::int32_t handheldId) {
  AppointmentRecord stored;
  std::int32_t position;
  if (FindById(-1, idLow, idHigh, &stored, &position) != 1) return 0;
  // Alters the copy that FindById filled; nothing is stored until StoreStamp writes it back at the
  // same position.
  stored.stamp.handheldId = handheldId;
  SetSyncStampState(&stored.stamp, kStampSynchronised);
  return StoreStamp(list, stored, position);
}

// Works like SetSyncedId but does not assign a handheld id.
int MarkSynced(CalendarDayList& list, std::int32_t idLow, std::int32_t idHigh) {
  AppointmentRecord stored;
  std::int32_t position;
  if (FindById(-1, idLow, idHigh, &stored, &position) != 1) return 0;
  SetSyncStampState(&stored.stamp, kStampSynchronised);
  return StoreStamp(list, stored, position);
}

}  // namespace CalendarStore
