/*
 * Stores a new or edited appointment through the day list, ordering the store calls by whether the
 * old and the new one recur. SaveAppointment picks the path; the path builds items from the
 * dialog's records and copies the stored item back into save->record only on success. The two
 * paths that change the kind ask first, read the old text, remove the old form and then write the
 * new one, so that they can put the old one back after a refused write. The list's selected date
 * is shared state: a single is added, replaced or removed only after its day has been selected.
 */
#include "calendar/dialogs/appointment_save.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "calendar/dialogs/time_clash.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/appointment_store.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/recurrence_dates.h"
#include "store/sections/recurrence_series.h"

namespace {

// Calling an empty std::function would throw, so an unset question is tested first and counts as
// yes.
bool Ask(const std::function<bool()>& question) {
  return !question || question();
}

AppointmentItem ItemOf(const AppointmentRecord& record, std::int32_t position,
                       const std::string& text) {
  AppointmentItem item;
  UnpackAppointment(record, &item);
  item.recordPosition = position;
  // At most sizeof item.text - 1 bytes are copied, so a long description cannot overrun the item's
  // fixed field. The store calls get the full text as a separate argument.
  std::size_t length = std::min(text.size(), sizeof item.text - 1);
  std::memcpy(item.text, text.data(), length);
  return item;
}

// Rule and series id go together: the dialog's record may still carry both from the series it was
// opened from.
void ClearRule(AppointmentItem* item) {
  item->rule = kNoRecurrence;
  item->seriesId = kNoSeries;
}

// The length counts the terminating zero: "Tom" gives 4, an empty text 1.
std::int32_t TextLength(const std::string& text) {
  return static_cast<std::int32_t>(text.size()) + 1;
}

DateRecord DateOf(const AppointmentRecord& record) {
  return DateRecord{record.day, record.month, record.year};
}

// SetDate takes year, month, day, while DateRecord is laid out day, month, year; going through
// here keeps the order right.
bool SetListDate(CalendarDayList& list, const DateRecord& date) {
  return list.SetDate(date.year, date.month, date.day) == 1;
}

// The stored text of the old appointment, read before it goes.
std::string StoredText(CalendarDayList& list, const AppointmentItem& item) {
  std::int32_t length = list.GetTextLength(item);
  if (length <= 0) return std::string();
  // One zero byte more than the read length, so the text is terminated even when ReadText fills
  // all of it.
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  if (list.ReadText(item, buffer.data(), length) != 1) return std::string();
  return buffer.data();
}

// The date is a separate argument because a series is handed back on the calendar's date, not on a
// date of the item.
void TakeStored(const AppointmentItem& item, const DateRecord& date, AppointmentRecord* record) {
  PackAppointmentOnDate(item, date.day, date.month, date.year, record);
}

bool HoldsOccurrence(CalendarDayList& list, const DateRecord& date, std::int32_t seriesId) {
  AppointmentRecord found{};
  return CalendarStore::FindInDayBySeries(list, date.day, date.month, date.year, seriesId,
                                          &found) >= 0;
}

// Expands the whole rule and compares day by day, so interval and masks count as well as the first
// and last date.
bool RuleHasDate(const RecurrenceRule& rule, const DateRecord& date) {
  const std::vector<DateRecord> dates = ExpandRecurrenceDates(rule);
  return std::any_of(dates.begin(), dates.end(), [&](const DateRecord& d) {
    return d.day == date.day && d.month == date.month && d.year == date.year;
  });
}

SaveOutcome SaveNewSingle(CalendarDayList& list, AppointmentSave* save) {
  AppointmentItem item = ItemOf(save->record, kNoRecordPosition, save->text);
  ClearRule(&item);
  // A new appointment must not carry over an id or links from the record the dialog was filled
  // from.
  item.uniqueId = -1;
  item.linkField = kNoLinks;
  DateRecord date = DateOf(save->record);
  if (!SetListDate(list, date)) return SaveOutcome::kNotStored;
  ClashNoCancelScope noCancel;
  if (list.AddItem(&item, save->text.c_str(), TextLength(save->text)) != 1)
    return SaveOutcome::kNotStored;
  // Packed only after AddItem, which gets the item by pointer and fills in what the store
  // assigned.
  TakeStored(item, date, &save->record);
  return SaveOutcome::kStored;
}

SaveOutcome SaveNewSeries(CalendarDayList& list, AppointmentSave* save) {
  AppointmentItem item = ItemOf(save->record, kNoRecordPosition, save->text);
  item.linkField = kNoLinks;
  // Checked before the first write, so a rule without a day leaves the store untouched.
  if (ExpandRecurrenceDates(item.rule).empty()) return SaveOutcome::kNoOccurrence;
  int expanded = ExpandRecurrence(list, &item, save->text.c_str(), TextLength(save->text));
  // ExpandRecurrence has three kinds of result: 1 is success, kSeriesNotWritten a refused write,
  // and the rest count as a rule without an occurrence.
  if (expanded == kSeriesNotWritten) return SaveOutcome::kNotStored;
  if (expanded != 1) return SaveOutcome::kNoOccurrence;
  TakeStored(item, save->calendarDate, &save->record);
  return SaveOutcome::kStored;
}

SaveOutcome SaveEditedSingle(CalendarDayList& list, AppointmentSave* save) {
  AppointmentItem old = ItemOf(save->oldRecord, save->oldPosition, save->text);
  AppointmentItem item = ItemOf(save->record, kNoRecordPosition, save->text);
  ClearRule(&item);
  // The links belong to the stored appointment, so the field comes from the old record, not from
  // the dialog's.
  item.linkField = save->oldRecord.linkField;
  SetSyncStampState(&item.stamp, kStampEdited);
  DateRecord date = DateOf(save->record);
  // The list must stand on the old day, where the old item lies; the new day travels as arguments
  // of ReplaceItem.
  if (!SetListDate(list, DateOf(save->oldRecord))) return SaveOutcome::kNotStored;
  ClashNoCancelScope noCancel;
  if (list.ReplaceItem(old, &item, save->text.c_str(), TextLength(save->text), date.year,
                       date.month, date.day) != 1)
    return SaveOutcome::kNotStored;
  // Links refer to the record position, so they must follow when the replace put the record
  // elsewhere.
  if (item.linkField != kNoLinks && item.recordPosition != save->oldPosition)
    MoveItemLinks(kSectionCalendar, item.uniqueId, item.recordPosition);
  TakeStored(item, date, &save->record);
  return SaveOutcome::kStored;
}

// Question and rule check come before the removal, so declining or an empty rule changes nothing.
// From the removal on, a failure has to be repaired by adding the old single again.
SaveOutcome SaveSingleAsSeries(CalendarDayList& list, AppointmentSave* save,
                               const AppointmentSaveQuestions& questions) {
  bool linked = save->oldRecord.linkField != kNoLinks;
  if (linked && !Ask(questions.confirmLinksRemoved)) return SaveOutcome::kDeclined;
  AppointmentItem item = ItemOf(save->record, kNoRecordPosition, save->text);
  // A rule without a day would leave nothing in the old appointment's place.
  if (ExpandRecurrenceDates(item.rule).empty()) return SaveOutcome::kNoOccurrence;
  AppointmentItem old = ItemOf(save->oldRecord, save->oldPosition, save->text);
  if (!SetListDate(list, DateOf(save->oldRecord))) return SaveOutcome::kNotStored;
  // Must be read before RemoveItem; the item itself holds the dialog's new text, not the stored
  // one.
  std::string oldText = StoredText(list, old);
  if (list.RemoveItem(old) != 1) return SaveOutcome::kNotStored;
  item.linkField = kNoLinks;
  SetSyncStampState(&item.stamp, kStampEdited);
  int expanded = ExpandRecurrence(list, &item, save->text.c_str(), TextLength(save->text));
  if (expanded != 1) {
    // Put the single back; released ids come back last in, first out, so it keeps its id.
    SetListDate(list, DateOf(save->oldRecord));
    ClashNoCancelScope noCancel;
    // The single may come back at another record position, so its links are pointed there.
    if (list.AddItem(&old, oldText.c_str(), TextLength(oldText)) == 1 && linked)
      MoveItemLinks(kSectionCalendar, old.uniqueId, old.recordPosition);
    return expanded == kSeriesNotWritten ? SaveOutcome::kNotStored : SaveOutcome::kNoOccurrence;
  }
  // An occurrence whose write failed is left out of the series; on the single's own day that
  // would lose it: the occurrence is stored once more, or else the single comes back.
  const DateRecord oldDate = DateOf(save->oldRecord);
  // A missing occurrence matters only when the rule includes the old day. A Tuesday single turned
  // into a series on Mondays rightly has none there.
  if (!HoldsOccurrence(list, oldDate, item.seriesId) && RuleHasDate(item.rule, oldDate)) {
    AppointmentRecord occurrence;
    // Same series item, but placed on the old day by overwriting the packed date.
    list.PackItem(&occurrence, item);
    occurrence.day = oldDate.day, occurrence.month = oldDate.month, occurrence.year = oldDate.year;
    if (AddOccurrence(list, &occurrence, save->text.c_str(), TextLength(save->text),
                      GetDateDayIndex(oldDate)) != 1 &&
        SetListDate(list, oldDate)) {
      ClashNoCancelScope noCancel;
      if (list.AddItem(&old, oldText.c_str(), TextLength(oldText)) == 1 && linked)
        MoveItemLinks(kSectionCalendar, old.uniqueId, old.recordPosition);
      linked = false;  // the single keeps its links
    }
  }
  // Links go last, once the series stands: the repairs above still need them to move.
  if (linked) RemoveItemLinks(kSectionCalendar, save->oldRecord.uniqueId, save->oldPosition);
  TakeStored(item, save->calendarDate, &save->record);
  return SaveOutcome::kStored;
}

SaveOutcome SaveSeriesAsSingle(CalendarDayList& list, AppointmentSave* save,
                               const AppointmentSaveQuestions& questions) {
  if (!Ask(questions.confirmSeriesReplaced)) return SaveOutcome::kDeclined;
  AppointmentItem old = ItemOf(save->oldRecord, save->oldPosition, save->text);
  AppointmentItem item = ItemOf(save->record, kNoRecordPosition, save->text);
  ClearRule(&item);
  item.linkField = kNoLinks;
  SetSyncStampState(&item.stamp, kStampEdited);
  if (!SetListDate(list, DateOf(save->oldRecord))) return SaveOutcome::kNotStored;
  // Kept for the way back, since the removal below takes the stored text along.
  std::string oldText = StoredText(list, old);
  // The range comes from the old rule, not the dialog's, so the removal covers the old series even
  // when the user changed its dates.
  const RecurrenceRule& rule = save->oldRecord.rule;
  DateRecord first{rule.firstDay, rule.firstMonth, rule.firstYear};
  DateRecord last{rule.lastDay, rule.lastMonth, rule.lastYear};
  if (RemoveOccurrences(list, old, first, last, kRemoveAllOccurrences) != 1)
    return SaveOutcome::kNotStored;
  DateRecord date = DateOf(save->record);
  bool stored = false;
  // The new date may differ from the old one, so the list is moved again. A date it refuses counts
  // as not stored and brings the series back.
  if (SetListDate(list, date)) {
    ClashNoCancelScope noCancel;
    stored = list.AddItem(&item, save->text.c_str(), TextLength(save->text)) == 1;
  }
  if (!stored) {
    // The series comes back (its links were given up when the user agreed).
    old.linkField = kNoLinks;
    ExpandRecurrence(list, &old, oldText.c_str(), TextLength(oldText));
    return SaveOutcome::kNotStored;
  }
  TakeStored(item, date, &save->record);
  return SaveOutcome::kStored;
}

SaveOutcome SaveEditedSeries(CalendarDayList& list, AppointmentSave* save,
                             const AppointmentSaveQuestions& questions) {
  AppointmentItem old = ItemOf(save->oldRecord, save->oldPosition, save->text);
  AppointmentItem item = ItemOf(save->record, kNoRecordPosition, save->text);
  const RecurrenceRule& rule = save->oldRecord.rule;
  DateRecord from{rule.firstDay, rule.firstMonth, rule.firstYear};
  DateRecord to{rule.lastDay, rule.lastMonth, rule.lastYear};
  // Only an unchanged rule (result 0) can be applied to part of the series. A changed rule skips
  // the question and takes the old rule's full range.
  if (RecurrenceDiffers(old, item) == 0) {
    int answer = questions.askRecurrenceChange ? questions.askRecurrenceChange() : 1;
    // For a series from 1 to 29 March opened on the 15th, 0 gives 15 to 15, 1 gives 1 to 29, 2
    // gives 15 to 29 and 3 gives 1 to 15.
    switch (answer) {
      case 0:
        from = to = save->calendarDate;
        break;
      case 1:
        break;
      case 2:
        from = save->calendarDate;
        break;
      case 3:
        to = save->calendarDate;
        break;
      default:
        return SaveOutcome::kDeclined;  // back to the dialog, nothing stored
    }
  }
  SetSyncStampState(&item.stamp, kStampEdited);
  if (ChangeRecurringItem(list, questions.confirmSeriesReplaced, &old, &item, save->text.c_str(),
                          TextLength(save->text), from, to, false) == 0)
    return SaveOutcome::kNotStored;
  TakeStored(item, save->calendarDate, &save->record);
  return SaveOutcome::kStored;
}

}  // namespace

SaveOutcome SaveAppointment(CalendarDayList& list, AppointmentSave* save,
                            const AppointmentSaveQuestions& questions) {
  // One announcement when the save is done: the views never redraw between its steps and
  // questions.
  StoreChangeBatch batch;
  // The old record has a meaning only for an edit, so its rule is not looked at for a new
  // appointment.
  bool oldRecurs = save->edit && save->oldRecord.rule.kind != kRecurNone;
  bool newRecurs = save->record.rule.kind != kRecurNone;
  switch (ChooseSavePath(save->edit, oldRecurs, newRecurs)) {
    case AppointmentSavePath::kNewSingle:
      return SaveNewSingle(list, save);
    case AppointmentSavePath::kNewSeries:
      return SaveNewSeries(list, save);
    case AppointmentSavePath::kEditSingle:
      return SaveEditedSingle(list, save);
    case AppointmentSavePath::kSingleToSeries:
      return SaveSingleAsSeries(list, save, questions);
    case AppointmentSavePath::kSeriesToSingle:
      return SaveSeriesAsSingle(list, save, questions);
    case AppointmentSavePath::kEditSeries:
      return SaveEditedSeries(list, save, questions);
  }
  return SaveOutcome::kNotStored;
}
