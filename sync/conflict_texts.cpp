#include "sync/conflict_texts.h"

#include <cstring>

#include "sync/address_field_map.h"
#include "sync/sync_times.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string SlotText(int kind, int slot, const PocketContactRecord& record) {
  const char* text = GetDeviceSlot(kind, slot, const_cast<PocketContactRecord*>(&record));
  return text ? std::string(text, strnlen(text, kDeviceSlotSize)) : std::string();
}

std::string ContactText(int kind, const PocketContactRecord& record) {
  std::string out;
  auto line = [&](const char* label, int slot) {
    std::string text = SlotText(kind, slot, record);
    if (!text.empty()) out += label + text + kLineEnd;
  };
  std::string first = SlotText(kind, 1, record), last = SlotText(kind, 0, record);
  std::string name = first.empty() || last.empty() ? first + last : first + " " + last;
  if (!name.empty()) out += name + kLineEnd;
  line("", 2);
  line("", 3);
  // The labelled slots hold other fields on each kind of handheld (the address field maps).
  if (kind == kDevicePalm) {
    line("Work: ", 4);
    line("Home: ", 5);
    line("Fax: ", 6);
    line("Other: ", 7);
    line("E-mail: ", 8);
  } else {
    line("Work: ", 5);
    line("Fax: ", 6);
    line("Mobile: ", 7);
    line("E-mail: ", 4);
    line("Web: ", 8);
  }
  for (int slot = 9; slot <= 13; ++slot) line("", slot);
  return out;
}

std::string ShortDate(const DateRecord& date, const RegionalTexts& regional) {
  char buffer[64] = "";
  if (regional.shortDate)
    regional.shortDate(buffer, sizeof buffer, date.day, date.month, date.year);
  return buffer;
}

std::string AppointmentText(const PocketAppointmentRecord& record, const RegionalTexts& regional) {
  DateRecord date;
  ClockTime start;
  TimeToDateTime(record.start, &date, &start);
  std::string out = "Date: " + ShortDate(date, regional) + kLineEnd + "Time: ";
  if (record.allDay == 1) {
    out += "No time";
  } else {
    char buffer[32] = "";
    if (regional.time) regional.time(buffer, sizeof buffer, start.hour, start.minute, start.flag);
    out += buffer;
  }
  out += kLineEnd;
  out += "Description: " + std::string(record.text, strnlen(record.text, sizeof record.text));
  return out;
}

std::string TaskText(const PocketTaskRecord& record, const RegionalTexts& regional) {
  std::string out = "[ " + std::to_string(record.priority) + " ] " +
                    std::string(record.text, strnlen(record.text, sizeof record.text)) + kLineEnd;
  DateRecord due;
  ClockTime ignored;
  if (TimeToDateTime(record.due, &due, &ignored) == -1)
    out += "No Date";
  else
    out += "Date: " + ShortDate(due, regional);
  out += kLineEnd;
  out += record.completed ? "Complete" : "Uncompleted";
  out += kLineEnd;
  return out;
}

}  // namespace

const char* SyncConflictCaption(int section) {
  switch (section) {
    case kHandheldAddressBook:
      return "Conflict - Address Book";
    case kHandheldCalendar:
      return "Conflict - Calendar";
    case kHandheldNotes:
      return "Conflict - Notes";
    case kHandheldTodo:
      return "Conflict - ToDo";
    default:
      return "";
  }
}

std::string SyncConflictText(int kind, int section, const void* device,
                             const RegionalTexts& regional) {
  switch (section) {
    case kHandheldAddressBook:
      return ContactText(kind, *static_cast<const PocketContactRecord*>(device));
    case kHandheldCalendar:
      return AppointmentText(*static_cast<const PocketAppointmentRecord*>(device), regional);
    case kHandheldNotes: {
      const auto& memo = *static_cast<const PocketMemoRecord*>(device);
      return std::string(memo.text, strnlen(memo.text, sizeof memo.text));
    }
    case kHandheldTodo:
      return TaskText(*static_cast<const PocketTaskRecord*>(device), regional);
    default:
      return "";
  }
}
