// The calendar's time-slot panel as data: the rows of the working day at a slot length, the
// day's timed appointments placed as boxes against them, the scroll position and the span of
// rows the user selected. The panel window, its column and both renderers read and change it;
// all geometry is in pixels from the top of the first row (not scrolled) unless said.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/engine/calendar_options.h"
#include "store/sections/appointment_record.h"

constexpr int kMaxSlotRows = 500;
constexpr int kMaxSlotItems = 500;
constexpr int kSlotScrollPage = 10;

// A row's time in the list form of time_slots.h (hour 12 with flag 1 is noon).
struct SlotRow {
  std::int8_t hour;
  std::int8_t minute;
  std::int8_t flag;
};

// A placed appointment: its box spans top..bottom.
struct SlotItem {
  AppointmentItem item;
  std::int32_t selected;  // 1 = the selected box
  std::int32_t top;
  std::int32_t bottom;
  std::int32_t visible;  // 1 = drawn
};

struct SlotRect {
  int left, top, right, bottom;
};

// The slot lengths the panel understands: 5, 15, 30 and 60 minutes. Any other stored value,
// 0 included, is read as 5.
int NormalizeSlotLength(int minutes);
// Quarter pixels per row: 60 at 5-minute rows, 120 otherwise.
int SlotRowHeightUnit(int slotLength);

// The label of a row: "12 pm" for noon, "%d am"/"%d pm" on the hour, ":05"/":30" otherwise.
std::string SlotRowLabel(const SlotRow& row);

// Two boxes' common span (tops and bottoms as placed); empty when they only touch.
struct SlotOverlap {
  int top, bottom;
};

class TimeSlotTable {
 public:
  // The slot length (normalised) and the row height unit that goes with it.
  void SetSlotLength(int minutes);
  int slotLength() const { return slotLength_; }
  int rowHeightUnit() const { return unit_; }
  int rowHeight() const { return unit_ / 4; }

  // The working day (its minutes are always 0).
  void SetWorkingHours(const CalendarOptions& hours) { hours_ = hours; }
  const CalendarOptions& workingHours() const { return hours_; }

  // The rows from the working day's start to its end, the end itself included, at most 500.
  void BuildSlotTable();
  const std::vector<SlotRow>& rows() const { return rows_; }

  // Places the timed appointments of a day (items without a record position, all-day items
  // and holidays are left out; an end not after the start is taken as start + 5 minutes).
  // Clears the slot selection.
  void PlaceItems(const std::vector<AppointmentItem>& dayItems);
  const std::vector<SlotItem>& items() const { return items_; }
  std::vector<SlotItem>& items() { return items_; }

  // The first row whose time is not earlier than the given one; -1 when none.
  int FindSlotRow(int hour, int minute, int flag) const;
  // The time at y (from the top of the first row): a point in a row's lower half gives the
  // next row, its exact middle the row itself. False when no row holds y.
  bool SlotTimeAtY(int y, SlotRow* time, int* bandTop = nullptr) const;

  // Marks the box of the appointment with that unique id as selected (-1: none) and clears the
  // slot selection. Unless the panel drives the day view, a newly marked box is scrolled into
  // view for the number of visible rows. True when a box was marked.
  bool SelectItem(std::int32_t uniqueId, int visibleRows, bool driving);
  // The unique id of the selected box, or -1.
  std::int32_t SelectedItemId() const;

  int firstRow() const { return firstRow_; }
  void SetFirstRow(int row) { firstRow_ = row; }
  int scrollOffset() const { return rowHeight() * firstRow_; }
  // The last first row the scroll bar offers for the rows visible: rows + page - visible.
  int ScrollRangeEnd(int visibleRows) const;
  // The wheel's step: three rows up (not above row 0) or down (not beyond rows - visible + 1).
  void WheelScroll(bool up, int visibleRows);

  // The span of rows the user selected (column pixels, scrolled); absent when none.
  void SetSelection(const SlotRect* rect);
  bool selection(SlotRect* rect) const;

  // The times of the selected span, kept inside the working day; false without a selection.
  bool SelectedSpanTimes(SlotRow* start, SlotRow* end) const;

  // The box under a point of a column clientWidth wide (y scrolled as drawn): the selected box
  // first, one pixel taller above and two below, then the boxes from the last placed to the
  // first; -1 for none. Boxes span x 47 to clientWidth - 9, 30 pixels narrower on each side
  // when folded.
  int BoxAt(int x, int y, int clientWidth, bool folded) const;

  // The common spans of every pair of placed boxes that overlap.
  std::vector<SlotOverlap> Overlaps() const;

 private:
  int slotLength_ = 5;
  int unit_ = 60;
  CalendarOptions hours_ = kDefaultCalendarOptions;
  std::vector<SlotRow> rows_;
  std::vector<SlotItem> items_;
  int firstRow_ = 0;
  bool hasSelection_ = false;
  SlotRect selection_{};
};
