// The appointments of one day, loaded from the day's calendar chain into a buffer of up to 500
// items, with the page and selection state of the calendar's day view. The global list
// CalendarRecordSet serves the calendar views in result-list mode (its rows mirrored into the
// calendar result list); short-lived lists read one day for other views.
//
// Every change made through a list reloads its day: the buffer is a copy of the chain, never
// edited in place.
#pragma once

#include <cstdint>

#include "store/engine/record_set.h"
#include "store/sections/appointment_record.h"
#include "store/sections/row_rect.h"

constexpr int kDayListCapacity = 500;

// How the day view draws one row: 1 a normal row, 2 the selected row (or removing the
// selection mark), 0 the row that stands for an empty day (its item's record position is -10).
constexpr int kRowEmptyDay = 0;
constexpr int kRowNormal = 1;
constexpr int kRowSelected = 2;
using AppointmentRowPainter = void (*)(void* context, const RowRect& rect,
                                       const AppointmentItem& item, int flag);
// What a point of the day view hits.
constexpr int kHitNothing = -1;
constexpr int kHitRow = 2;
constexpr int kHitLinkSymbol = 3;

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

  // Stores a new appointment on the list's day with a new unique id. An appointment of the day
  // that starts in the same slot raises the time-clash hook first: unless it answers 201 with
  // new times nothing is written and no id is taken. The item receives the id, the times
  // stored and its record position. 1, or -1.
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
  int GetSelectedItem(AppointmentItem* item);
  int GetItemAt(AppointmentItem* item, int index);

  // Moves the list to the date and selects the appointment with that id, scrolling it into
  // view; 1, or 0 when the date is bad or the day does not hold the id.
  int SelectItem(int day, int month, int year, std::int32_t uniqueId);
  void ClearSelection() { selected_ = -1; }

  // The stored text of an item, or of the record the store read last. Lengths count the NUL;
  // -1 when the record cannot be read. ReadText reads at most count bytes and zero-fills the
  // rest of them; 1 or -1.
  std::int32_t GetTextLength(const AppointmentItem& item);
  int ReadText(const AppointmentItem& item, char* buffer, std::int32_t count);
  std::int32_t GetCurrentTextLength();
  int ReadCurrentText(char* buffer, std::int32_t count);

  // Packs an item with the list's date.
  void PackItem(AppointmentRecord* record, const AppointmentItem& item) const;

  // The day view (result-list mode only; see appointment_result_list.h). The rows that fit
  // between top and bottom (at least 1), scrolled to the top; the window does not call this
  // while it is minimised.
  int SetViewHeight(int top, int bottom);
  // Draws the visible rows through the painters; 4.
  int DrawItems(void* context, int left, int top, int right, AppointmentRowPainter row,
                AppointmentRowPainter selection);
  // What the point hits (kHitNothing, kHitRow, kHitLinkSymbol); a hit row is selected unless
  // noSelect is set, and its item and rectangle are copied out.
  int DrawItemRows(void* context, AppointmentItem* item, int left, int top, int right, int x, int y,
                   RowRect* rect, AppointmentRowPainter selection, bool noSelect);
  // Removes the selection mark of the selected row through the painter and clears the
  // selection.
  void DrawSelectedItem(void* context, AppointmentRowPainter selection);

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  int Count() const { return count_; }
  int SelectedIndex() const { return selected_; }
  void SetSelectedIndex(int index) { selected_ = index; }
  int FirstVisibleRow() const { return firstVisible_; }
  int EndRow() const { return endRow_; }
  int RowsPerPage() const { return rowsPerPage_; }
  const RowRect& SelectionRect() const { return selectionRect_; }
  void SetSelectionRect(const RowRect& rect) { selectionRect_ = rect; }
  bool ResultListMode() const { return resultListMode_; }
  void SetResultListMode(bool on) { resultListMode_ = on; }
  // Sets the first visible row (and in result-list mode the result list's top) and the end row.
  void SetFirstVisibleRow(int row);

 private:
  // The day index of the list's date and the head of its calendar chain.
  bool ReadDaySlot(int* dayIndex, std::int32_t* head) const;
  // Looks for a stored timed appointment of the chain (other than ignoreId) in the record's
  // start slot and lets the hook move the record's times. 1 when the record can go in as it
  // now is, -1 when the clash was declined or stays.
  int ResolveTimeClash(AppointmentRecord* record, std::int32_t head, int mode,
                       std::int32_t ignoreId);
  // The position of a stored timed appointment in the record's start slot, or -1.
  std::int32_t FindClash(const AppointmentRecord& record, std::int32_t head, std::int32_t ignoreId);
  int RemoveById(int dayIndex, const void* key);
  void ReloadAndAnnounce();
  // Shows the page that holds the row (the last page for -1).
  void ShowPageOf(int index);
  int FirstItemStartingAt(const ClockTime& start);

  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
  RowRect selectionRect_ = kNoRect;
  int firstVisible_ = 0;
  int endRow_ = 0;
  int rowsPerPage_ = 1;
  int count_ = 0;
  int selected_ = -1;
  bool resultListMode_ = false;
  // While set, Compare finds only the record with the key's unique id (removing by id).
  bool matchIdOnly_ = false;
};

// The calendar's global day list.
CalendarDayList& CalendarRecordSet();
// Sets it up on the open item file for today with result-list mode on, or frees its buffer.
int OpenCalendarRecordSet();
void CloseCalendarRecordSet();

// Flushes "organiz.fl" when the SafeFlush setting is on.
int FlushItemFile();
