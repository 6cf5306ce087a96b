/*
 * Converts records between the desktop store and the device layout. An exchange record begins with
 * the desktop's SyncStamp and also contains a complete device record, reached through DevicePart.
 * ConvertDesktopToDevice writes a section's whole exchange file: first the stored items, then one
 * record for each deleted id. ConvertToDesktop and ConvertToDevice move a single record between an
 * exchange buffer and a device buffer; both also read their target, because an update keeps part
 * of what was there.
 */
#include "sync/record_conversion.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "exchange/section_selection.h"
#include "platform/file_io.h"
#include "store/engine/time_slots.h"
#include "store/records/selection_entries.h"
#include "sync/address_field_map.h"
#include "sync/handheld_files.h"
#include "sync/handheld_record_set.h"
#include "sync/sync_filter_settings.h"
#include "sync/sync_markers.h"
#include "sync/sync_times.h"

namespace {

// Longer text is cut to N - 1 bytes and the rest of the field is zeroed, so the result is
// NUL-terminated: "abcde" in a 4-byte field becomes "abc".
template <std::size_t N>
void CopyText(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

int ExchangeSelectionKind(int section) {
  switch (section) {
    case kHandheldAddressBook:
      return kSelectAddresses;
    case kHandheldNotes:
      return kSelectNotes;
    case kHandheldCalendar:
      return kSelectCalendar;
    // Stands for to-do alone, since ConvertDesktopToDevice has already turned away sections
    // without an exchange record.
    default:
      return kSelectTodo;
  }
}

// The device head of a stored record: paired id, desktop key, changed when the stamp is.
void FillHead(const SyncStamp& stamp, DeviceRecordHead* head) {
  head->deviceId = stamp.handheldId;
  head->desktopKeyLow = stamp.recordIdLow;
  head->desktopKeyHigh = stamp.recordIdHigh;
  head->deviceReserved = 0;
  head->attributes = stamp.state == kSyncChanged ? kAttrChanged : 0;
}

void ContactToDevice(int kind, int variant, AddressRecord& address, const std::string& note,
                     PocketContactRecord* device) {
  AddressFieldMap map;
  BuildAddressFieldMap(kind, variant, &map);
  for (int pair = 0; pair < kAddressMapPairs; ++pair)
    CopyAddressField(kind, kToDevice, map, pair, &address, device);
  CopyText(device->note, note);
  // The labels are simply the positions 0 to 4. For a record already on the device,
  // ConvertToDevice puts the device's own labels back.
  for (int i = 0; i < 5; ++i) device->labelled[i].label = i;
  device->reserved = 0;
  device->category = static_cast<std::int8_t>(address.group);
  device->addressKind = variant != 0 ? 2 : 1;
}

void AppointmentToDevice(int kind, const AppointmentRecord& record, const std::string& text,
                         const std::string& note, PocketAppointmentRecord* device) {
  CopyText(device->text, text);
  CopyText(device->note, note);
  device->holidayMark = record.allDayKind > kAllDayEvent ? 2 : 0;
  // An all-day entry still needs a start and an end on the device, so it gets a short placeholder
  // on its day: 10:00 to 10:15 on a Palm, 0:00 to 0:01 elsewhere.
  if (record.allDayKind != kTimedAppointment) {
    if (kind == kDevicePalm) {
      device->start = DateTimeToTime(record.year, record.month, record.day, 10, 0, kAm);
      device->end = DateTimeToTime(record.year, record.month, record.day, 10, 15, kAm);
    } else {
      device->start = DateTimeToTime(record.year, record.month, record.day, 0, 0, kAm);
      device->end = DateTimeToTime(record.year, record.month, record.day, 0, 1, kAm);
    }
    device->allDay = 1;
  } else {
    device->start = DateTimeToTime(record.year, record.month, record.day, record.start.hour,
                                   record.start.minute, record.start.flag);
    device->end = DateTimeToTime(record.year, record.month, record.day, record.end.hour,
                                 record.end.minute, record.end.flag);
    device->allDay = 0;
  }
  if (record.alarmKind == kNoAlarm) {
    device->alarmOn = 0;
    // The lead of -1 only fills the field; the record comparison ignores it while the alarm is
    // off.
    device->alarmLead = -1;
  } else {
    device->alarmOn = 1;
    device->alarmLead = record.alarmLead;
  }
}

int TodoPriorityCap(int kind) {
  return kind == kDevicePalm ? 5 : 3;
}

int TodoPriorityToDevice(int kind, int priority) {
  // Priorities outside the device's range move to its nearest end: 5 stays 5 on a Palm but becomes
  // 3 elsewhere, and 0 becomes 1.
  return std::clamp(priority, 1, TodoPriorityCap(kind));
}

void TodoToDevice(int kind, const TodoRecord& record, const std::string& text,
                  const std::string& note, PocketTaskRecord* device) {
  device->priority = TodoPriorityToDevice(kind, record.priority);
  device->due = DateToTime(record.endYear, record.endMonth, record.endDay);
  device->completed = record.percentComplete == 100 ? 1 : 0;
  // On a Palm these dates keep the zeros from ConvertItem's fill, as does the completion date of
  // an unfinished task.
  if (kind != kDevicePalm) {
    device->startDate = DateToTime(record.startYear, record.startMonth, record.startDay);
    if (device->completed)
      device->completion =
          DateToTime(record.completionYear, record.completionMonth, record.completionDay);
  }
  CopyText(device->text, text);
  CopyText(device->note, note);
}

// Converts item i of the selection into the exchange record; false when it cannot be read.
bool ConvertItem(int kind, int section, int variant, SectionSelection& selection, int i,
                 std::vector<char>* exchange) {
  // The buffer is reused from item to item, so it is zeroed first; otherwise fields that a
  // converter leaves alone would show the previous record.
  std::fill(exchange->begin(), exchange->end(), 0);
  char* device = DevicePart(exchange->data());
  std::string text, note;
  SyncStamp stamp{};
  switch (section) {
    case kHandheldAddressBook: {
      AddressRecord address;
      if (selection.ReadAddress(i, &address, 1, &note) != 1) return false;
      stamp = address.stamp;
      ContactToDevice(kind, variant, address, note, reinterpret_cast<PocketContactRecord*>(device));
      break;
    }
    case kHandheldCalendar: {
      AppointmentRecord record;
      if (selection.ReadAppointment(i, &record, 1, &text, 1, &note) != 1) return false;
      stamp = record.stamp;
      // Going through c_str() ends the text at its first NUL, while the note is passed with its
      // full length.
      AppointmentToDevice(kind, record, text.c_str(), note,
                          reinterpret_cast<PocketAppointmentRecord*>(device));
      break;
    }
    case kHandheldTodo: {
      TodoRecord record;
      if (selection.ReadTodo(i, &record, 1, &text, 1, &note) != 1) return false;
      stamp = record.stamp;
      TodoToDevice(kind, record, text.c_str(), note, reinterpret_cast<PocketTaskRecord*>(device));
      break;
    }
    default: {
      NoteRecord record;
      if (selection.ReadNote(i, &record, 1, &text) != 1) return false;
      stamp = record.stamp;
      // The notes go to a Palm only; for another device the record stays unconverted.
      if (kind == kDevicePalm)
        CopyText(reinterpret_cast<PocketMemoRecord*>(device)->text, text.c_str());
      break;
    }
  }
  // Every section delivers its stamp in the same variable, so the stamp and the device head
  // derived from it are written once, after the switch.
  SetExchangeStamp(exchange->data(), stamp);
  DeviceRecordHead head{};
  FillHead(stamp, &head);
  // An unconverted note gets an empty head too: its device part is all zeros, and only the stamp
  // in front identifies it.
  if (section == kHandheldNotes && kind != kDevicePalm) head = DeviceRecordHead{};
  std::memcpy(device, &head, sizeof head);
  return true;
}

}  // namespace

SyncStamp ExchangeStamp(const void* exchange) {
  SyncStamp stamp;
  std::memcpy(&stamp, exchange, sizeof stamp);
  return stamp;
}

void SetExchangeStamp(void* exchange, const SyncStamp& stamp) {
  std::memcpy(exchange, &stamp, sizeof stamp);
}

// Returns the exchange record size on success and 0 for an unknown section or any file error, so a
// caller can take the size straight from the result.
int ConvertDesktopToDevice(int kind, int section) {
  int size = ExchangeRecordSize(section);
  if (size == 0) return 0;
  // Loaded whatever the section is, but only its address variant is used, and only for contacts.
  SyncFilterRecord addressFilter;
  LoadSyncFilterSettings(kHandheldAddressBook, &addressFilter);

  // Every stored item (pending or not: synchronised records take part in the merge too),
  // holidays included, a series once.
  SectionSelection selection;
  int selectionKind = ExchangeSelectionKind(section);
  selection.Load(selectionKind, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0,
                 section == kHandheldCalendar ? 1 : 0, 0);

  FileHandle file = CreateNewFile(HandheldFilePath(HandheldFile::kExchange, section));
  if (file == kNoFile) return 0;
  // The records go out in batches: a file of 20,000 contacts is some 230 MB.
  constexpr std::size_t kBatchRecords = 64;
  std::vector<char> batch;
  batch.reserve(kBatchRecords * static_cast<std::size_t>(size));
  bool written = true;
  auto flush = [&] {
    auto bytes = static_cast<std::int32_t>(batch.size());
    // After a failed write nothing more is written, but the batch is still emptied; both loops
    // then stop on the same flag.
    if (written && bytes > 0) written = WriteFileBytes(file, batch.data(), bytes) == bytes;
    batch.clear();
  };
  auto add = [&](const std::vector<char>& record) {
    batch.insert(batch.end(), record.begin(), record.end());
    if (batch.size() >= kBatchRecords * static_cast<std::size_t>(size)) flush();
  };
  std::vector<char> exchange(static_cast<std::size_t>(size));
  int count = selection.Count(selectionKind);
  for (int i = 0; written && i < count; ++i) {
    // A record that cannot be read stays out.
    if (ConvertItem(kind, section, addressFilter.addressVariant, selection, i, &exchange))
      add(exchange);
  }
  // A deleted item has no content left to convert, so its record holds just the device id and the
  // deletion marks in stamp and head. Its desktop key stays 0.
  for (std::int32_t id : ReadDeletedIds(HandheldSectionCode(section))) {
    if (!written) break;
    std::fill(exchange.begin(), exchange.end(), 0);
    SyncStamp stamp{};
    stamp.handheldId = id;
    stamp.state = kSyncDeletedHere;
    stamp.created = 1;
    SetExchangeStamp(exchange.data(), stamp);
    DeviceRecordHead head{};
    head.deviceId = id;
    head.attributes = kAttrDeleted;
    std::memcpy(DevicePart(exchange.data()), &head, sizeof head);
    add(exchange);
  }
  // Writes what is left of the last batch: of 130 records, two batches of 64 have gone out and 2
  // remain.
  flush();
  // CloseFile stands first so that the file is closed even after a failed write; a failing close
  // makes the whole conversion fail.
  written = CloseFile(file) != 0 && written;
  return written ? size : 0;
}

// The exchange buffer is input as well as output: unless asNew is set, its stamp must already be
// that of the desktop record, whose key and other stamp fields are kept.
void ConvertToDesktop(int, int section, const void* device, void* exchange, int asNew) {
  SyncStamp stamp = ExchangeStamp(exchange);
  if (asNew) InitSyncStamp(&stamp);
  DeviceRecordHead head;
  std::memcpy(&head, device, sizeof head);
  stamp.handheldId = head.deviceId;
  stamp.state = kSyncSynchronised;
  stamp.created = 1;
  // The stamp keeps the device's category or holiday mark as its tag, whichever the section has.
  switch (section) {
    case kHandheldAddressBook:
      stamp.deviceTag = static_cast<const PocketContactRecord*>(device)->category;
      break;
    case kHandheldCalendar:
      stamp.deviceTag = static_cast<const PocketAppointmentRecord*>(device)->holidayMark;
      break;
    case kHandheldNotes:
      stamp.deviceTag = static_cast<const PocketMemoRecord*>(device)->category;
      break;
    case kHandheldTodo:
      stamp.deviceTag = static_cast<const PocketTaskRecord*>(device)->category;
      break;
    default:
      break;
  }
  if (HasAttribute(head.attributes, kAttrArchived)) {
    stamp.archived = 1;
    // Archiving ends the pairing in the stamp only; the device part copied below still contains
    // the device's id.
    stamp.handheldId = 0;
  } else {
    stamp.archived = 0;
  }
  SetExchangeStamp(exchange, stamp);
  // The size is 0 for an unknown section, so nothing is copied then, although the stamp has been
  // written.
  std::memcpy(DevicePart(exchange), device, static_cast<std::size_t>(DeviceRecordSize(section)));
}

// The device buffer must hold a full record even for a new one, because its old content is saved
// before the exchange record's device part overwrites it.
void ConvertToDevice(int, int section, void* device, const void* exchange, int asNew) {
  int size = DeviceRecordSize(section);
  if (size == 0) return;
  std::vector<char> kept(static_cast<std::size_t>(size));
  std::memcpy(kept.data(), device, kept.size());
  std::memcpy(device, DevicePart(exchange), kept.size());
  // A new record has no device values worth restoring, so the desktop's category or holiday mark
  // is cleared and the remaining fields stay as copied.
  if (asNew) {
    if (section == kHandheldAddressBook) static_cast<PocketContactRecord*>(device)->category = 0;
    if (section == kHandheldCalendar)
      static_cast<PocketAppointmentRecord*>(device)->holidayMark = 0;
    return;
  }
  // Puts bytes of the old device record back at the same offset, so it has to run after the copy
  // above.
  auto keep = [&](std::size_t offset, std::size_t width) {
    std::memcpy(static_cast<char*>(device) + offset, kept.data() + offset, width);
  };
  keep(offsetof(DeviceRecordHead, deviceReserved), 4);
  switch (section) {
    case kHandheldAddressBook:
      for (int i = 0; i < 5; ++i)
        keep(offsetof(PocketContactRecord, labelled) + i * sizeof(LabelledSlot), 4);
      keep(offsetof(PocketContactRecord, reserved), 8);  // reserved and category
      break;
    case kHandheldCalendar:
      // The width of 8 spans two neighbouring fields and so depends on their order in the record
      // layout.
      keep(offsetof(PocketAppointmentRecord, reserved), 8);  // reserved and holiday mark
      // Everything from reserved2 to the end of the record stays the device's own, so a field
      // added behind it would not be updated from the desktop.
      keep(offsetof(PocketAppointmentRecord, reserved2),
           sizeof(PocketAppointmentRecord) - offsetof(PocketAppointmentRecord, reserved2));
      break;
    case kHandheldTodo:
      keep(offsetof(PocketTaskRecord, reserved), 8);  // reserved and category
      break;
    default:
      break;  // a memo is copied whole
  }
}
