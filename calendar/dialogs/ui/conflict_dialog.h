// The time-clash dialog "Conflicting Appointment": opened by the calendar store (through its
// time-clash hook) when an appointment is to be added at the start of one already stored on
// that day. It proposes a free start, keeps the new appointment's duration and answers 201
// (the six time bytes hold the chosen start and its end), 204 ("&Skip", only while a series is
// expanded) or 0 (gave up; the times are unchanged).
#pragma once

#include <windows.h>

#include <cstdint>

#include "store/sections/appointment_hooks.h"

int ShowConflictDialog(HWND owner, int mode, std::int8_t* startHour, std::int8_t* startMinute,
                       std::int8_t* startFlag, std::int8_t* endHour, std::int8_t* endMinute,
                       std::int8_t* endFlag, int day, int month, int year,
                       std::int32_t storedPosition);
// The calendar store's answer to a time clash (TimeClashHooks): the dialog, owned by the active
// window or else the frame.
int AskTimeClashDialog(const TimeClash& clash, ClockTime* start, ClockTime* end);
