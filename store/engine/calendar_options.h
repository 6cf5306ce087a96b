// The calendar's options: the 4-byte header of "toremin2.op", the working day.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct CalendarOptions {
  std::int8_t startHour;  // working-day start, with its AM/PM flag (1 AM, 2 PM)
  std::int8_t startFlag;
  std::int8_t endHour;  // working-day end, with its AM/PM flag
  std::int8_t endFlag;
};
#pragma pack(pop)
static_assert(sizeof(CalendarOptions) == 4);
static_assert(offsetof(CalendarOptions, startFlag) == 1);
static_assert(offsetof(CalendarOptions, endHour) == 2);
static_assert(offsetof(CalendarOptions, endFlag) == 3);

// 8 AM to 6 PM.
inline constexpr CalendarOptions kDefaultCalendarOptions{8, 1, 6, 2};
