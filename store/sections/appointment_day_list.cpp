/*
 * Keeps one day's appointments as a buffer of rows copied from that day's calendar chain in the
 * item file. A load looks up the day index, walks the chain from its head, fills the rows and
 * tells the observers. A change goes to the chain first, and the day is then loaded again, so row
 * numbers are looked up after the reload. Chain reads move a current record that the engine shares
 * between operations, so a new record's position has to be fetched before the reload. Lookups lock
 * the buffer for as long as they read it.
 */
#include "store/sections/appointment_day_list.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/dates.h"
#include "store/engine/item_file.h"
#include "store/engine/today.h"
#include "store/engine/unique_ids.h"
#include "store/sections/appointment_hooks.h"

namespace {

// The three fields that order and identify an appointment, taken out of the packed key so that
// they can be used as ordinary aligned values.
struct AppointmentKey {
  ClockTime start;
  std::int32_t allDayKind;
  std::int32_t uniqueId;
};

// Start lies at byte 0, the all-day kind at byte 3 and the unique id at byte 7. Copying bytes
// avoids unaligned reads, and it lets a whole AppointmentRecord be passed as a key, as FindClash
// does, because the record begins with these fields.
AppointmentKey KeyOf(const void* key) {
  AppointmentKey out;
  const auto* bytes = static_cast<const std::uint8_t*>(key);
  std::memcpy(&out.start, bytes, sizeof out.start);
  std::memcpy(&out.allDayKind, bytes + 3, sizeof out.allDayKind);
  std::memcpy(&out.uniqueId, bytes + 7, sizeof out.uniqueId);
  return out;
}

// The item buffer, locked for the lifetime of the object.
class LockedItems {
 public:
  // The lock can yield null, so callers test the object before indexing; the destructor then
  // unlocks nothing.
  explicit LockedItems(CalendarDayList& list)
      : list_(list), items_(static_cast<AppointmentItem*>(list.LockBuffer())) {}
  ~LockedItems() {
    if (items_) list_.UnlockBuffer();
  }
  // A copy would unlock the same buffer a second time.
  LockedItems(const LockedItems&) = delete;
  LockedItems& operator=(const LockedItems&) = delete;
  explicit operator bool() const { return items_ != nullptr; }
  AppointmentItem& operator[](int index) const { return items_[index]; }

 private:
  CalendarDayList& list_;
  AppointmentItem* items_;
};

}  // namespace

int CalendarDayList::CompareByTime(const void* storedKey, const void* otherKey) {
  AppointmentKey a = KeyOf(storedKey);
  AppointmentKey b = KeyOf(otherKey);
  // The id is tested first, so a record matches itself even when the two keys carry different
  // times or kinds.
  if (a.uniqueId == b.uniqueId) return 0;
  if (IsAllDay(a.allDayKind) && IsAllDay(b.allDayKind)) {
    if (a.allDayKind != b.allDayKind) return a.allDayKind > b.allDayKind ? 1 : 2;
    // Within a kind the larger id goes first: with 5 stored and 9 compared against it, the result
    // is 1, which puts 9 ahead of 5.
    return a.uniqueId < b.uniqueId ? 1 : 2;
  }
  if (IsAllDay(a.allDayKind)) return 2;
  if (IsAllDay(b.allDayKind)) return 1;
  int slotA = StartSlot(a.start);
  int slotB = StartSlot(b.start);
  // Different appointments also give 0 here. That is what FindClash detects as a clash, and why a
  // removal can't rely on this order.
  if (slotA == slotB) return 0;
  return slotA > slotB ? 1 : 2;
}

int CalendarDayList::Compare(const void* storedKey, const void* otherKey) {
  // A record with another id answers 2, "before the key", and not 1, so the order of times can't
  // signal that the key's place has been passed.
  if (matchIdOnly_) return KeyOf(storedKey).uniqueId == KeyOf(otherKey).uniqueId ? 0 : 2;
  return CompareByTime(storedKey, otherKey);
}

