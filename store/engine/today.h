// Today's date and the clock's time. FixedToday, when set, stands for today in GetToday (the
// sample database is shown as of one fixed day); the clock itself is platform/system.h.
#pragma once

// The local time in the clock form: hour 0..11 with flag 1 before noon, hour - 12 with flag 2
// from noon. Returns 1.
int GetClockTime(int* hour, int* minute, int* second, int* flag);
// The clock's date, always stored; 1, or -1 when it has no day index.
int GetClockDate(int* year, int* month, int* day);
// FixedToday when set, else the clock's date; -1 only when the clock's date has no day index.
int GetToday(int* year, int* month, int* day);

// Sets FixedToday; a day of -1 clears it.
void SetFixedToday(int day, int month, int year);
// Copies FixedToday out (all -1 when not set); 1 when set, else -1.
int GetFixedToday(int* day, int* month, int* year);
