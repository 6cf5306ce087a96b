// The time-track column's mouse work as arithmetic on the slot table: which part of which box a
// point hits, the rows a span selection covers, and where a dragged box or edge goes.
// Points are in column pixels (scrolled, as drawn); boxes in the table's unscrolled measure.
#pragma once

#include "calendar/time_slot_table.h"

enum SlotPart { kSlotPartNone = 0, kSlotPartTop = 1, kSlotPartBottom = 2, kSlotPartBody = 3 };

struct SlotHit {
  int box = -1;  // index into the table's items, -1 none
  int part = kSlotPartNone;
  bool linkMark = false;  // folded, on a linked box's 12 x 14 mark
};

// The box band's x range: 47 to width - 9, 30 pixels narrower on each side when folded.
int SlotBoxRight(int clientWidth, bool folded);

// The box under a point (the selected box first, widened a pixel above and two below; then the
// last placed to the first) with the part hit: the bottom edge wins over the top in a box too
// short for both; edges are 8 pixels, 3 in a box under 24 pixels high.
SlotHit HitTestSlotItem(const TimeSlotTable& table, int x, int y, int clientWidth, bool folded);

// The visible row under y counted from row 0 of the table; the last row (the working day's end)
// is never hit; -1 for none.
int SlotRowAtPoint(const TimeSlotTable& table, int y, int clientHeight);

// A span selection of rows: the anchor row and the selection rectangle (scrolled).
class SlotRangeSelection {
 public:
  // Starts at the row under y; false (and no selection) when there is none. With extend at
  // 5-minute rows the span grows one row for each further 5 minutes below the default
  // duration, stopping at the working day's end.
  bool Begin(TimeSlotTable& table, int y, int clientWidth, int clientHeight, bool extend,
             int defaultDuration);
  // The span from the anchor to the row under the pointer (never above the anchor, at least one
  // row, at most to the bottom of the last row but one).
  void Track(TimeSlotTable& table, int y, int pressY, int clientWidth, int clientHeight) const;
  // One row of scrolling towards the pointer outside the column; true when it scrolled.
  bool AutoScroll(TimeSlotTable& table, bool below, bool above, int visibleRows) const;
  int anchor() const { return anchor_; }

 private:
  int anchor_ = -1;
};

// A box being dragged by its top edge, bottom edge or body.
class SlotBoxDrag {
 public:
  void Begin(TimeSlotTable& table, int box, int part, int pressY);
  // Follows the pointer (inside the column) within the rows.
  void Track(TimeSlotTable& table, int y) const;
  // Where the moving edge snaps on release: the new top and bottom (unscrolled).
  void Snap(const TimeSlotTable& table, int y, int* top, int* bottom) const;
  // The box back as it was.
  void Restore(TimeSlotTable& table) const;
  int box() const { return box_; }
  int part() const { return part_; }
  const SlotItem& original() const { return original_; }

 private:
  int LastRowTop(const TimeSlotTable& table) const;
  int box_ = -1;
  int part_ = kSlotPartNone;
  int grab_ = 0;      // pointer y at the press - box top (unscrolled)
  int toBottom_ = 0;  // box bottom - pointer y at the press (unscrolled)
  SlotItem original_{};
};

// The times a box spanning top..bottom stands for, in the clock form the day view stores (noon
// as hour 0 PM); false when either edge lies on no row.
bool SlotBoxTimes(const TimeSlotTable& table, int top, int bottom, ClockTime* start,
                  ClockTime* end);
