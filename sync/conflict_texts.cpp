/*
 * Turns one device record into the text that is shown when both sides changed it. SyncConflictText
 * picks the record type from the section and hands over to a function for contacts, appointments
 * or tasks, while a memo is shown as it stands. Labels come from the caller's loadText, dates and
 * times from the caller's regional formatters. Nothing is kept between calls.
 */
#include "sync/conflict_texts.h"

#include <cstring>

#include "sync/address_field_map.h"
#include "sync/sync_message_ids.h"
#include "sync/sync_times.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string SlotText(int kind, int slot, const PocketContactRecord& record) {
  // The cast is there because GetDeviceSlot takes a record it may hand out for writing; here the
  // text is only read. A slot the kind lacks gives an empty text.
  const char* text = GetDeviceSlot(kind, slot, const_cast<PocketContactRecord*>(&record));
  // The length is bounded by the slot size, so a slot filled to its last byte without a zero is
  // read correctly.
  return text ? std::string(text, strnlen(text, kDeviceSlotSize)) : std::string();
}

std::string ContactText(int kind, const PocketContactRecord& record, SyncTextLoader loadText) {
  std::string out;
  // Label 0 stands for a line without a label. An empty slot drops the whole line, its label
  // included.
  auto line = [&](int label, int slot) {
    std::string text = SlotText(kind, slot, record);
    if (!text.empty()) out += (label ? loadText(label) : std::string()) + text + kLineEnd;
  };
  std::string first = SlotText(kind, 1, record), last = SlotText(kind, 0, record);
  // With one part empty the sum is just the other part, without a stray blank; slots "Smith" and
  // "John" give "John Smith".
  std::string name = first.empty() || last.empty() ? first + last : first + " " + last;
  if (!name.empty()) out += name + kLineEnd;
  line(0, 2);
  line(0, 3);
  // The labelled slots hold other fields on each kind of handheld (the address field maps).
  if (kind == kDevicePalm) {
    line(IDS_CONFLICT_WORK, 4);
    line(IDS_CONFLICT_HOME, 5);
    line(IDS_CONFLICT_FAX, 6);
    line(IDS_CONFLICT_OTHER, 7);
    line(IDS_CONFLICT_EMAIL, 8);
  } else {
    line(IDS_CONFLICT_WORK, 5);
    line(IDS_CONFLICT_FAX, 6);
    line(IDS_CONFLICT_MOBILE, 7);
    line(IDS_CONFLICT_EMAIL, 4);
    line(IDS_CONFLICT_WEB, 8);
  }
  for (int slot = 9; slot <= 13; ++slot) line(0, slot);
  return out;
}

std::string ShortDate(const DateRecord& date, const RegionalTexts& regional) {
  char buffer[64] = "";
  // Without a formatter the buffer stays empty, and the line shows its label alone.
  if (regional.shortDate)
    regional.shortDate(buffer, sizeof buffer, date.day, date.month, date.year);
  return buffer;
}

std::string AppointmentText(const PocketAppointmentRecord& record, const RegionalTexts& regional,
                            SyncTextLoader loadText) {
  DateRecord date;
  ClockTime start;
  TimeToDateTime(record.start, &date, &start);
  std::string out = loadText(IDS_CONFLICT_DATE) + ShortDate(date, regional) + kLineEnd +
                    loadText(IDS_CONFLICT_TIME);
  if (record.allDay == 1) {
    out += loadText(IDS_CONFLICT_NO_TIME);
  } else {
    char buffer[32] = "";
    if (regional.time) regional.time(buffer, sizeof buffer, start.hour, start.minute, start.flag);
    out += buffer;
  }
  out += kLineEnd;
  out += loadText(IDS_CONFLICT_DESCRIPTION) +
         std::string(record.text, strnlen(record.text, sizeof record.text));
  return out;
}

std::string TaskText(const PocketTaskRecord& record, const RegionalTexts& regional,
                     SyncTextLoader loadText) {
  // Priority 2 with the text "Call" gives "[ 2 ] Call".
  std::string out = "[ " + std::to_string(record.priority) + " ] " +
                    std::string(record.text, strnlen(record.text, sizeof record.text)) + kLineEnd;
  DateRecord due;
  ClockTime ignored;
  // An answer of -1 is taken as a task without a due date, and the date record is then not used.
  if (TimeToDateTime(record.due, &due, &ignored) == -1)
    out += loadText(IDS_CONFLICT_NO_DATE);
  else
    out += loadText(IDS_CONFLICT_DATE) + ShortDate(due, regional);
  out += kLineEnd;
  out += loadText(record.completed ? IDS_CONFLICT_COMPLETE : IDS_CONFLICT_UNCOMPLETED);
  out += kLineEnd;
  return out;
}

}  // namespace

std::string SyncConflictCaption(int section, SyncTextLoader loadText) {
  switch (section) {
    case kHandheldAddressBook:
      return loadText(IDS_CONFLICT_CAPTION_ADDRESS);
    case kHandheldCalendar:
      return loadText(IDS_CONFLICT_CAPTION_CALENDAR);
    case kHandheldNotes:
      return loadText(IDS_CONFLICT_CAPTION_NOTES);
    case kHandheldTodo:
      return loadText(IDS_CONFLICT_CAPTION_TODO);
    default:
      return "";
  }
}

// The pointer must lead to the record type that belongs to the section, as it is cast without a
// check. The kind matters to contacts alone, whose slots differ between devices.
std::string SyncConflictText(int kind, int section, const void* device,
                             const RegionalTexts& regional, SyncTextLoader loadText) {
  switch (section) {
    case kHandheldAddressBook:
      return ContactText(kind, *static_cast<const PocketContactRecord*>(device), loadText);
    case kHandheldCalendar:
      return AppointmentText(*static_cast<const PocketAppointmentRecord*>(device), regional,
                             loadText);
    case kHandheldNotes: {
      const auto& memo = *static_cast<const PocketMemoRecord*>(device);
      return std::string(memo.text, strnlen(memo.text, sizeof memo.text));
    }
    case kHandheldTodo:
      return TaskText(*static_cast<const PocketTaskRecord*>(device), regional, loadText);
    default:
      return "";
  }
}
