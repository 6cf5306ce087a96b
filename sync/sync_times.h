// Dates and times of device records: seconds since 1970 of a local time, read and made with the
// C library's localtime and mktime in the process's time zone (daylight saving automatic). A
// date without a time stands for 10:00 in the morning of that day.
#pragma once

#include <cstdint>

#include "store/engine/calendar_options.h"
#include "store/engine/dates.h"
#include "store/engine/time_slots.h"
#include "store/sections/appointment_record.h"

// The date and the clock-form time of a seconds value. 0; -1 when it means no date (31
// December of a year after 2030), the date then today. A value localtime cannot take gives
// today and the clock's time; a date outside 1994..2035 gives today.
int TimeToDateTime(std::int32_t seconds, DateRecord* date, ClockTime* time);
// The seconds value of a date and a clock-form time (flag 2 PM); -1 when mktime cannot make one.
std::int32_t DateTimeToTime(int year, int month, int day, int hour, int minute, int flag);
// The date at 10:00 AM.
std::int32_t DateToTime(int year, int month, int day);

// Minutes since midnight of a clock-form time, and back (24:00 is hour 12 with flag 2).
int ClockMinutes(const ClockTime& time);
ClockTime ClockFromMinutes(int minutes);

// An appointment's times as they arrive from the device: an end before the start becomes the
// start plus five minutes; times outside the working day stay as they are.
void FitDeviceTimes(const ClockTime& start, ClockTime* end);
