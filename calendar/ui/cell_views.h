// The calendar window's week view (CurrentCalendarView 2: Monday to Sunday in four columns and
// two rows) and month view (3: a grid of weeks, Sunday first). Both list each day's
// appointments in a day cell, select a day and an item with the mouse and the keys, move items
// by dragging them onto another day, the side bar's month calendar or the recycle basket, and
// keep CalendarDate, the side bar and CalendarRecordSet on the selected day.
#pragma once

#include <windows.h>

#include "calendar/day_cells.h"

LRESULT MonthViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT WeekViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The views belong to the new calendar window (their "<" and ">" buttons drawn and hit-tested
// by it, nothing held pressed).
void AttachCellViews(HWND calendar);
// The shown view's "<" (0) or ">" (1) button, in the window's client area.
RECT ShownViewButtonRect(int button);

// The calendar window going: frees what the views keep for painting.
void ReleaseCellViewPaint();

// After a change of data: the view, when it is shown, loads its days again.
void ReloadMonthView();
void ReloadWeekView();
// Stored appointments changed: the month (or week) view loads its days again, and its selected
// item stays selected while it is still shown.
void ShowCellViewChanges(bool month);
// The edit menu's states from the view's selection.
void UpdateMonthViewMenu();
void UpdateWeekViewMenu();
// 1 and a copy of the view's selected item, or 0.
int GetMonthViewSelection(AppointmentItem* item);
int GetWeekViewSelection(AppointmentItem* item);

// Opens the appointment dialog on an item of a view: 1 when it was confirmed.
int EditViewItem(const ItemSlot& slot);

// For tests and the benchmark probe: the view's cells.
const DayCellSet& MonthViewCells();
const DayCellSet& WeekViewCells();
