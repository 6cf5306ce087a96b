/*
 * Carries out one sync operation on the desktop store. ApplyToDesktop takes the stamp from the
 * exchange record; deletes and stamp updates need no more than that, while adds and replaces go on
 * to the section's own function with a private copy of the device part. That function reads the
 * stored record first and lays the device's values over it, so that what the handheld does not
 * know survives, then writes it back. Records are found either by handheld id, from the exchange
 * stamp, or by the two-part record id, from the index entry.
 */
#include "sync/desktop_apply.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "address/store/address_sync.h"
#include "links/recycle_bin.h"
#include "links/series_delete.h"
#include "store/engine/time_slots.h"
#include "store/engine/today.h"
#include "store/engine/working_day.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/calendar_sync.h"
#include "store/sections/note_sync.h"
#include "store/sections/recurrence_series.h"
#include "store/sections/todo_operations.h"
#include "sync/address_field_map.h"
#include "sync/handheld_files.h"
#include "sync/record_conversion.h"
#include "sync/sync_times.h"

namespace {

// Given in place of both halves of the record id when an address is looked up by its handheld id.
// The other sections' lookups pass a plain -1 for the same purpose.
constexpr std::int32_t kByHandheldId = -1;
// The alarm kind a record gets when the handheld switches on an alarm and the desktop had none.
constexpr std::uint8_t kDeviceAlarmKind = 7;

// The result points into the device record, so it is good only as long as that record is.
const char* NoteOrNull(const char* note) {
  return note[0] ? note : nullptr;
}

// --- address book ---

int ApplyContact(int kind, const HandheldIndexEntry& entry, const SyncStamp& stamp,
                 const PocketContactRecord& incoming, int operation,
                 const SyncFilterRecord& filter) {
  // A copy is needed because CopyAddressField takes the device record as writable, for both
  // directions.
  PocketContactRecord device = incoming;
  AddressRecord record{};
  bool found = true;
  if (operation == kApplyReplace)
    found = FindAddressForSync(stamp.handheldId, kByHandheldId, kByHandheldId, &record) == 1;
  else if (operation == kApplyReplaceById)
    found = FindAddressForSync(0, entry.stamp.recordIdLow, entry.stamp.recordIdHigh, &record) == 1;
  // A replace whose record is no longer in the store ends here with 0; it does not turn into an
  // add.
  if (!found) return 0;
  if (operation == kApplyAdd) {
    record.linkField = -1;
    record.group = 1;
  }
  AddressFieldMap map;
  // The variant must be the one the contact was sent with: on a Palm it decides whether slot 9
  // belongs to field 2 or field 14, and the wrong one would put the address into the other set of
  // fields.
  BuildAddressFieldMap(kind, filter.addressVariant, &map);
  for (int pair = 0; pair < kAddressMapPairs; ++pair)
    CopyAddressField(kind, kToDesktop, map, pair, &record, &device);
  // Set after the lookup, which fills the whole record and would overwrite it.
  record.stamp = entry.stamp;
  const char* note = NoteOrNull(device.note);
  switch (operation) {
    case kApplyAdd:
      return AddAddressFromSync(&record, note, stamp.handheldId, filter.newRecordTarget);
    case kApplyReplace:
      return UpdateAddressFromSync(&record, note, stamp.handheldId);
    default:
      return UpdateAddressBySyncId(entry.stamp.recordIdLow, entry.stamp.recordIdHigh, &record,
                                   note);
  }
}

// --- calendar ---

void UnpackAppointment(int kind, const PocketAppointmentRecord& device, AppointmentRecord* record) {
  // The record must already hold the stored appointment, or the defaults of a new one: its times,
  // all-day kind and alarm decide below what is kept.
  DateRecord date, endDate;
  ClockTime start, end;
  TimeToDateTime(device.start, &date, &start);
  TimeToDateTime(device.end, &endDate, &end);
  // A Pocket PC record is all-day only at the value 1, other kinds at any non-zero value.
  bool allDay = kind == kDevicePocketPc ? device.allDay == 1 : device.allDay != 0;
  if (allDay && record->allDayKind != kTimedAppointment) {
    start = record->start;  // an all-day record keeps the times it had here
    end = record->end;
  } else if (allDay) {
    // An appointment that becomes all-day here has no earlier all-day times to keep, so it takes
    // the hours of the user's working day, on the full hour.
    CalendarOptions working = ReadCalendarOptions();
    start = ClockTime{working.startHour, 0, working.startFlag};
    end = ClockTime{working.endHour, 0, working.endFlag};
  } else {
    // Only the end can be moved to fit; the start is passed by value.
    FitDeviceTimes(start, &end);
  }
  // Read before the kind is overwritten below. A holiday that comes back with a time loses its
  // holiday kind and becomes a timed appointment.
  bool storedHoliday = record->allDayKind >= kFirstHolidayKind;
  record->day = date.day;
  record->month = date.month;
  record->year = date.year;
  record->start = start;
  record->end = end;
  // A holiday that comes back as an all-day record stays the holiday it was.
  if (!(allDay && storedHoliday)) record->allDayKind = allDay ? kAllDayEvent : kTimedAppointment;
  if (device.alarmOn != 0) {
    // The lead is read as a signed byte and then held to 0..59: a byte of 0xFF is -1 and becomes
    // 0, while 90 becomes 59.
    int lead = static_cast<std::int8_t>(device.alarmLead);
    // The device knows no alarm sounds: a stored alarm keeps its own.
    if (record->alarmKind == kNoAlarm) record->alarmKind = kDeviceAlarmKind;
    record->alarmLead = static_cast<std::uint8_t>(std::clamp(lead, 0, 59));
  } else if (record->alarmKind != kNoAlarm) {
    // Reached only when an alarm was stored, so a record without one keeps its lead as it is.
    record->alarmKind = kNoAlarm;
    record->alarmLead = 0;
  }
}

int ApplyAppointment(int kind, const HandheldIndexEntry& entry, const SyncStamp& stamp,
                     const PocketAppointmentRecord& device, int operation) {
  AppointmentRecord record{};
  // Set apart from the zero fill because UnpackAppointment tests for kNoAlarm to tell whether an
  // alarm was stored. A lookup overwrites it.
  record.alarmKind = kNoAlarm;
  bool found = true;
  if (operation == kApplyReplace)
    found = CalendarStore::FindById(stamp.handheldId, -1, -1, &record, nullptr) == 1;
  else if (operation == kApplyReplaceById)
    found = CalendarStore::FindById(-1, entry.stamp.recordIdLow, entry.stamp.recordIdHigh, &record,
                                    nullptr) == 1;
  if (!found) return 0;
  if (operation == kApplyAdd) {
    record.uniqueId = -1;
    record.seriesId = kNoSeries;
    record.rule = kNoRecurrence;
    record.linkField = kNoLinks;
  }
  // Has to follow the lookup, since it merges into the stored record, and come before the day
  // list, which is opened for the date it sets.
  UnpackAppointment(kind, device, &record);
  record.stamp = entry.stamp;
  const char* note = NoteOrNull(device.note);
  CalendarDayList list;
  // The store calls below work through a day list. Once Init has succeeded, each path must reach
  // FreeBuffer, which is why the cases break instead of returning.
  if (list.Init(record.year, record.month, record.day) < 0) return 0;
  int result = 0;
  switch (operation) {
    case kApplyAdd:
      result = CalendarStore::InsertFromHandheld(list, record, device.text, note, stamp.handheldId);
      break;
    case kApplyReplace:
      result = CalendarStore::UpdateById(list, record, device.text, note, stamp.handheldId);
      break;
    default:
      // In spite of its name, this call is given the two halves of the record id, not a handheld
      // id.
      result = CalendarStore::UpdateByHandheldId(
          list, entry.stamp.recordIdLow, entry.stamp.recordIdHigh, record, device.text, note);
      break;
  }
  list.FreeBuffer();
  return result;
}

// --- to-do ---

int ApplyTodo(int kind, const HandheldIndexEntry& entry, const SyncStamp& stamp,
              const PocketTaskRecord& device, int operation) {
  TodoRecord record{};
  bool found = true;
  if (operation == kApplyReplace)
    found = FindTodoForSync(stamp.handheldId, -1, -1, &record, nullptr) == 1;
  else if (operation == kApplyReplaceById)
    found = FindTodoForSync(-1, entry.stamp.recordIdLow, entry.stamp.recordIdHigh, &record,
                            nullptr) == 1;
  if (!found) return 0;
  bool added = operation == kApplyAdd;
  if (added) {
    record.id = -1;
    record.linkField = -1;
  }
  ClockTime ignored;
  DateRecord due, start, completion;
  TimeToDateTime(device.due, &due, &ignored);
  bool completed = device.completed != 0;
  // Taken now because percentComplete is overwritten further down, and both the completion date
  // and the percentage depend on the old state.
  bool wasCompleted = !added && record.percentComplete == 100;
  // The highest priority the device can show: 5 on a Palm, 3 elsewhere. A stored 5 shows as 3 on a
  // Pocket PC, so a 3 coming back leaves the 5 alone, while a 2 replaces it.
  int cap = kind == kDevicePalm ? 5 : 3;
  // The plus sign widens the small integer to int, so that both arguments of std::max have one
  // type. Zero and negative priorities become 1.
  int priority = std::max(+device.priority, 1);
  // A priority above the device's scale comes back as its top: the stored one stays.
  if (added || std::clamp(+record.priority, 1, cap) != priority)
    record.priority = static_cast<std::int8_t>(std::min(priority, kind == kDevicePalm ? 9 : 5));
  record.endYear = due.year, record.endMonth = due.month, record.endDay = due.day;
  // For a Palm no start date is taken from the record: a new to-do starts on its due date, and an
  // existing one keeps its stored start.
  if (kind == kDevicePalm) {
    if (added)
      record.startYear = due.year, record.startMonth = due.month, record.startDay = due.day;
  } else {
    TimeToDateTime(device.startDate, &start, &ignored);
    record.startYear = start.year, record.startMonth = start.month, record.startDay = start.day;
  }
  // Keeps the start from falling after the due date. If the stored start is 10 May and the device
  // moves the due date to 5 May, the start becomes 5 May too.
  DateRecord recordStart{record.startDay, record.startMonth, record.startYear};
  if (GetDateDayIndex(recordStart) > GetDateDayIndex(due))
    record.startYear = due.year, record.startMonth = due.month, record.startDay = due.day;
  // Other devices send a completion date. For a Palm the stored date is kept when the to-do was
  // already complete, and the due date stands in when it has just been completed.
  if (completed) {
    if (kind != kDevicePalm)
      TimeToDateTime(device.completion, &completion, &ignored);
    else
      completion = wasCompleted ? DateRecord{record.completionDay, record.completionMonth,
                                             record.completionYear}
                                : due;
    record.percentComplete = 100;
  } else {
    // A stored 40 percent stays 40 with its stored completion date. A to-do that was at 100 and is
    // open again falls to 0 and takes the due date, as a new one does.
    completion = due;
    // A part done to-do is open on the device: it keeps its percentage.
    if (added || wasCompleted) record.percentComplete = 0;
    if (!added && !wasCompleted)
      completion = DateRecord{record.completionDay, record.completionMonth, record.completionYear};
  }
  record.completionDay = completion.day;
  record.completionMonth = completion.month;
  record.completionYear = completion.year;
  record.stamp = entry.stamp;
  const char* note = NoteOrNull(device.note);
  switch (operation) {
    case kApplyAdd:
      return AddTodoFromSync(record, device.text, note, stamp.handheldId);
    case kApplyReplace:
      return UpdateTodoFromSync(record, device.text, note, stamp.handheldId);
    default:
      return UpdateTodoBySyncId(entry.stamp.recordIdLow, entry.stamp.recordIdHigh, record,
                                device.text, note);
  }
}

// --- notes ---

int ApplyNote(const HandheldIndexEntry& entry, const SyncStamp& stamp,
              const PocketMemoRecord& device, int operation, const SyncFilterRecord& filter) {
  NoteRecord record{};
  bool found = true;
  if (operation == kApplyReplace)
    found = FindNoteForSync(stamp.handheldId, -1, -1, &record, nullptr) == 1;
  else if (operation == kApplyReplaceById)
    found = FindNoteForSync(-1, entry.stamp.recordIdLow, entry.stamp.recordIdHigh, &record,
                            nullptr) == 1;
  if (!found) return 0;
  // Folder, colour, date and title are set for a new note only. On a replace the record goes back
  // with the stored ones, so a changed text does not bring a new title here.
  if (operation == kApplyAdd) {
    record.id = -1;
    record.linkField = -1;
    // The target from the filter settings is used as a folder number here and held to 0..9: 12
    // becomes 9.
    record.folder = static_cast<std::uint8_t>(std::clamp(+filter.newRecordTarget, 0, 9));
    record.colour = 0;
    int year = 0, month = 0, day = 0;
    GetToday(&year, &month, &day);
    record.year = year, record.month = month, record.day = day;
    MakeNoteTitle(device.text, record.title);
  }
  record.stamp = entry.stamp;
  switch (operation) {
    case kApplyAdd:
      return AddNoteFromSync(record, device.text, stamp.handheldId);
    case kApplyReplace:
      return UpdateNoteFromSync(record, device.text, stamp.handheldId);
    default:
      return UpdateNoteBySyncId(entry.stamp.recordIdLow, entry.stamp.recordIdHigh, record,
                                device.text);
  }
}

// Finds the record of the handheld id: its position as the recycle bin takes it. False when
// the section holds none.
bool FindForDelete(int section, std::int32_t handheldId, std::int32_t* position) {
  switch (section) {
    case kHandheldAddressBook: {
      // The address lookup has no position argument, so the position is taken from the record it
      // fills in.
      AddressRecord record;
      if (FindAddressForSync(handheldId, kByHandheldId, kByHandheldId, &record) != 1) return false;
      *position = record.recordNumber;
      return true;
    }
    case kHandheldCalendar:
      return CalendarStore::FindById(handheldId, -1, -1, nullptr, position) == 1;
    case kHandheldTodo:
      return FindTodoForSync(handheldId, -1, -1, nullptr, position) == 1;
    default:
      return FindNoteForSync(handheldId, -1, -1, nullptr, position) == 1;
  }
}

int DeleteFromStore(int section, std::int32_t handheldId) {
  switch (section) {
    case kHandheldAddressBook:
      return DeleteAddressFromSync(handheldId);
    case kHandheldCalendar: {
      // Deleting needs an initialised day list, and today's is used whatever day the appointment
      // is on, since only the handheld id is known here.
      CalendarDayList list;
      int year = 0, month = 0, day = 0;
      GetToday(&year, &month, &day);
      if (list.Init(year, month, day) < 0) return 0;
      int result = CalendarStore::DeleteById(list, handheldId);
      list.FreeBuffer();
      return result;
    }
    case kHandheldTodo:
      return DeleteTodoFromSync(handheldId);
    default:
      return DeleteNoteFromSync(handheldId);
  }
}

// A series goes as the user's own delete of a whole series does: bin copy, occurrences, links
// and attached note as one journaled step. -1 when the record is no series.
int DeleteSeriesOfHandheld(std::int32_t handheldId) {
  AppointmentRecord stored;
  std::int32_t position = -1;
  // Two different answers leave early: 0 means nothing was removed and ends the delete, while -1
  // below tells ApplyDelete to go on with a single appointment.
  if (CalendarStore::FindById(handheldId, -1, -1, &stored, &position) != 1) return 0;
  if (stored.rule.kind == kRecurNone) return -1;
  AppointmentItem item;
  // This is the two-argument overload, which turns a stored record into a list item, not the
  // function above that reads a device record.
  UnpackAppointment(stored, &item);
  // The stored record is all the unpacking gets, so the position from the lookup is added by hand.
  item.recordPosition = position;
  CalendarDayList list;
  if (list.Init(stored.year, stored.month, stored.day) < 0) return 0;
  // The range runs from the first to the last day of the stored rule, so the occurrences are
  // removed over the whole series and not just on the day that was found.
  const int removed =
      DeleteSeries(list, item,
                   {stored.rule.firstDay, stored.rule.firstMonth, stored.rule.firstYear},
                   {stored.rule.lastDay, stored.rule.lastMonth, stored.rule.lastYear},
                   kRemoveAllOccurrences, true, SeriesDeleter::kHandheld)
          .removed;
  list.FreeBuffer();
  return removed;
}

// A delete of the handheld's is a delete like the user's own: the record goes into the recycle
// bin first, so that a wrong one can be undone.
int ApplyDelete(int section, std::int32_t handheldId) {
  std::int32_t position = -1;
  // A handheld id of 0 is turned away before the lookup, so it cannot match a stored record.
  if (handheldId == 0 || !FindForDelete(section, handheldId, &position)) return 0;
  if (section == kHandheldCalendar) {
    // Tried first because a series makes its own bin copy. Any answer from 0 up is final; going on
    // would put a second copy into the bin.
    const int series = DeleteSeriesOfHandheld(handheldId);
    if (series >= 0) return series;
  }
  // The position was found while the record was still in the store, so the bin copy is made before
  // the delete.
  const bool binned = MoveToRecycleBin(position, HandheldSectionCode(section)) == 1;
  const int deleted = DeleteFromStore(section, handheldId);
  // If the delete fails, the copy just made is taken back, or the record would be in the store and
  // in the bin at once.
  if (deleted != 1 && binned) TakeBackFromRecycleBin();
  return deleted;
}

// With a handheld id the record found by its two-part id is given that id; with null it is only
// marked as synced. The default branch serves the notes.
int ApplyStamp(int section, const SyncStamp& stamp, const std::int32_t* handheldId) {
  std::int32_t low = stamp.recordIdLow, high = stamp.recordIdHigh;
  switch (section) {
    case kHandheldAddressBook:
      return handheldId ? SetAddressHandheldId(low, high, *handheldId)
                        : MarkAddressSynced(low, high);
    case kHandheldCalendar: {
      CalendarDayList list;
      int year = 0, month = 0, day = 0;
      GetToday(&year, &month, &day);
      // As for a delete, the calendar store wants a day list, and today's serves for a record of
      // any day.
      if (list.Init(year, month, day) < 0) return 0;
      int result = handheldId ? CalendarStore::SetSyncedId(list, low, high, *handheldId)
                              : CalendarStore::MarkSynced(list, low, high);
      list.FreeBuffer();
      return result;
    }
    case kHandheldTodo:
      return handheldId ? SetTodoHandheldId(low, high, *handheldId) : MarkTodoSynced(low, high);
    default:
      return handheldId ? SetNoteHandheldId(low, high, *handheldId) : MarkNoteSynced(low, high);
  }
}

}  // namespace

