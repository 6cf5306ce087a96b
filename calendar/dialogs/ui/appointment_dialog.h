// The appointment dialog "Calendar": the one editor of a calendar appointment, new or stored,
// with its date, times, all-day flag, alarm, recurrence rule, attached note and suggested
// text. OK stores it (calendar/dialogs/appointment_save.h) and shows it in the calendar.
#pragma once

#include <windows.h>

#include <cstdint>

#include "store/sections/appointment_record.h"

// record: a stored appointment to edit (with its text and record position), or null for a new
// one, whose optional preset times (each byte pointer may be null) are taken. 1 when the
// dialog was confirmed, 0 when it was refused (while linking), cancelled or closed.
int ShowAppointmentDialog(HWND parent, const AppointmentRecord* record, const char* text,
                          std::int32_t position, const std::int8_t* startHour,
                          const std::int8_t* startMinute, const std::int8_t* startFlag,
                          const std::int8_t* endHour, const std::int8_t* endMinute,
                          const std::int8_t* endFlag);
// A new appointment without presets.
void ShowAppointmentDialog(HWND parent);
// A new appointment "[ Anniversary ] - text" on that day and month of the calendar's year; the
// calendar's date stays there only when the dialog was confirmed. The dialog's result.
int NewAppointmentForAnniversary(const char* text, int day, int month);

// The Home page's form: presets as whole times; and the
// stay flag, set by a caller that does not want the calendar switched to the saved day (one
// call only).
int ShowAppointmentDialog(HWND owner, const AppointmentRecord* record, const char* text,
                          std::int32_t position, const ClockTime* start, const ClockTime* end);
void SetAppointmentDialogStay(bool stay);
// The unique id of the appointment the last confirmed dialog saved.
std::int32_t LastSavedAppointmentId();

// The recurrence-change question: 100 just this one, 101 all, 102 future, 103 past occurrences; 0
// cancelled.
int AskRecurrenceChange(HWND owner);

// The appointment dialog's questions while a save goes on, for the day view's pane, which
// stores the same way.
struct AppointmentSaveQuestions;
AppointmentSaveQuestions AppointmentSaveQuestionsFor(HWND owner);
// While set, the next "which occurrences" question of a save has no Cancel (a dragged box).
void SetRecurrenceChangeNoCancel(int noCancel);
