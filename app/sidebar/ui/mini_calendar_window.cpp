// "CallendarClass": the side bar's month calendar of the shown month.
#include <cstdio>

#include "app/sidebar/mini_calendar.h"
#include "app/sidebar/ui/sidebar.h"
#include "app/sidebar/ui/sidebar_ids.h"
#include "app/sidebar/ui/sidebar_state.h"
#include "shell/common/command_ids.h"
#include "shell/common/ui/control_resources.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"

namespace {

// Draws the month grid for the side bar's shown month and turns mouse positions into days.
// Painting, the cursor's shape, clicks and the day lookup for drops take their cells from one
// layout, computed anew each time from the window's size and the shown month, so what is seen and
// what is hit agree. A click writes the shown day into the shared side bar state, repaints, sets
// the section's date and only then tells the frame, whose command carries no date.
constexpr COLORREF kGreyDay = RGB(0xC0, 0xC0, 0xC0);

MiniCalendarLayout LayoutOf(HWND calendar) {
  RECT client;
  GetClientRect(calendar, &client);
  const SidebarState& bar = Sidebar();
  return LayOutMiniCalendar(client.right, client.bottom, bar.shownYear, bar.shownMonth);
}

RECT ToRect(const GridRect& cell) {
  return {cell.left, cell.top, cell.right, cell.bottom};
}

void DrawGrid(HDC dc, const RECT& client, const MiniCalendarLayout& layout) {
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
  HGDIOBJ old = SelectObject(dc, pen);
  // Lines start one cell in, so none lies on the top or left edge. The test for a positive cell
  // size is part of the loop condition: with a size of 0 the step would never advance.
  for (int y = layout.cellHeight; layout.cellHeight > 0 && y < client.bottom;
       y += layout.cellHeight) {
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, client.right, y);
  }
  for (int x = layout.cellWidth; layout.cellWidth > 0 && x < client.right; x += layout.cellWidth) {
    MoveToEx(dc, x, 0, nullptr);
    LineTo(dc, x, client.bottom);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

void Paint(HWND calendar) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(calendar, &paint);
  RECT client;
  GetClientRect(calendar, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  MiniCalendarLayout layout = LayoutOf(calendar);
  DrawGrid(dc, client, layout);
  const SidebarState& bar = Sidebar();
  // Indexed by the day number itself, 1 to 31; entry 0 is not used for drawing.
  bool black[32];
  MarkAppointmentDays(bar.shownYear, bar.shownMonth, bar.pageCode == kSectionCalendar, black);
  COLORREF sectionColor = GetSectionColor(bar.pageCode);
  int todayYear = 0, todayMonth = 0, todayDay = 0;
  bool todayShown = GetToday(&todayYear, &todayMonth, &todayDay) == 1 &&
                    todayYear == bar.shownYear && todayMonth == bar.shownMonth;
  HGDIOBJ oldFont = SelectObject(dc, SidebarSmallFont());
  SetBkMode(dc, TRANSPARENT);
  for (int day = 1; day <= layout.dayCount; ++day) {
    RECT cell = ToRect(layout.cells[day]);
    COLORREF ink = black[day] ? RGB(0, 0, 0) : kGreyDay;
    // White replaces the black or grey ink on the filled day. Today's frame comes after the fill
    // in the same colour, so it cannot be seen when today is also the shown day.
    if (day == bar.shownDay) {
      HBRUSH brush = CreateSolidBrush(sectionColor);
      FillRect(dc, &cell, brush);
      DeleteObject(brush);
      ink = RGB(255, 255, 255);
    }
    if (todayShown && day == todayDay) {
      HBRUSH brush = CreateSolidBrush(sectionColor);
      FrameRect(dc, &cell, brush);
      DeleteObject(brush);
    }
    char number[4];
    std::snprintf(number, sizeof number, "%d", day);
    SetTextColor(dc, ink);
    DrawTextA(dc, number, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  EndPaint(calendar, &paint);
}

int DayAtClientPoint(HWND calendar, int x, int y) {
  return MiniCalendarDayAt(LayoutOf(calendar), x, y);
}

void OnClick(HWND calendar, int x, int y) {
  int day = DayAtClientPoint(calendar, x, y);
  if (!day) return;
  SidebarState& bar = Sidebar();
  bar.shownDay = day;
  // No erasing is needed, as Paint fills the whole client area. UpdateWindow paints the new day
  // before the frame starts its own work on the change.
  InvalidateRect(calendar, nullptr, FALSE);
  UpdateWindow(calendar);
  int section = bar.page ? bar.page->section() : bar.pageCode;
  SetModuleDate(section, bar.shownDay, bar.shownMonth, bar.shownYear);
  CommandToFrame(IDM_VIEW_DATE_CHANGED, 0);
}

}  // namespace

LRESULT CALLBACK MiniCalendarProc(HWND calendar, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(calendar);
      return 0;
    case WM_SETCURSOR: {
      // WM_SETCURSOR carries no mouse position, so it is read and converted here.
      POINT at;
      GetCursorPos(&at);
      ScreenToClient(calendar, &at);
      bool onDay = DayAtClientPoint(calendar, at.x, at.y) != 0;
      SetCursor(onDay ? LoadCursorA(SidebarInstance(), IDR_HAND_CURSOR)
                      : LoadCursorA(nullptr, IDC_ARROW));
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      // The casts to short keep the sign: 0xFFFF is read as -1, not 65535.
      OnClick(calendar, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return 0;
  }
  return DefWindowProcA(calendar, message, wParam, lParam);
}

// The three outputs are written only when 1 is returned; a hidden or missing calendar gives 0.
int GetMiniCalendarDayAtCursor(int* day, int* month, int* year) {
  HWND calendar = Sidebar().controls[kMiniCalendar];
  if (!calendar || !IsWindowVisible(calendar)) return 0;
  POINT at;
  GetCursorPos(&at);
  ScreenToClient(calendar, &at);
  RECT client;
  GetClientRect(calendar, &client);
  if (!PtInRect(&client, at)) return 0;
  int found = DayAtClientPoint(calendar, at.x, at.y);
  if (!found) return 0;
  *day = found;
  *month = CalendarDate.month;
  *year = CalendarDate.year;
  return 1;
}

void GetMiniCalendarMonth(int* year, int* month) {
  // Making a page can set the shown year and month, so a waiting page has to be made before they
  // are read.
  MakePendingSidebarPage();
  *year = Sidebar().shownYear;
  *month = Sidebar().shownMonth;
}
