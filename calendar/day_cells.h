// The day cells of the calendar's week and month views: each shown day as a rectangle listing
// copies of the day's appointments as one-line entries. The set loads the cells from the
// calendar store, stacks the item lines, answers hit tests and keeps the selection of one day
// and one item with its Tab and Shift+Tab steps; the ui/ layer paints what it computed.
#pragma once

#include <cstdint>

#include "calendar/day_view_layout.h"
#include "store/engine/dates.h"
#include "store/sections/appointment_record.h"

constexpr int kCellSlotCount = 30;  // item lines a cell holds at most
constexpr int kMonthCellCount = 32;
constexpr int kWeekCellCount = 7;

// What the two views do differently with the same cells.
struct CellViewParams {
  int maxCells;
  int dayStripExtra;   // the day strip is the text height plus this
  int pitchSmallFont;  // line pitch: text height plus this with "Small Fonts"
  int pitchOtherFont;  // ... plus this with the other item fonts
  int linkSpace;       // kept free at a line's right end for the link marker
  int linkOffset[3];   // the marker's vertical offset for font sizes 1, 2, 3
};
constexpr CellViewParams kMonthCellParams = {kMonthCellCount, 0, 2, 3, 9, {2, 3, 4}};
constexpr CellViewParams kWeekCellParams = {kWeekCellCount, 5, 3, 5, 10, {2, 4, 6}};

// A line rectangle that does not fit in its cell.
constexpr ViewRect kNoLine = {-1, -1, -1, -1};

struct ItemSlot {
  std::int32_t selected;
  ViewRect rect;
  AppointmentItem item;
};

struct DayCell {
  std::int32_t day;
  std::int32_t month;
  std::int32_t year;
  std::int32_t selected;
  ViewRect rect;
  std::int32_t count;  // slots in use
  std::int32_t more;   // 1 when the day holds more items than the slots
  ItemSlot slots[kCellSlotCount];

  bool IsDate(const DateRecord& date) const {
    return day == date.day && month == date.month && year == date.year;
  }
  DateRecord Date() const { return {day, month, year}; }
};

// One Tab or Shift+Tab step: the cell it started from and the one it ended in.
struct CellStep {
  int fromCell;
  int toCell;
  bool itemSelected;  // an item is selected after the step
};

class DayCellSet {
 public:
  explicit DayCellSet(const CellViewParams& params) : params_(params) {}

  const CellViewParams& params() const { return params_; }

  // Fills cell index with the day's first 30 items: 1, or 0 for a date outside 1994..2035 or
  // an impossible date (the cell is left as it was) or a day that cannot be read (empty).
  int LoadDayCell(int index, int year, int month, int day);
  // The number of loaded cells (after LoadDayCell of cells 0 .. count - 1).
  void SetCellCount(int count);
  int CellCount() const { return cellCount_; }
  DayCell& Cell(int index) { return cells_[index]; }
  const DayCell& Cell(int index) const { return cells_[index]; }

  // The item font's choice (1, 2 or 3; other values count as 3) and whether it is "Small Fonts".
  void SetFont(int fontSize, bool smallFonts);
  int FontSize() const { return fontSize_; }
  int TextHeight() const { return textHeight_; }
  int DayStripHeight() const { return textHeight_ + params_.dayStripExtra; }
  int LinePitch() const;
  int LinkMarkerOffset() const { return params_.linkOffset[fontSize_ - 1]; }
  // The space kept free for the link marker on the line of that item.
  int LinkSpace(const AppointmentItem& item) const;

  // Stacks the item lines of the cell with the item font's text height; the lines that do not
  // fit get kNoLine.
  void LayoutCellItems(int index, int textHeight);
  // The cell shows the overflow marker: its day holds more items than it shows.
  bool ShowsOverflow(int index) const;

  int HitTestCell(int x, int y) const;
  int HitTestDayStrip(int x, int y) const;
  // The unique id of the item whose line holds the point, or -1; the slot is copied when given.
  std::int32_t HitTestItem(int x, int y, ItemSlot* slot = nullptr, int* cell = nullptr) const;
  // On the link marker of a linked item's line.
  static bool HitLinkMarker(const ItemSlot& slot, int x, int y);

  void ClearItemSelection();
  void ClearCellSelection();
  // Flags the cell of the date: 1 when it is shown, else 0 (and no cell is flagged).
  int SelectCell(const DateRecord& date);
  // Flags the item with the id (in the cell of the date, or in any cell) and its cell: the
  // cell's index, or -1 with nothing flagged.
  int SelectItemInCell(std::int32_t uniqueId, const DateRecord& date);
  int SelectItemById(std::int32_t uniqueId);
  int GetSelectedSlot(ItemSlot* slot) const;
  int FindSelectedCell(ViewRect* rect = nullptr) const;
  int FindCell(const DateRecord& date) const;

  // Tab and Shift+Tab: the next (previous) item of the selected cell, else the next (previous)
  // cell with nothing selected in it; the last (first) cell keeps the selection there.
  CellStep SelectNextItem();
  CellStep SelectPreviousItem();

 private:
  bool StepInsideCell(int cell, bool forward);
  // Flags the item with the id in cell c and the cell; false when the cell lacks it.
  bool FlagItem(int c, std::int32_t uniqueId);

  CellViewParams params_;
  DayCell cells_[kMonthCellCount] = {};
  int cellCount_ = 0;
  int fontSize_ = 2;
  bool smallFonts_ = false;
  int textHeight_ = 0;
};
