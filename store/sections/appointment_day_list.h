// The appointments of one day, loaded from the day's calendar chain into a buffer of up to 500
// items. The global list CalendarRecordSet serves the calendar's views (the calendar's list
// view model, calendar/appointment_list_view.h, watches it and mirrors its rows into the
// calendar result list); short-lived lists read one day for other views. Operations tell the
// observers what changed; pages, rows on screen and the selection are the views' own.
//
// Every change made through a list reloads its day: the buffer is a copy of the chain, never
// edited in place.
#pragma once

#include <cstdint>
#include <vector>

#include "store/engine/record_set.h"
#include "store/sections/appointment_record.h"

constexpr int kDayListCapacity = 500;

class CalendarDayList;

// What a store operation changed in a day list, for the views that show it (a view model
// watches the list; the store itself keeps no rows on screen, no page and no selection).
enum class DayListChange {
  kLoaded,     // the day was (re)loaded: rows may all differ
  kDateSet,    // the list moved to another date (a selection there no longer holds)
  kRowStored,  // an appointment was stored at the row
  kRowEdited,  // an appointment was edited: it now stands at the row
  kRowRemoved  // an appointment was removed; the row names the place after it
};
class DayListObserver {
 public:
  virtual ~DayListObserver() = default;
  // row: the row of the change; -1 for none (kLoaded, kDateSet, or no such row: the day's end).
  virtual void DayListChanged(CalendarDayList& list, DayListChange change, int row) = 0;
};

class CalendarDayList : public RecordSet {
 public:
  CalendarDayList() = default;

  // The chain order of appointments, the stored key first: 0 the same appointment (or two
  // timed ones in the same start slot), 1 the stored one goes after the other, 2 before it.
  // All-day events and holidays come first, ascending by kind and, within a kind, the larger
  // unique id first; then the timed appointments by start slot.
  static int CompareByTime(const void* storedKey, const void* otherKey);
  int Compare(const void* storedKey, const void* otherKey) override;

  // Allocates the item buffer, attaches the list to the open item file, takes the date and
  // loads the day; the result of LoadDay.
  int Init(int year, int month, int day);
  // Clears the selection and loads the day; 1 with the date taken, or -1 for a date that has
  // no day index (the list keeps its date and items).
  int SetDate(int year, int month, int day);
  // Loads the day's chain without taking the date; the day index, or -1.
  int LoadDay(int year, int month, int day);
  // Loads up to 500 appointments from a chain (-1: an empty day); the number loaded.
  int LoadChain(std::int32_t head);
  // Reads the first max appointments of a day with their texts into items, leaving the list's
  // buffer and date alone (for a view that shows only those; the list needs no Init). *more
  // tells whether the day holds another one after them. The number read, or -1 for a date
  // without a day index.
  int ReadDayStart(int year, int month, int day, AppointmentItem* items, int max, bool* more);

  // Stores a new appointment on the list's day with a new unique id. An appointment of the day
  // that starts in the same slot raises the time-clash hook first: unless it answers 201 with
  // new times nothing is written and no id is taken. The item receives the id, the times
  // stored and its record position. 1, 0 when the clash was not resolved, or -1 when the
  // appointment could not be stored.
  int AddItem(AppointmentItem* item, const char* text, std::int32_t textLength);
  // Removes the stored appointment with the item's unique id and releases the id; 1, or -1
  // when the day does not hold it.
  int RemoveItem(const AppointmentItem& item);
  // An edit: the stored appointment old (on the list's day) is replaced by item on the given
  // date, keeping its unique id. When the new one cannot be stored (time clash declined, file
  // error) the old one stays or is put back byte for byte; -1 then. 1 with the list on the new
  // date and the item holding the id, times and record position stored.
  int ReplaceItem(const AppointmentItem& old, AppointmentItem* item, const char* text,
                  std::int32_t textLength, int year, int month, int day);

  // Copies out loaded items. FindItemById takes the unique id from the item: 1, or -1.
  // The others: 1, or 0 when there is no such item.
  int FindItemById(AppointmentItem* item);
  int GetFirstItem(AppointmentItem* item);
  int GetItemAt(AppointmentItem* item, int index);

  // The stored text of an item, or of the record the store read last. Lengths count the NUL;
  // -1 when the record cannot be read. ReadText reads at most count bytes and zero-fills the
  // rest of them; 1 or -1.
  std::int32_t GetTextLength(const AppointmentItem& item);
  int ReadText(const AppointmentItem& item, char* buffer, std::int32_t count);
  int ReadCurrentText(char* buffer, std::int32_t count);

  // Packs an item with the list's date.
  void PackItem(AppointmentRecord* record, const AppointmentItem& item) const;

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  int Count() const { return count_; }

  // The views that watch the list (at most a few; each removes itself before it goes).
  void AddObserver(DayListObserver* observer);
  void RemoveObserver(DayListObserver* observer);
  // Tells the views that the change an operation made stands at the row (a series change).
  void AnnounceRow(int row) { Notify(DayListChange::kRowStored, row); }

 private:
  // The day index of the list's date and the head of its calendar chain.
  bool ReadDaySlot(int* dayIndex, std::int32_t* head) const;
  // Where a walk found that a record goes in: between previous (-1: at the head) and next (-1:
  // at the end); found is false when the walk did not see that far.
  struct InsertPlace {
    bool found = false;
    std::int32_t previous = kNoChain;
    std::int32_t next = kNoChain;
  };
  // Looks for a stored timed appointment of the chain (other than ignoreId) in the record's
  // start slot and lets the hook move the record's times. 1 when the record can go in as it
  // now is, -1 when the clash was declined or stays.
  // A place, when given, receives where the record goes in as it now is.
  int ResolveTimeClash(AppointmentRecord* record, std::int32_t head, int mode,
                       std::int32_t ignoreId, InsertPlace* place);
  // The position of a stored timed appointment in the record's start slot, or -1.
  std::int32_t FindClash(const AppointmentRecord& record, std::int32_t head, std::int32_t ignoreId,
                         InsertPlace* place);
  int RemoveById(int dayIndex, const void* key);
  void ReloadAndAnnounce();
  void Notify(DayListChange change, int row);
  int FirstItemStartingAt(const ClockTime& start);

  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
  int count_ = 0;
  // The rows that may hold something other than an empty item (from 0).
  int filled_ = kDayListCapacity;
  std::vector<DayListObserver*> observers_;
  // While set, Compare finds only the record with the key's unique id (removing by id).
  bool matchIdOnly_ = false;
};

// The calendar's global day list.
CalendarDayList& CalendarRecordSet();
// Sets it up on the open item file for today, or frees its buffer.
int OpenCalendarRecordSet();
void CloseCalendarRecordSet();

// Flushes "organiz.fl" when the SafeFlush setting is on.
int FlushItemFile();
