/*
 * Carries appointments between the calendar's day list and the record clipboard. Copying selects
 * the date in the shared list, reads the text and packs the record, and only then touches the
 * clipboard. Pasting goes the other way: it unpacks the record, strips what tied it to its old
 * place, selects the target date and adds it. Both directions leave the shared list set to the
 * date they were given.
 */
#include "calendar/ui/appointment_clipboard.h"

#include "calendar/dialogs/appointment_form.h"
#include "calendar/dialogs/time_clash.h"
#include "links/record_clipboard.h"
#include "links/ui/link_services.h"
#include "shell/common/ui/event_sounds.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/appointment_day_list.h"
#include "store/sections/appointment_record.h"
#include "store/sections/attached_note_store.h"

namespace {

constexpr std::int32_t kClipboardTextLimit = 2024;
constexpr std::size_t kPastedTextLimit = 1023;
constexpr int kStoredSound = 1;

}  // namespace

bool ReadForClipboard(const AppointmentItem& item, const DateRecord& date,
                      AppointmentRecord* record, std::string* text) {
  CalendarDayList& list = CalendarRecordSet();
  if (list.SetDate(date.year, date.month, date.day) != 1) return false;
  std::int32_t length = list.GetTextLength(item);
  if (length < 0 || length > kClipboardTextLimit) return false;
  // The extra byte leaves room for a terminator; the text is cut at its first zero byte once it
  // has been read.
  text->assign(static_cast<std::size_t>(length) + 1, '\0');
  if (list.ReadText(item, text->data(), length) != 1) return false;
  text->resize(std::char_traits<char>::length(text->c_str()));
  // Packed last, so a failed read leaves the record untouched, though the text may already have
  // changed.
  PackAppointmentOnDate(item, date.day, date.month, date.year, record);
  return true;
}

bool CopyAppointmentToClipboard(const AppointmentItem& item, const DateRecord& date) {
  AppointmentRecord record{};
  std::string text;
  if (!ReadForClipboard(item, date, &record, &text)) return false;
  CopyRecordToClipboard(kSectionCalendar, &record, sizeof record, text.c_str());
  return true;
}

std::int32_t PasteAppointmentOnDate(const DateRecord& date, const ClockTime* spanStart,
                                    const ClockTime* spanEnd) {
  AppointmentRecord record{};
  if (!CanPasteInto(kSectionCalendar) || !PasteClipboardAs(kSectionCalendar, &record)) {
    MessageBeep(0);
    return -1;
  }
  std::string text = GetClipboardItemText().substr(0, kPastedTextLimit);
  AppointmentItem item;
  UnpackAppointment(record, &item);
  // Everything that identifies the copied appointment is reset after unpacking, which would
  // otherwise bring the old values back. AddItem gets the item by pointer, and the id and stamp
  // used further down are read from it after the add.
  item.seriesId = kNoSeries;
  item.rule = kNoRecurrence;
  item.linkField = kNoLinks;
  item.uniqueId = -1;
  item.recordPosition = kNoRecordPosition;
  InitSyncStamp(&item.stamp);
  if (item.allDayKind > kAllDayEvent) item.allDayKind = kAllDayEvent;
  if (spanStart && spanEnd) {
    item.start = NoonInPmForm(*spanStart);
    item.end = NoonInPmForm(*spanEnd);
    item.allDayKind = kTimedAppointment;
  }
  CalendarDayList& list = CalendarRecordSet();
  int added = 0;
  if (list.SetDate(date.year, date.month, date.day) == 1) {
    // Lives to the end of this block, so it covers the add and nothing after it.
    ClashNoCancelScope noCancel;
    added = list.AddItem(&item, text.c_str(), static_cast<std::int32_t>(text.size()) + 1);
  }
  if (added != 1) {
    MessageBeep(0);
    return -1;
  }
  PlayEventSound(kStoredSound);
  // Has to follow the add, because the note is filed under the record id in the item's stamp.
  AddAttachedNote(kSectionCalendar, static_cast<std::uint32_t>(item.stamp.recordIdLow),
                  item.stamp.recordIdHigh, GetClipboardAttachedNote());
  return item.uniqueId;
}
