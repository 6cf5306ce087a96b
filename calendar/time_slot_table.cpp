/*
 * Lays a working day out as time rows and appointment boxes, and answers scrolling, selection and
 * hit-test questions about them. Times are compared as slot numbers, and row heights are kept in
 * quarter pixels. Set the slot length and working hours first: rows and box positions are computed
 * from them and stay as they were until built again. Placing items also drops the mark on the
 * selected box, so mark it afterwards.
 */
#include "calendar/time_slot_table.h"

#include <algorithm>
#include <cstdio>

#include "store/engine/time_slots.h"

namespace {

int RowSlot(const SlotRow& row) {
  return GetTimeSlot(row.hour, row.minute, row.flag);
}

int StartSlot(const CalendarOptions& hours) {
  return GetTimeSlot(hours.startHour, 0, hours.startFlag);
}

int EndSlot(const CalendarOptions& hours) {
  return GetTimeSlot(hours.endHour, 0, hours.endFlag);
}

}  // namespace

int NormalizeSlotLength(int minutes) {
  // The fallback also keeps a zero out of the division in PlaceItems.
  return minutes == 15 || minutes == 30 || minutes == 60 ? minutes : 5;
}

int SlotRowHeightUnit(int slotLength) {
  return slotLength == 5 ? 60 : 120;
}

std::string SlotRowLabel(const SlotRow& row) {
  char text[16];
  if (row.minute != 0) {
    std::snprintf(text, sizeof text, row.minute < 10 ? ":0%d" : ":%d", row.minute);
  } else if (row.hour == 12 && row.flag == kAm) {
    // Noon is stored as hour 12 with kAm, which the plain format would print as "12 am".
    return "12 pm";
  } else {
    std::snprintf(text, sizeof text, row.flag == kAm ? "%d am" : "%d pm", row.hour);
  }
  return text;
}

void TimeSlotTable::SetSlotLength(int minutes) {
  slotLength_ = NormalizeSlotLength(minutes);
  unit_ = SlotRowHeightUnit(slotLength_);
}

void TimeSlotTable::BuildSlotTable() {
  rows_.clear();
  SlotRow current{hours_.startHour, 0, hours_.startFlag};
  const int endSlot = EndSlot(hours_);
  const int steps = slotLength_ == 5 ? 1 : slotLength_ == 15 ? 3 : slotLength_ == 30 ? 6 : 12;
  while (static_cast<int>(rows_.size()) < kMaxSlotRows) {
    const int slot = RowSlot(current);
    // The end slot itself passes, so 8 am to 5 pm at 30 minutes gives 19 rows.
    if (slot < 0 || slot > endSlot) break;
    rows_.push_back(current);
    bool pastTheDay = false;
    for (int i = 0; i < steps && !pastTheDay; ++i) {
      // Each call moves 5 minutes on, so a 30-minute row takes six; -1 stops the table before a
      // time beyond the day becomes a row.
      pastTheDay = NextTimeSlot(&current.hour, &current.minute, &current.flag) == -1;
    }
    if (pastTheDay) break;
  }
}

void TimeSlotTable::PlaceItems(const std::vector<AppointmentItem>& dayItems) {
  const int workStart = StartSlot(hours_);
  // Quarter pixels per 5 minutes.
  const int scale = unit_ / slotLength_ * 5;
  items_.clear();
  for (const AppointmentItem& loaded : dayItems) {
    if (static_cast<int>(items_.size()) >= kMaxSlotItems) break;
    if (loaded.recordPosition == -1 || loaded.allDayKind != 0) continue;
    SlotItem placed{};
    placed.item = loaded;
    const int start = GetTimeSlot(loaded.start.hour, loaded.start.minute, loaded.start.flag);
    int end = GetTimeSlot(loaded.end.hour, loaded.end.minute, loaded.end.flag);
    if (end <= start) {
      // Shown five minutes long.
      placed.item.end = placed.item.start;
      end = NextTimeSlot(&placed.item.end.hour, &placed.item.end.minute, &placed.item.end.flag);
    }
    // At 30 minutes the scale is 120 / 30 * 5 = 20, so 9:00 in a day from 8:00 lies 12 * 20 / 4 =
    // 60 pixels down, the top of row 2. A start before the working day gives a negative top.
    placed.top = static_cast<int>(static_cast<double>(start - workStart) * scale / 4);
    placed.bottom = static_cast<int>(static_cast<double>(end - workStart) * scale / 4);
    placed.visible = 1;
    items_.push_back(placed);
  }
  hasSelection_ = false;
}

int TimeSlotTable::FindSlotRow(int hour, int minute, int flag) const {
  const int wanted = GetTimeSlot(hour, minute, flag);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // With 30-minute rows 9:10 finds the 9:30 row, and a time before the working day finds row 0.
    if (RowSlot(rows_[i]) >= wanted) return static_cast<int>(i);
  }
  return -1;
}