int ApplyToDesktop(int kind, int section, const HandheldIndexEntry& entry, const void* exchange,
                   int operation, const SyncFilterRecord& filter) {
  SyncStamp stamp = ExchangeStamp(exchange);
  switch (operation) {
    case kApplyDelete:
      return ApplyDelete(section, stamp.handheldId);
    case kApplyStoreHandheldId: {
      // Here the two stamps play different parts: the index entry brings the new handheld id, the
      // exchange record says which desktop record gets it.
      std::int32_t handheldId = entry.stamp.handheldId;
      return ApplyStamp(section, stamp, &handheldId);
    }
    case kApplyMarkSynced:
      return ApplyStamp(section, stamp, nullptr);
    case kApplyAdd:
    case kApplyReplace:
    case kApplyReplaceById:
      break;
    // Unknown operations stop here, so the default branches of the section functions, reached from
    // below, mean kApplyReplaceById.
    default:
      return 0;
  }
  const char* device = DevicePart(exchange);
  switch (section) {
    case kHandheldAddressBook: {
      // A local copy lets TerminateDeviceTexts write into the record while the caller's exchange
      // buffer stays unchanged. It also gives the bytes the alignment the record type needs. The
      // texts must be terminated before they go on as plain C strings.
      PocketContactRecord contact;
      std::memcpy(&contact, device, sizeof contact);
      TerminateDeviceTexts(section, &contact);
      return ApplyContact(kind, entry, stamp, contact, operation, filter);
    }
    case kHandheldCalendar: {
      PocketAppointmentRecord appointment;
      std::memcpy(&appointment, device, sizeof appointment);
      TerminateDeviceTexts(section, &appointment);
      return ApplyAppointment(kind, entry, stamp, appointment, operation);
    }
    case kHandheldTodo: {
      PocketTaskRecord task;
      std::memcpy(&task, device, sizeof task);
      TerminateDeviceTexts(section, &task);
      return ApplyTodo(kind, entry, stamp, task, operation);
    }
    case kHandheldNotes: {
      PocketMemoRecord memo;
      std::memcpy(&memo, device, sizeof memo);
      TerminateDeviceTexts(section, &memo);
      return ApplyNote(entry, stamp, memo, operation, filter);
    }
    default:
      return 0;
  }
}
