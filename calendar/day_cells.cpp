/*
 * Keeps a fixed array of day cells with copies of each day's first appointments, and answers
 * layout, hit-test and selection questions from those copies. Cells are loaded first, and
 * SetCellCount then opens them to the searches, which look only below that count. LayoutCellItems
 * must follow a load and a change of a cell's rectangle, because item hits and the overflow test
 * read the line rectangles it writes. Selection lives in flags on cells and slots rather than in
 * an index, so it is found by scanning and cleared before a new one is set.
 */
#include "calendar/day_cells.h"

#include <algorithm>

#include "store/engine/item_file.h"
#include "store/sections/appointment_day_list.h"

int DayCellSet::LoadDayCell(int index, int year, int month, int day) {
  if (index < 0 || index >= params_.maxCells) return 0;
  int dayIndex = GetDayIndex(year, month, day);
  if (dayIndex < 0) return 0;
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, dayIndex) != 1) return 0;
  // The refusals above leave the former cell as it was; from here its day is replaced. The cell's
  // own rectangle is kept, and the line rectangles stay those of the former day until
  // LayoutCellItems runs.
  DayCell& cell = cells_[index];
  cell.day = day;
  cell.month = month;
  cell.year = year;
  cell.selected = 0;
  cell.count = 0;
  cell.more = 0;
  if (entry.calendarHead == -1) return 1;
  // Only what the cell shows is read: its first slots and whether the day goes on after them.
  CalendarDayList list;
  AppointmentItem items[kCellSlotCount];
  bool more = false;
  int read = list.ReadDayStart(year, month, day, items, kCellSlotCount, &more);
  if (read < 0) return 0;
  for (int i = 0; i < read; ++i) {
    cell.slots[i].selected = 0;
    cell.slots[i].item = items[i];
  }
  cell.count = read;
  cell.more = more ? 1 : 0;
  return 1;
}

void DayCellSet::SetCellCount(int count) {
  cellCount_ = std::clamp(count, 0, params_.maxCells);
}

void DayCellSet::SetFont(int fontSize, bool smallFonts) {
  fontSize_ = (fontSize == 1 || fontSize == 2) ? fontSize : 3;
  smallFonts_ = smallFonts;
}

int DayCellSet::LinePitch() const {
  return textHeight_ + (smallFonts_ ? params_.pitchSmallFont : params_.pitchOtherFont);
}

int DayCellSet::LinkSpace(const AppointmentItem& item) const {
  return params_.linkSpace + (IsAllDay(item.allDayKind) ? 2 : 0);
}

void DayCellSet::LayoutCellItems(int index, int textHeight) {
  textHeight_ = textHeight;
  DayCell& cell = cells_[index];
  int pitch = LinePitch();
  int top = cell.rect.top + DayStripHeight();
  for (int i = 0; i < cell.count; ++i, top += pitch) {
    ItemSlot& slot = cell.slots[i];
    // A line fits when its text does, even if the spacing below it does not. With text 12 high, a
    // pitch of 14 and a strip of 12, a cell from 0 to 50 takes lines at 12 and 26; a third at 40
    // would end at 52 and is left out.
    if (top + textHeight > cell.rect.bottom) {
      slot.rect = kNoLine;
    } else {
      slot.rect = {cell.rect.left, top, cell.rect.right, top + pitch};
    }
  }
}

bool DayCellSet::ShowsOverflow(int index) const {
  const DayCell& cell = cells_[index];
  if (cell.count == 0) return false;
  // Line tops only grow down the cell, so if any line was left out the last one was too, and its
  // rectangle alone tells.
  return cell.more || cell.slots[cell.count - 1].rect.left == -1;
}

int DayCellSet::HitTestCell(int x, int y) const {
  for (int i = 0; i < cellCount_; ++i)
    if (cells_[i].rect.Contains(x, y)) return i;
  return -1;
}

int DayCellSet::HitTestDayStrip(int x, int y) const {
  for (int i = 0; i < cellCount_; ++i) {
    ViewRect strip = cells_[i].rect;
    strip.bottom = std::min(strip.bottom, strip.top + DayStripHeight());
    if (strip.Contains(x, y)) return i;
  }
  return -1;
}

std::int32_t DayCellSet::HitTestItem(int x, int y, ItemSlot* slot, int* cell) const {
  for (int c = 0; c < cellCount_; ++c) {
    for (int i = 0; i < cells_[c].count; ++i) {
      const ItemSlot& candidate = cells_[c].slots[i];
      if (candidate.rect.left == -1 || !candidate.rect.Contains(x, y)) continue;
      if (slot) *slot = candidate;
      if (cell) *cell = c;
      return candidate.item.uniqueId;
    }
  }
  return -1;
}

