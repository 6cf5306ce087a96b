// A planner project of the tests: dates, key, row and percent complete, without links.
#pragma once

#include <cstdint>

#include "store/sections/planner_store.h"

// Only fills a record in memory. The dates are not checked, and the caller has to insert the
// record to store it.
inline PlannerProjectRecord Project(int startDay, int startMonth, int startYear, int endDay,
                                    int endMonth, int endYear, int row = 2, int percent = 0,
                                    int key = 1) {
  PlannerProjectRecord record{};
  // Key, row and percent are narrowed to eight bits, so arguments must fit in -128 to 127.
  record.key = static_cast<std::int8_t>(key);
  record.startDay = startDay, record.startMonth = startMonth, record.startYear = startYear;
  record.endDay = endDay, record.endMonth = endMonth, record.endYear = endYear;
  record.linkField = -1;
  record.row = static_cast<std::int8_t>(row);
  record.percentComplete = static_cast<std::int8_t>(percent);
  return record;
}
