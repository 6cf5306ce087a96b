// The alarms: the frame's alarm timer calls CheckAlarms every five seconds; due alarms are
// shown in "Alarm!" with their sound, may be snoozed ("Snooze Alarm") or rescheduled (the
// appointment dialog opens on them), and the others are switched off in their records.
#pragma once

#include <windows.h>

#include <cstdint>

// One look for due alarms (the frame's timer is stopped meanwhile).
void CheckAlarms();
// 1 when a new lead was chosen for the appointment at the record position (written into *lead),
// else 0; "The time for the item has already passed." when no delay is left.
int ShowSnoozeDialog(HWND owner, std::int32_t position, std::uint8_t* lead);
