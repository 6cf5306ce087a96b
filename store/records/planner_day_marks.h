// The day marks of the planner's year overview: one row per day of the shown year in calendar
// order from 1 January (366 rows, so that a leap year's 31 December has its own), each a flag
// per kind of item found on that day. The planner clears the rows before the stores mark them.
#pragma once

#include <cstdint>

constexpr int kPlannerYearRows = 366;

#pragma pack(push, 1)
struct PlannerDayMark {
  std::uint8_t calendar;  // 1 when the day has such items
  std::uint8_t todo;
  std::uint8_t expenses;
  std::uint8_t anniversaries;
  std::uint8_t notes;
};
#pragma pack(pop)
static_assert(sizeof(PlannerDayMark) == 5);
