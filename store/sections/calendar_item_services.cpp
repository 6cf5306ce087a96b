/*
 * Reads, rewrites and removes single stored appointments of the open item file, and passes link
 * and note work on to other stores. Reads go through an AppointmentReader created for the call,
 * and a rewrite reads the record first. A rewrite or a successful removal is announced as a
 * calendar change with its day index. Notes are reached through the installed CalendarNoteHooks,
 * where an unset hook makes the call a no-op.
 */
#include "store/sections/calendar_item_services.h"

#include <cstring>
#include <utility>
#include <vector>

#include "store/engine/dates.h"
#include "store/engine/positioned_io.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/sections/appointment_day_walk.h"
#include "store/sections/item_link_hooks.h"

namespace {

// A chain store that finds appointments by unique id alone.
class AppointmentById : public ChainStore {
 public:
  AppointmentById() { RecordSetInit(ItemFileHandle(), kAppointmentKeySize, kAppointmentFixedSize); }
  // Answers 0 or 2, never 1 (greater), so an id that is out of order cannot look like the end of a
  // sorted search. Just the key bytes are copied; the other fields of a and b stay unset.
  int Compare(const void* storedKey, const void* otherKey) override {
    AppointmentRecord a, b;
    std::memcpy(&a, storedKey, kAppointmentKeySize);
    std::memcpy(&b, otherKey, kAppointmentKeySize);
    return a.uniqueId == b.uniqueId ? 0 : 2;
  }
};

}  // namespace

int ReadAppointmentAt(std::int32_t position, AppointmentRecord* record) {
  AppointmentReader reader;
  ChainRecordHeader header;
  return reader.ReadRecord(position, &header, record, nullptr, kReadNoText) == 1 ? 1 : -1;
}

bool ReadAppointmentTextAt(std::int32_t position, std::vector<char>* text) {
  AppointmentReader reader;
  ChainRecordHeader header;
  // This first read fetches only the header, whose textLength sizes the buffer for the second. A
  // length of 0 succeeds with an empty vector.
  if (reader.ReadRecord(position, &header, nullptr, nullptr, kReadNoText) != 1 ||
      header.textLength < 0)
    return false;
  text->assign(static_cast<std::size_t>(header.textLength), '\0');
  return header.textLength == 0 ||
         reader.ReadRecord(position, &header, nullptr, text->data(), header.textLength) == 1;
}

int WriteAppointmentAt(std::int32_t position, const AppointmentRecord& record) {
  AppointmentRecord old;
  // Proves that a record lies here and supplies the bytes WriteAt puts back on failure.
  if (ReadAppointmentAt(position, &old) != 1) return -1;
  // The fixed part starts after the 8-byte chain header.
  int written =
      positioned_io::WriteAt(ItemFileHandle(), position + 8, &record, kAppointmentFixedSize, &old);
  AnnounceStoreChange(
      ItemChange(kSectionCalendar, position, GetDayIndex(record.year, record.month, record.day)));
  return written;
}

int RemoveAppointmentById(int dayIndex, const AppointmentRecord& record) {
  AppointmentById store;
  if (store.RemoveFromDaySlot(dayIndex, DayField::Calendar, &record) != 1) return -1;
  AnnounceStoreChange(ItemChange(kSectionCalendar, store.LastRemovedOffset(), dayIndex));
  return 1;
}

void RemoveAppointmentLinks(const AppointmentRecord& record, std::int32_t position) {
  if (record.linkField != kNoLinks) RemoveItemLinks(kSectionCalendar, record.uniqueId, position);
}

void MoveAppointmentLinks(std::int32_t uniqueId, std::int32_t newPosition) {
  MoveItemLinks(kSectionCalendar, uniqueId, newPosition);
}

void DeleteAppointmentNote(const SyncStamp& stamp) {
  const CalendarNoteHooks& notes = InstalledHooks<CalendarNoteHooks>();
  if (notes.deleteNote) notes.deleteNote(kSectionCalendar, stamp.recordIdLow, stamp.recordIdHigh);
}

void SetAppointmentNoteText(const SyncStamp& stamp, const char* text) {
  const CalendarNoteHooks& notes = InstalledHooks<CalendarNoteHooks>();
  if (notes.setNoteText)
    notes.setNoteText(kSectionCalendar, stamp.recordIdLow, stamp.recordIdHigh, text);
}
