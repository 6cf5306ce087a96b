/*
 * Turns mouse points in the time column into box hits, row selections and box moves. Points are
 * relative to the scrolled column and boxes are stored unscrolled, so the scroll offset is added
 * or taken away wherever the two meet. A drag runs from Begin, which records the grip, through
 * Track, which moves the table's own item, to Snap for the final edges or Restore to undo.
 * SlotBoxTimes can then turn a pair of edges into clock times. A row selection likewise needs
 * Begin first, because Track extends from its anchor.
 */
#include "calendar/time_track_mouse.h"

#include <algorithm>

#include "store/engine/time_slots.h"

namespace {

constexpr int kEdge = 8;
constexpr int kShortEdge = 3;
constexpr int kLinkMarkWidth = 12;
constexpr int kLinkMarkHeight = 14;

bool Inside(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

}  // namespace

int SlotBoxRight(int clientWidth, bool folded) {
  return clientWidth - 9 - (folded ? 30 : 0);
}

SlotHit HitTestSlotItem(const TimeSlotTable& table, int x, int y, int clientWidth, bool folded) {
  const int right = SlotBoxRight(clientWidth, folded);
  SlotHit hit;
  hit.box = table.BoxAt(x, y, clientWidth, folded);
  if (hit.box < 0) return hit;
  const SlotItem& box = table.items()[static_cast<std::size_t>(hit.box)];
  // The rectangle the point was found in: the selected box's is a pixel taller above and two
  // below, any other one pixel below.
  const bool selected = box.selected == 1;
  const int top = box.top - table.scrollOffset() - (selected ? 1 : 0);
  const int bottom = box.bottom - table.scrollOffset() + (selected ? 2 : 1);
  const int edge = box.bottom - box.top < 3 * kEdge ? kShortEdge : kEdge;
  // The bottom limit is exclusive, so its last pixel row is at distance 1; <= therefore covers as
  // many rows here as < does at the top.
  if (bottom - y <= edge) {
    hit.part = kSlotPartBottom;
  } else if (y - top < edge) {
    hit.part = kSlotPartTop;
  } else {
    hit.part = kSlotPartBody;
  }
  // The mark is reported besides the part, so one hit can carry both. Inside leaves out its right
  // limit, and right + 1 keeps the column at x == right in the mark.
  hit.linkMark = folded && box.item.linkField != -1 &&
                 Inside(x, y, right - kLinkMarkWidth, top, right + 1, top + kLinkMarkHeight);
  return hit;
}

int SlotRowAtPoint(const TimeSlotTable& table, int y, int clientHeight) {
  const int height = table.rowHeight();
  const int count = static_cast<int>(table.rows().size());
  // A row cut off by the client area's bottom still counts, because only its top has to lie above
  // clientHeight.
  for (int row = table.firstRow(), k = 0; row < count && k * height < clientHeight; ++row, ++k) {
    if (y >= k * height && y < (k + 1) * height) return row == count - 1 ? -1 : row;
  }
  return -1;
}

bool SlotRangeSelection::Begin(TimeSlotTable& table, int y, int clientWidth, int clientHeight,
                               bool extend, int defaultDuration) {
  const int row = SlotRowAtPoint(table, y, clientHeight);
  anchor_ = row;
  if (row < 0) {
    table.SetSelection(nullptr);
    return false;
  }
  const int height = table.rowHeight();
  SlotRect span{0, (row - table.firstRow()) * height, clientWidth - 1,
                (row - table.firstRow() + 1) * height};
  if (extend && table.slotLength() == 5) {
    // A copy, because NextTimeSlot is given pointers to the fields and the table's row must stay
    // as it is.
    SlotRow time = table.rows()[static_cast<std::size_t>(row)];
    const CalendarOptions& hours = table.workingHours();
    const int endSlot = GetTimeSlot(hours.endHour, 0, hours.endFlag);
    // The pressed row already stands for the first 5 minutes, so a default of 30 adds five rows
    // and makes six in all.
    for (int minutes = 5; minutes < defaultDuration; minutes += 5) {
      const int slot = NextTimeSlot(&time.hour, &time.minute, &time.flag);
      if (slot < 0 || slot >= endSlot) break;
      span.bottom += height;
    }
  }
  table.SetSelection(&span);
  return true;
}

void SlotRangeSelection::Track(TimeSlotTable& table, int y, int pressY, int clientWidth,
                               int clientHeight) const {
  if (anchor_ < 0) return;
  const int height = table.rowHeight();
  const int first = table.firstRow();
  // Worked out anew from the anchor's row number, so the selection stays on its rows after
  // scrolling; it is negative once the anchor has scrolled off above.
  const int anchorTop = (anchor_ - first) * height;
  const int row = SlotRowAtPoint(table, y, clientHeight);
  int bottom;
  if (row >= 0) {
    bottom = (row - first + 1) * height;
  } else {
    // No row is hit over the last row either, so a pointer there takes the client height and is
    // cut back by the limit below. A pointer above the press, or a y outside 0..30000, shrinks the
    // span to the anchor row.
    bottom = y < pressY || y < 0 || y > 30000 ? anchorTop + height : clientHeight;
  }
  const int lastButOneBottom = (static_cast<int>(table.rows().size()) - 1 - first) * height;
  // Begin never anchors on the last row, so with an unchanged table the upper limit leaves room
  // for at least the anchor row.
  bottom = std::min(std::max(bottom, anchorTop + height), lastButOneBottom);
  const SlotRect span{0, anchorTop, clientWidth - 1, bottom};
  table.SetSelection(&span);
}

bool SlotRangeSelection::AutoScroll(TimeSlotTable& table, bool below, bool above,
                                    int visibleRows) const {
  const int before = table.firstRow();
  const int count = static_cast<int>(table.rows().size());
  // With 20 rows and 8 visible the first row goes no further than 13.
  if (below) table.SetFirstRow(std::max(0, std::min(before + 1, count - (visibleRows - 1))));
  if (above) table.SetFirstRow(std::max(0, before - 1));
  return table.firstRow() != before;
}

void SlotBoxDrag::Begin(TimeSlotTable& table, int box, int part, int pressY) {
  box_ = box;
  part_ = part;
  SlotItem& item = table.items()[static_cast<std::size_t>(box)];
  // Saved before the box is stretched to one row's height, so that Restore also undoes the
  // stretching.
  original_ = item;
  if (item.bottom - item.top < table.rowHeight()) item.bottom = item.top + table.rowHeight();
  const int offset = table.scrollOffset();
  // A box top of 120 scrolled by 40 is drawn at 80, so a press at 85 gives a grip of 5. When Track
  // later gets y 105, the pointer is at 145 unscrolled and the top goes to 140.
  grab_ = pressY - (item.top - offset);
  toBottom_ = (item.bottom - offset) - pressY;
}

int SlotBoxDrag::LastRowTop(const TimeSlotTable& table) const {
  return (static_cast<int>(table.rows().size()) - 1) * table.rowHeight();
}

void SlotBoxDrag::Track(TimeSlotTable& table, int y) const {
  if (box_ < 0) return;
  SlotItem& item = table.items()[static_cast<std::size_t>(box_)];
  const int pointer = y + table.scrollOffset();
  const int lastRowTop = LastRowTop(table);
  const int row = table.rowHeight();
  // Taken from the item as it now stands; a body drag sets both edges from it, so the height
  // survives repeated moves and both limits.
  const int height = item.bottom - item.top;
  switch (part_) {
    case kSlotPartBody:
      item.top = pointer - grab_;
      item.bottom = item.top + height;
      if (item.top < 0) {
        item.top = 0;
        item.bottom = height;
      } else if (item.bottom > lastRowTop) {
        item.bottom = lastRowTop;
        item.top = item.bottom - height;
      }
      break;
    case kSlotPartBottom:
      // The edge stays at least one row below the top, and no lower than the top of the last row.
      item.bottom = std::min(std::max(pointer + toBottom_, item.top + row), lastRowTop);
      item.top = std::max(item.top, 0);
      break;
    case kSlotPartTop:
      item.top = std::max(std::min(pointer - grab_, item.bottom - row), 0);
      break;
  }
  item.visible = 1;
}

// Needs a box taken by Begin, since box_ is used as an index directly. The table is only read;
// where SlotTimeAtY finds no row, the edge keeps the place Track gave it.
void SlotBoxDrag::Snap(const TimeSlotTable& table, int y, int* top, int* bottom) const {
  const SlotItem& item = table.items()[static_cast<std::size_t>(box_)];
  const int pointer = y + table.scrollOffset();
  const int row = table.rowHeight();
  const int height = item.bottom - item.top;
  *top = item.top;
  *bottom = item.bottom;
  int snapped = 0;
  switch (part_) {
    case kSlotPartBody: {
      // Limited before snapping, so that a box held below the rows looks up a top that still
      // leaves room for its height.
      const int wanted = std::min(pointer - grab_, LastRowTop(table) - height);
      if (table.SlotTimeAtY(wanted, nullptr, &snapped)) *top = snapped;
      *bottom = *top + height;
      break;
    }
    case kSlotPartTop:
      if (table.SlotTimeAtY(pointer - grab_, nullptr, &snapped)) *top = snapped;
      *top = std::min(*top, *bottom - row);
      break;
    case kSlotPartBottom:
      if (table.SlotTimeAtY(pointer + toBottom_, nullptr, &snapped)) *bottom = snapped;
      *bottom = std::max(*bottom, *top + row);
      break;
  }
  // Moves both edges by the same amount: -4..36 becomes 0..40.
  if (*top < 0) {
    *bottom -= *top;
    *top = 0;
  }
}

void SlotBoxDrag::Restore(TimeSlotTable& table) const {
  if (box_ >= 0) table.items()[static_cast<std::size_t>(box_)] = original_;
}

bool SlotBoxTimes(const TimeSlotTable& table, int top, int bottom, ClockTime* start,
                  ClockTime* end) {
  SlotRow first{}, last{};
  // Both edges are looked up before anything is stored, so a false result leaves start and end
  // untouched.
  if (!table.SlotTimeAtY(top, &first) || !table.SlotTimeAtY(bottom, &last)) return false;
  // The day view keeps noon as hour 0 PM.
  auto clock = [](const SlotRow& row) {
    // Such a row marks noon with hour 12 and the AM flag: 12:30 with kAm becomes 0:30 with kPm.
    if (row.hour == 12 && row.flag == kAm) return ClockTime{0, row.minute, kPm};
    return ClockTime{row.hour, row.minute, row.flag};
  };
  *start = clock(first);
  *end = clock(last);
  return true;
}