int CalendarDayList::Init(int year, int month, int day) {
  items_.Allocate(sizeof(AppointmentItem) * kDayListCapacity);
  count_ = 0;
  filled_ = kDayListCapacity;  // a new buffer: every row is cleared by the first load
  RecordSetInit(ItemFileHandle(), kAppointmentKeySize, kAppointmentFixedSize);
  year_ = year;
  month_ = month;
  day_ = day;
  return LoadDay(year, month, day);
}

int CalendarDayList::SetDate(int year, int month, int day) {
  // A date without a day index is turned down before observers hear anything.
  if (GetDayIndex(year, month, day) < 0) return -1;
  // Observers told of kDateSet still read the old date from the list; the kLoaded that follows
  // comes with the new one.
  Notify(DayListChange::kDateSet, -1);
  // The date is taken before the load: the views told of it read the list's date.
  const int oldYear = year_, oldMonth = month_, oldDay = day_;
  year_ = year;
  month_ = month;
  day_ = day;
  // LoadDay fails before it touches the rows, so putting the date back leaves date and items in
  // agreement.
  if (LoadDay(year, month, day) < 0) {
    year_ = oldYear;
    month_ = oldMonth;
    day_ = oldDay;
    return -1;
  }
  return 1;
}

int CalendarDayList::LoadDay(int year, int month, int day) {
  int dayIndex = GetDayIndex(year, month, day);
  DayIndexEntry entry;
  if (dayIndex < 0 || TheDayIndexTable().GetEntry(&entry, dayIndex) != 1) return -1;
  LoadChain(entry.calendarHead);
  return dayIndex;
}

int CalendarDayList::LoadChain(std::int32_t head) {
  LockedItems items(*this);
  if (!items) return 0;
  // Rows that held items before this load must be emptied if the new day is shorter: after a day
  // of 8, a day of 3 clears rows 3 to 7.
  const int filled = std::max(count_, filled_);
  count_ = 0;

  AppointmentRecord record;
  char text[kItemTextSize - 1];
  for (int r = ReadFirst(head, &record, text, sizeof text); r == 1 && count_ < kDayListCapacity;
       r = ReadNext(&record, text, sizeof text)) {
    AppointmentItem& item = items[count_++];
    UnpackAppointment(record, &item);
    std::memcpy(item.text, text, sizeof text);
    item.recordPosition = CurrentRecordOffset();
    // Leaves before the loop's ReadNext, so with the buffer full no 501st record is read.
    if (count_ == kDayListCapacity) break;
  }
  // The rows past the day's items stay empty ones; only those a longer day filled are cleared.
  for (int i = count_; i < filled; ++i) items[i] = MakeEmptyItem(i);
  filled_ = count_;
  Notify(DayListChange::kLoaded, -1);
  return count_;
}

int CalendarDayList::ReadDayStart(int year, int month, int day, AppointmentItem* items, int max,
                                  bool* more) {
  *more = false;
  int dayIndex = GetDayIndex(year, month, day);
  DayIndexEntry entry;
  if (dayIndex < 0 || TheDayIndexTable().GetEntry(&entry, dayIndex) != 1) return -1;
  if (entry.calendarHead == -1) return 0;
  // The engine's reading state is set up here because the list may not have been through Init.
  RecordSetInit(ItemFileHandle(), kAppointmentKeySize, kAppointmentFixedSize);
  AppointmentRecord record;
  char text[kItemTextSize - 1];
  int count = 0;
  int r = ReadFirst(entry.calendarHead, &record, text, sizeof text);
  while (r == 1) {
    // Reaching this with a record in hand proves that the day goes on. With max 3 and five
    // appointments, the fourth is read without text, more becomes true and 3 is returned.
    if (count == max) {
      *more = true;
      break;
    }
    AppointmentItem& item = items[count++];
    UnpackAppointment(record, &item);
    std::memcpy(item.text, text, sizeof text);
    item.recordPosition = CurrentRecordOffset();
    // The record after the last one wanted only tells that there is more: no text for it.
    r = count < max ? ReadNext(&record, text, sizeof text)
                    : ReadNext(&record, nullptr, kReadNoText);
  }
  return count;
}

bool CalendarDayList::ReadDaySlot(int* dayIndex, std::int32_t* head) const {
  *dayIndex = GetDayIndex(year_, month_, day_);
  DayIndexEntry entry;
  if (*dayIndex < 0 || TheDayIndexTable().GetEntry(&entry, *dayIndex) != 1) return false;
  *head = entry.calendarHead;
  return true;
}

