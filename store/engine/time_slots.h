// Times of day and 5-minute time slots. A time is held as hour, minute and an AM/PM flag
// (1 AM, 2 PM) in two forms that map to the same slots:
//  - the clock form: hour 0..11, flag 1 before noon and 2 from noon (12:30 is 0:30 flag 2);
//  - the list form made by stepping: hour 0..12 with flag 1 for 00:00..12:55 (the noon hour is
//    hour 12, flag 1) and hour 1..11 with flag 2 for 13:00..23:55.
// Hour 12 with flag 2 is 24:00, the end of the day (slot 288).
#pragma once

#include <cstdint>

constexpr int kAm = 1;
constexpr int kPm = 2;
constexpr int kSlotsPerDay = 288;

// hour * 12 + minute / 5, plus 144 unless the flag is 1; -1 for an hour outside 0..12 or a
// minute outside 0..55.
int GetTimeSlot(int hour, int minute, int flag);
// Step the time five minutes forward or back in place (list form) and answer the new slot.
int NextTimeSlot(std::int8_t* hour, std::int8_t* minute, std::int8_t* flag);
int PrevTimeSlot(std::int8_t* hour, std::int8_t* minute, std::int8_t* flag);
