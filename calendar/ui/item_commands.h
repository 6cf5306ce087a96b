// The Edit menu's commands that the day view and the week and month views carry out alike on
// their selected appointment: Search, Links, the calendar options, the holidays and the
// attached note.
#pragma once

#include <windows.h>

#include "store/sections/appointment_record.h"

// selected: the view's selected appointment, or null. True when the command was one of these.
bool HandleItemCommand(HWND window, int command, const AppointmentItem* selected);
