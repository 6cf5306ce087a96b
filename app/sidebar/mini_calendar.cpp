/*
 * Lays the days of a month out as rectangles in a six by seven grid, finds the day under a point
 * by walking those rectangles, and marks the days with appointments from the day index.
 */
#include "app/sidebar/mini_calendar.h"

#include "store/engine/dates.h"
#include "store/engine/item_file.h"

MiniCalendarLayout LayOutMiniCalendar(int width, int height, int year, int month) {
  MiniCalendarLayout layout;
  // Rounds up slightly: a width of 172 gives 25, so seven columns cover 175 pixels.
  layout.cellWidth = (width + 3) / kMiniCalendarColumns;
  layout.cellHeight = height / kMiniCalendarRows;
  int days = GetDaysInMonth(year, month);
  int column = GetWeekday(year, month, 1, nullptr);
  // Leaves dayCount at 0, so MiniCalendarDayAt finds no day.
  if (days <= 0 || column < 0 || year < kFirstIndexedYear || year > kLastIndexedYear) {
    return layout;
  }
  int row = 0;
  for (int day = 1; day <= days; ++day) {
    // A 31-day month starting in column 6 puts its last day in row 5, the sixth and last row.
    if (column == kMiniCalendarColumns) {
      column = 0;
      ++row;
    }
    GridRect& cell = layout.cells[day];
    cell.left = column * layout.cellWidth;
    cell.top = row * layout.cellHeight;
    cell.right = cell.left + layout.cellWidth;
    cell.bottom = cell.top + layout.cellHeight;
    ++column;
  }
  layout.dayCount = days;
  return layout;
}

int MiniCalendarDayAt(const MiniCalendarLayout& layout, int x, int y) {
  for (int day = 1; day <= layout.dayCount; ++day) {
    const GridRect& cell = layout.cells[day];
    if (x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom) return day;
  }
  return 0;
}

void MarkAppointmentDays(int year, int month, bool appointmentsShown, bool black[32]) {
  for (int day = 0; day < 32; ++day) black[day] = false;
  if (!appointmentsShown || !TheDayIndexTable().IsOpen()) return;
  int days = GetDaysInMonth(year, month);
  for (int day = 1; day <= days; ++day) {
    DayIndexEntry entry;
    int index = GetDayIndex(year, month, day);
    // A day whose entry cannot be read stays unmarked.
    if (index >= 0 && TheDayIndexTable().GetEntry(&entry, index) == 1) {
      black[day] = entry.calendarHead != kNoChain;
    }
  }
}