// Walks the sorted chain with CompareByTime directly, so matchIdOnly_ has no effect on it. An
// all-day record gets no 0 from a stored record with another id, and so finds no clash.
std::int32_t CalendarDayList::FindClash(const AppointmentRecord& record, std::int32_t head,
                                        std::int32_t ignoreId, InsertPlace* place) {
  AppointmentRecord stored;
  std::int32_t previous = kNoChain;
  if (place) place->found = false;
  for (int r = ReadFirst(head, &stored, nullptr, kReadNoText); r == 1;
       r = ReadNext(&stored, nullptr, kReadNoText)) {
    if (stored.uniqueId == ignoreId) {
      // The ignored record is still in the chain, so it counts as the predecessor of whatever goes
      // in after it.
      previous = CurrentRecordOffset();
      continue;
    }
    int order = CompareByTime(&stored, &record);
    if (order == 0) return CurrentRecordOffset();
    // Since the chain is sorted, later records can't share the slot, and the new record belongs
    // between the last one passed and this one.
    if (order == 1) {  // the chain has passed the record's place
      if (place) *place = InsertPlace{true, previous, CurrentRecordOffset()};
      return -1;
    }
    previous = CurrentRecordOffset();
  }
  // A walk that stopped on a read error has not reached the end, so found stays false and no place
  // is claimed.
  if (place && ReachedChainEnd()) *place = InsertPlace{true, previous, kNoChain};
  return -1;
}

int CalendarDayList::ResolveTimeClash(AppointmentRecord* record, std::int32_t head, int mode,
                                      std::int32_t ignoreId, InsertPlace* place) {
  // Without a clash the place found by this walk is handed back and can be used for the insert as
  // it is.
  std::int32_t clash = FindClash(*record, head, ignoreId, place);
  if (clash < 0) return 1;
  if (place) place->found = false;  // the times may move: the place is sought again
  if (StoringAtOwnTimes()) return 1;
  TimeClash request{mode, record->day, record->month, record->year, clash};
  ClockTime start = record->start;
  ClockTime end = record->end;
  // The hook works on copies of the times, so a declined clash leaves the record unchanged.
  if (AskTimeClash(request, &start, &end) != kTimeClashAccepted) return -1;
  record->start = start;
  record->end = end;
  // The new times are checked once more, and a second clash is refused without asking again.
  return FindClash(*record, head, ignoreId, nullptr) < 0 ? 1 : -1;
}

int CalendarDayList::AddItem(AppointmentItem* item, const char* text, std::int32_t textLength) {
  int dayIndex;
  std::int32_t head;
  if (!ReadDaySlot(&dayIndex, &head) || textLength < 0 || (textLength > 0 && !text)) return -1;
  AppointmentRecord record;
  PackItem(&record, *item);
  record.uniqueId = kNoUniqueId;  // orders like no stored appointment while clashes are sought
  // An all-day event clashes with nothing; a timed appointment's clash walk stops where it goes
  // in, whatever its id, so the insert needs no second walk.
  InsertPlace place;
  if (!IsAllDay(record.allDayKind) && ResolveTimeClash(&record, head, 0, kNoUniqueId, &place) != 1)
    return 0;

  // The id is taken only once the appointment is sure to go in, so a declined clash leaves
  // "unique.fl" as it was.
  std::int32_t id = AllocateUniqueId();
  if (id < 0) return -1;
  record.uniqueId = id;
  // With a known place the record is linked in directly. If that place no longer holds, or none
  // was found (an all-day event, or times moved by the hook), the insert below searches the chain
  // itself; another failure is not retried.
  int inserted = place.found
                     ? InsertIntoDaySlotBetween(dayIndex, DayField::Calendar, place.previous,
                                                place.next, &record, text, textLength)
                     : -1;
  if (inserted == kChainPlaceMoved || !place.found)
    inserted = InsertIntoDaySlot(dayIndex, DayField::Calendar, &record, text, textLength,
                                 StoringAtOwnTimes() ? kChainAllowEqual : kChainRefuseEqual);
  if (inserted != 1) {
    // The id was taken for this appointment alone, so it goes back when nothing was stored.
    ReleaseUniqueId(id);
    return -1;
  }
  item->uniqueId = id;
  // The hook may have changed the times, so the caller's item takes those actually stored.
  item->start = record.start;
  item->end = record.end;
  // Must come before the reload, whose chain walk moves the current record.
  item->recordPosition = CurrentRecordOffset();

  ReloadAndAnnounce();
  Notify(DayListChange::kRowStored, FirstItemStartingAt(item->start));
  return 1;
}