bool DayCellSet::HitLinkMarker(const ItemSlot& slot, int x, int y) {
  if (slot.item.linkField == -1) return false;
  const ViewRect& r = slot.rect;
  return x >= r.right - 10 && x < r.right && y >= r.top && y < r.bottom;
}

void DayCellSet::ClearItemSelection() {
  for (int c = 0; c < cellCount_; ++c)
    for (int i = 0; i < cells_[c].count; ++i) cells_[c].slots[i].selected = 0;
}

void DayCellSet::ClearCellSelection() {
  for (int c = 0; c < cellCount_; ++c) cells_[c].selected = 0;
}

int DayCellSet::FindCell(const DateRecord& date) const {
  for (int c = 0; c < cellCount_; ++c)
    if (cells_[c].IsDate(date)) return c;
  return -1;
}

int DayCellSet::SelectCell(const DateRecord& date) {
  ClearCellSelection();
  int c = FindCell(date);
  if (c < 0) return 0;
  cells_[c].selected = 1;
  return 1;
}

// Adds flags without clearing others, so both callers clear cells and items first to keep a single
// selection.
bool DayCellSet::FlagItem(int c, std::int32_t uniqueId) {
  for (int i = 0; i < cells_[c].count; ++i) {
    if (cells_[c].slots[i].item.uniqueId != uniqueId) continue;
    cells_[c].slots[i].selected = 1;
    cells_[c].selected = 1;
    return true;
  }
  return false;
}

int DayCellSet::SelectItemInCell(std::int32_t uniqueId, const DateRecord& date) {
  ClearCellSelection();
  ClearItemSelection();
  int c = FindCell(date);
  return c >= 0 && FlagItem(c, uniqueId) ? c : -1;
}

int DayCellSet::SelectItemById(std::int32_t uniqueId) {
  ClearCellSelection();
  ClearItemSelection();
  for (int c = 0; c < cellCount_; ++c)
    if (FlagItem(c, uniqueId)) return c;
  return -1;
}

int DayCellSet::GetSelectedSlot(ItemSlot* slot) const {
  for (int c = 0; c < cellCount_; ++c) {
    for (int i = 0; i < cells_[c].count; ++i) {
      if (!cells_[c].slots[i].selected) continue;
      if (slot) *slot = cells_[c].slots[i];
      return 1;
    }
  }
  return 0;
}

int DayCellSet::FindSelectedCell(ViewRect* rect) const {
  for (int c = 0; c < cellCount_; ++c) {
    if (cells_[c].selected != 1) continue;
    if (rect) *rect = cells_[c].rect;
    return c;
  }
  return -1;
}

// False tells the caller to go on to the neighbouring cell. Stepping off either end has already
// cleared the item: with three items and slot 2 selected, a forward step computes 3 and returns
// with nothing selected. When no item is selected in any cell, the step enters at the first slot,
// or at the last when going back.
bool DayCellSet::StepInsideCell(int c, bool forward) {
  DayCell& cell = cells_[c];
  if (cell.count == 0) return false;
  if (!GetSelectedSlot(nullptr)) {
    cell.slots[forward ? 0 : cell.count - 1].selected = 1;
    return true;
  }
  for (int i = 0; i < cell.count; ++i) {
    if (!cell.slots[i].selected) continue;
    cell.slots[i].selected = 0;
    int next = forward ? i + 1 : i - 1;
    if (next < 0 || next >= cell.count) return false;
    cell.slots[next].selected = 1;
    return true;
  }
  return false;  // the selected item lies in another cell
}

CellStep DayCellSet::SelectNextItem() {
  // With no cell selected the search gives -1, which counts as cell 0.
  int from = std::max(FindSelectedCell(), 0);
  int c = from;
  if (!StepInsideCell(c, true) && c + 1 < cellCount_) {
    // The selected item may lie in a cell other than the selected one, and StepInsideCell leaves
    // that flag standing.
    ClearItemSelection();
    ++c;
  }
  ClearCellSelection();
  if (cellCount_ > 0) cells_[c].selected = 1;
  return {from, c, GetSelectedSlot(nullptr) == 1};
}

// Entering an earlier cell selects only the cell; the next Shift+Tab then finds no selected item
// and takes the cell's last slot.
CellStep DayCellSet::SelectPreviousItem() {
  int from = std::max(FindSelectedCell(), 0);
  int c = from;
  if (!StepInsideCell(c, false) && c > 0) {
    ClearItemSelection();
    --c;
  }
  ClearCellSelection();
  if (cellCount_ > 0) cells_[c].selected = 1;
  return {from, c, GetSelectedSlot(nullptr) == 1};
}