bool TimeSlotTable::SlotTimeAtY(int y, SlotRow* time, int* bandTop) const {
  const int height = rowHeight();
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const int top = static_cast<int>(row) * height;
    const int bottom = top + height;
    if (y < top || y >= bottom) continue;
    if ((y - top) * 2 <= height) {
      if (time) *time = rows_[row];
      if (bandTop) *bandTop = top;
      return true;
    }
    // This lands one pixel inside the next row, whose upper half accepts it: with 30-pixel rows y
    // = 15 is row 0, while y = 16 becomes 31 and gives row 1. The last row has no successor, so
    // its lower half gives false.
    y = bottom + 1;  // the lower half belongs to the next row
  }
  return false;
}

bool TimeSlotTable::SelectItem(std::int32_t uniqueId, int visibleRows, bool driving) {
  hasSelection_ = false;
  SlotItem* marked = nullptr;
  for (SlotItem& placed : items_) {
    placed.selected = 0;
    if (!marked && uniqueId != -1 && placed.item.uniqueId == uniqueId) marked = &placed;
  }
  if (!marked) return false;
  marked->selected = 1;
  if (driving) return true;
  const ClockTime& start = marked->item.start;
  const ClockTime& end = marked->item.end;
  const int a = FindSlotRow(start.hour, start.minute, start.flag);
  const int b = FindSlotRow(end.hour, end.minute, end.flag);
  if (a == -1 || b == -1) return true;
  const int count = static_cast<int>(rows_.size());
  // Two rows stay visible above the box. With 19 rows and 10 visible, a box starting in row 14
  // gives 12, which is then held to 19 - 10 + 1 = 10.
  int first = a - 2;
  if (b < visibleRows) first = 0;
  if (first >= count - visibleRows) first = count - visibleRows + 1;
  firstRow_ = std::max(first, 0);
  return true;
}

std::int32_t TimeSlotTable::SelectedItemId() const {
  for (const SlotItem& placed : items_) {
    if (placed.selected == 1) return placed.item.uniqueId;
  }
  return -1;
}

int TimeSlotTable::ScrollRangeEnd(int visibleRows) const {
  return std::max(0, static_cast<int>(rows_.size()) + kSlotScrollPage - visibleRows);
}

void TimeSlotTable::WheelScroll(bool up, int visibleRows) {
  if (up) {
    firstRow_ = std::max(0, firstRow_ - 3);
  } else {
    const int last = static_cast<int>(rows_.size()) - visibleRows + 1;
    // The max with 0 must come last, since 19 rows with 25 visible make the limit -5.
    firstRow_ = std::max(0, std::min(firstRow_ + 3, last));
  }
}

void TimeSlotTable::SetSelection(const SlotRect* rect) {
  // Clearing leaves the old rectangle in selection_, so check this flag before reading it.
  hasSelection_ = rect != nullptr;
  if (rect) selection_ = *rect;
}

bool TimeSlotTable::selection(SlotRect* rect) const {
  if (hasSelection_ && rect) *rect = selection_;
  return hasSelection_;
}

bool TimeSlotTable::SelectedSpanTimes(SlotRow* start, SlotRow* end) const {
  if (!hasSelection_) return false;
  const SlotRow workStart{hours_.startHour, 0, hours_.startFlag};
  const SlotRow workEnd{hours_.endHour, 0, hours_.endFlag};
  // The selection is in scrolled pixels: with 30-pixel rows and first row 4, a top of 40 becomes
  // 160, in row 5.
  const int offset = rowHeightUnit() / 4 * firstRow_;
  if (!SlotTimeAtY(selection_.top + offset, start)) *start = workStart;
  // A failed lookup writes nothing, so the day's end stands in, as for a bottom in the last row's
  // lower half.
  if (!SlotTimeAtY(selection_.bottom + offset, end)) *end = workEnd;
  if (RowSlot(*start) < RowSlot(workStart)) *start = workStart;
  if (RowSlot(*end) > RowSlot(workEnd)) *end = workEnd;
  return true;
}

int TimeSlotTable::BoxAt(int x, int y, int clientWidth, bool folded) const {
  const int inset = folded ? 30 : 0;
  if (x < 47 + inset || x > clientWidth - 9 - inset) return -1;
  const int unscrolled = y + scrollOffset();
  const int count = static_cast<int>(items_.size());
  for (int i = 0; i < count; ++i) {
    const SlotItem& box = items_[static_cast<std::size_t>(i)];
    // Tried first so that a box placed later cannot hide the selected one; a selected box at 60 to
    // 120 answers from 59 to 121.
    if (box.selected == 1 && box.visible == 1 && unscrolled >= box.top - 1 &&
        unscrolled < box.bottom + 2)
      return i;
  }
  for (int i = count - 1; i >= 0; --i) {
    const SlotItem& box = items_[static_cast<std::size_t>(i)];
    if (box.visible == 1 && unscrolled >= box.top && unscrolled < box.bottom + 1) return i;
  }
  return -1;
}

std::vector<SlotOverlap> TimeSlotTable::Overlaps() const {
  std::vector<SlotOverlap> overlaps;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Starting at i + 1 takes each pair once: boxes at 60 to 120 and 90 to 150 give one span, 90
    // to 120.
    for (std::size_t j = i + 1; j < items_.size(); ++j) {
      const int top = std::max(items_[i].top, items_[j].top);
      const int bottom = std::min(items_[i].bottom, items_[j].bottom);
      if (top < bottom) overlaps.push_back({top, bottom});
    }
  }
  return overlaps;
}
