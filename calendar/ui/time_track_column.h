// The time-track column ("TimeTrackLstbox") under the time-slot panel's buttons: it draws the
// panel's rows and boxes and scrolls them.
#pragma once

#include <windows.h>

#include "calendar/time_slot_table.h"

HWND CreateTimeTrackList(HWND parent, int id, WNDPROC proc);
LRESULT CALLBACK TimeTrackProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Draws the column (into dc, or its own context); the milliseconds spent.
int RenderTimeTrack(HDC dc);
// Themes 0..2 (others are ignored); renders when asked.
void SetTimeTrackTheme(int theme, bool redraw);
void SetSlotSelectionRect(const SlotRect* rect);
// The "Add" button under the selected span; 0 without a selection or while a button is held.
int GetNewAppointmentButtonRect(SlotRect* rect);