// Matching by id alone is needed because CompareByTime gives 0 for another appointment in the same
// start slot, which could then be removed instead. The flag is reset at once so that later inserts
// order by time again.
int CalendarDayList::RemoveById(int dayIndex, const void* key) {
  matchIdOnly_ = true;
  int result = RemoveFromDaySlot(dayIndex, DayField::Calendar, key);
  matchIdOnly_ = false;
  return result;
}

int CalendarDayList::RemoveItem(const AppointmentItem& item) {
  int dayIndex;
  std::int32_t head;
  if (!ReadDaySlot(&dayIndex, &head)) return -1;
  AppointmentRecord key;
  PackItem(&key, item);

  if (RemoveById(dayIndex, &key) != 1) return -1;
  // Released only after the removal succeeded; otherwise a stored appointment could share its id
  // with a new one.
  ReleaseUniqueId(item.uniqueId);
  ReloadAndAnnounce();

  // Looks in the reloaded rows for a later minute within the same hour and flag. After removing
  // 9:10, a row at 9:40 is named, while one at 10:00 leaves -1. The inner block unlocks the buffer
  // before observers are told.
  int next = -1;
  {
    LockedItems items(*this);
    for (int i = 0; items && i < count_; ++i) {
      const ClockTime& start = items[i].start;
      if (start.hour == item.start.hour && start.flag == item.start.flag &&
          start.minute > item.start.minute) {
        next = i;
        break;
      }
    }
  }
  Notify(DayListChange::kRowRemoved, next);
  return 1;
}

int CalendarDayList::ReplaceItem(const AppointmentItem& old, AppointmentItem* item,
                                 const char* text, std::int32_t textLength, int year, int month,
                                 int day) {
  int oldDayIndex, newDayIndex = GetDayIndex(year, month, day);
  std::int32_t oldHead;
  DayIndexEntry newEntry;
  if (!ReadDaySlot(&oldDayIndex, &oldHead) || newDayIndex < 0 ||
      TheDayIndexTable().GetEntry(&newEntry, newDayIndex) != 1 || textLength < 0 ||
      (textLength > 0 && !text))
    return -1;

  // The stored appointment, kept whole so that it can be put back exactly.
  AppointmentRecord oldRecord;
  ChainRecordHeader header;
  // Comparing ids makes sure that the position still holds the appointment meant, not another
  // record.
  if (ReadRecord(old.recordPosition, &header, &oldRecord, nullptr, kReadNoText) != 1 ||
      oldRecord.uniqueId != old.uniqueId)
    return -1;
  // The first read supplies the length, which sizes the buffer for the second read of the text.
  std::vector<char> oldText(static_cast<std::size_t>(header.textLength));
  if (ReadRecord(old.recordPosition, &header, nullptr, oldText.data(), header.textLength) != 1)
    return -1;

  AppointmentRecord record;
  PackAppointmentOnDate(*item, day, month, year, &record);
  record.uniqueId = old.uniqueId;
  // Settled before the old record is removed, so a declined clash changes nothing in the file. The
  // old id is ignored so that the appointment can keep its own slot, and no place is requested
  // because the removal below may alter the chain.
  if (ResolveTimeClash(&record, newEntry.calendarHead, 0, old.uniqueId, nullptr) != 1) return -1;

  if (RemoveById(oldDayIndex, &oldRecord) != 1) return -1;
  if (InsertIntoDaySlot(newDayIndex, DayField::Calendar, &record, text, textLength,
                        StoringAtOwnTimes() ? kChainAllowEqual : kChainRefuseEqual) != 1) {
    // Equal slots are allowed here so that a clash can't keep the old appointment from going back.
    InsertIntoDaySlot(oldDayIndex, DayField::Calendar, &oldRecord, oldText.data(),
                      header.textLength, kChainAllowEqual);
    ReloadAndAnnounce();
    return -1;
  }
  item->uniqueId = record.uniqueId;
  item->start = record.start;
  item->end = record.end;
  item->recordPosition = CurrentRecordOffset();

  // The day being left is announced while the list still holds its date; ReloadAndAnnounce then
  // announces the new day.
  if (oldDayIndex != newDayIndex) AnnounceCalendarChange(year_, month_, day_);
  year_ = year;
  month_ = month;
  day_ = day;
  ReloadAndAnnounce();
  Notify(DayListChange::kRowEdited, FirstItemStartingAt(item->start));
  return 1;
}

