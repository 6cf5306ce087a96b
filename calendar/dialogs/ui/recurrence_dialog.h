// The recurrence dialog "Recurring Appointment": edits the rule bytes (32 to 48) of a copy of an
// appointment record; the occurrences are made when the appointment is saved.
#pragma once

#include <windows.h>

#include "store/sections/appointment_record.h"

// With newRule set the rule starts weekly on the given date (start = end); else it starts as
// the record's. fromEditor: opened from the appointment dialog, with "Set recurring" (OK with
// it unticked gives kind 255). Answers 0 when cancelled. On OK from the editor the record's
// rule is replaced and the answer is 1; otherwise 1 when the rule changed (and is replaced),
// 0 when every rule field is as it was (the record is untouched).
int ShowRecurrenceDialog(HWND owner, bool newRule, AppointmentRecord* record, int day, int month,
                         int year, bool fromEditor);
INT_PTR CALLBACK RecurrenceDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
