// The calendar window ("ToRenimdClass", section 150) and the operations through which the
// frame, the side bar and the other views drive it. The side bar includes this header for
// MoveAppointmentToDate (an appointment dropped on its month) and ShowCalendarDate.
#pragma once

#include <windows.h>

#include <cstdint>

#include "store/engine/store_changes.h"
#include "store/sections/appointment_record.h"

LRESULT CALLBACK CalendarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The next calendar window made waits with its controls until the messages and paints queued
// before it are done, or until it gets a message that needs them: the start-up makes the
// calendar behind the section the user left open, and the first picture does not show them.
void MakeCalendarContentLater();

// After an appointment of that date changed elsewhere; with a record of the shown day while the
// calendar is the active section, that appointment is selected.
void RefreshCalendarDay(int year, int month, int day, const AppointmentRecord* record);
// Shows the date in the day view and selects the appointment with the id; mode 1 first opens
// or focuses the calendar window. unfold: let the list show an all-day selection.
void ShowCalendarDate(int day, int month, int year, std::int32_t uniqueId, int mode, int unfold);
// Stored appointments changed: the week or month view is reloaded; the day view when the
// change touches its day, with the selected appointment selected again (a new one being
// written in the pane stays). The window follows the calendar's store with this while open.
void ShowCalendarChanges(const StoreChange& change);
// The main menu's states for the calendar when the menu at that position opens.
void UpdateCalendarMenu(int position);
// True while the calendar window does not exist or shows its day view.
bool IsCalendarDayView();
// Moves the day view's selected appointment to the date: 1 moved, 0 not (no window, a series,
// a holiday kept, a date the calendar does not have, or the new day refused it: then nothing
// changed).
int MoveAppointmentToDate(int day, int month, int year);
// Moves an appointment dragged in the week or month view; the calling view reloads.
int MoveAppointmentBetweenDays(int newDay, int newMonth, int newYear, int oldDay, int oldMonth,
                               int oldYear, AppointmentItem item);
// Command 6 to the calendar window (the pane to a new appointment) when it exists.
void ResetCalendarPane();
// Sets the pane's span and stores it (command 7) when the window exists.
void ApplySlotTimes(int startHour, int startMinute, int startAmPm, int endHour, int endMinute,
                    int endAmPm);
// Deletes the selection without asking: 1, or 0 without a calendar window.
int DeleteSelectedQuietly();
int ShowCalendarItemMenu(int flag);
int EditCalendarSelection();
// While linking, the selected appointment is the next link end: 1 when it was taken.
int LinkCalendarSelection();
// The Links dialog of the selected appointment, when it has links.
void ShowCalendarSelectionLinks();
// The selected appointment of the shown view, for a link item made from the tool bar.
bool AnswerCalendarSelection(std::int32_t* id, std::int32_t* position);
// The day view's controls shown (left for the caller to invalidate with the window) or hidden.
void ShowDayViewControls();
void HideDayViewControls();