void CalendarDayList::ReloadAndAnnounce() {
  LoadDay(year_, month_, day_);
  AnnounceCalendarChange(year_, month_, day_);
}

// Compares the exact start, not the slot, and returns the first match when several rows share it.
int CalendarDayList::FirstItemStartingAt(const ClockTime& start) {
  LockedItems items(*this);
  for (int i = 0; items && i < count_; ++i)
    if (items[i].start == start) return i;
  return -1;
}

// Observers are called straight from the vector, so DayListChanged must not add or remove
// observers: that would invalidate the running loop.
void CalendarDayList::Notify(DayListChange change, int row) {
  for (DayListObserver* observer : observers_) observer->DayListChanged(*this, change, row);
}

void CalendarDayList::AddObserver(DayListObserver* observer) {
  // Adding the same observer twice would otherwise deliver its notifications twice.
  if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
    observers_.push_back(observer);
  }
}

void CalendarDayList::RemoveObserver(DayListObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

// On success the whole item is overwritten by the loaded row; on failure it stays as passed in.
int CalendarDayList::FindItemById(AppointmentItem* item) {
  LockedItems items(*this);
  for (int i = 0; items && i < count_; ++i) {
    if (items[i].uniqueId == item->uniqueId && items[i].recordPosition != kNoRecordPosition) {
      *item = items[i];
      return 1;
    }
  }
  return -1;
}

int CalendarDayList::GetItemAt(AppointmentItem* item, int index) {
  // The limit is the number of loaded items, since the buffer has empty rows beyond them.
  if (index < 0 || index >= count_) return 0;
  LockedItems items(*this);
  if (!items) return 0;
  *item = items[index];
  return 1;
}

int CalendarDayList::GetFirstItem(AppointmentItem* item) {
  return GetItemAt(item, 0);
}

std::int32_t CalendarDayList::GetTextLength(const AppointmentItem& item) {
  ChainRecordHeader header;
  if (ReadRecord(item.recordPosition, &header, nullptr, nullptr, kReadNoText) != 1) return -1;
  return header.textLength;
}

int CalendarDayList::ReadText(const AppointmentItem& item, char* buffer, std::int32_t count) {
  ChainRecordHeader header;
  return ReadRecord(item.recordPosition, &header, nullptr, buffer, count);
}

// ReadText needs just the record position, so the rest of the item stays at its defaults. The
// result depends on which record was read last.
int CalendarDayList::ReadCurrentText(char* buffer, std::int32_t count) {
  AppointmentItem item;
  item.recordPosition = CurrentRecordOffset();
  return ReadText(item, buffer, count);
}

void CalendarDayList::PackItem(AppointmentRecord* record, const AppointmentItem& item) const {
  PackAppointmentOnDate(item, day_, month_, year_, record);
}

// Built on the first call and shared by later callers.
CalendarDayList& CalendarRecordSet() {
  static CalendarDayList list;
  return list;
}

int OpenCalendarRecordSet() {
  int year, month, day;
  GetToday(&year, &month, &day);
  return CalendarRecordSet().Init(year, month, day);
}

// The list object itself remains, with its observers; Init allocates the buffer again.
void CloseCalendarRecordSet() {
  CalendarRecordSet().FreeBuffer();
}

int FlushItemFile() {
  return FlushIfSafe(ItemFileHandle(), 0);
}
