// The calendar's day view: the day's appointments as two-line rows beside a side pane that
// edits the selected (or a new) appointment. Internal to the calendar window.
#pragma once

#include <windows.h>

#include "calendar/day_view_layout.h"

LRESULT DayViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Makes the window's controls and lays them out, if they wait to be made (CalendarState's
// contentPending).
void BuildCalendarContent(HWND window);
// The timer that makes them once the messages and paints before it are done.
bool IsCalendarContentTimer(UINT message, WPARAM wParam);

// Hit test at (x, y) in the list (none: the stored list area), link step, fills the pane; y
// kRefillPane refills it from the current selection. 1 selected, 0 none.
constexpr int kRefillPane = -125;
int SelectDayViewItem(HWND window, const ViewRect* list, int x, int y, int linkFlag);
int EditSelectedAppointment(HWND window, int x, int y, bool skipHitTest);
void FillHourList();
int ReadFoldSetting();
void WriteFoldSetting(int fold);
void DrawDayList(HDC dc, const ViewRect& list);
// Frees what the list's paints keep (the date band's picture).
void ReleaseDayListPaint();
// Places every window of the day view for the client area and repaints the calendar window.
void LayOutDayViewWindows(HWND window);
// The pane's four indicators (repeat, alarm, all-day, call) drawn again.
void RepaintIndicators();
// The list's rows that fit, from the list area less its top 10 pixels.
void SetDayListViewHeight();
// Repaints the list area (without its bottom 16 pixels) without erasing.
void RepaintDayList(HWND window);
// Scroll bar range and position from the list view.
void SyncListScrollBar();
// The pane to a new appointment (command 6).
void ResetDayViewPane(HWND window, bool repaintClock);
void DrawClockDial(HDC dc);
void RedrawClock(HWND window);

// The commands of the day view that are not its own (the pane's buttons, the edit menu).
LRESULT HandleCalendarCommand(HWND window, WPARAM wParam, LPARAM lParam);
