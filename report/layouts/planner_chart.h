// The year chart of the planner time line: twelve month rows of day cells aligned by weekday
// (column k holds weekday k modulo 7, Monday first), each cell with three project slots, and
// the day counts its progress bars are drawn from. Every count comes from day numbers, clamped
// to the chart year: a project over thousands of years costs no more than one over a week.
#pragma once

#include <cstdint>
#include <string>

#include "report/shell/data_file.h"
#include "report/shell/date_time.h"

constexpr int kChartMonths = 12;
constexpr int kChartColumns = 40;
constexpr int kChartSlots = 3;

struct TimelineDayCell {
  int day = 0;  // day of the month shown; 0 for a cell without a day
  const CDataCalendarTpl* slots[kChartSlots] = {};
};

struct PlannerChart {
  int year = 0;
  TimelineDayCell cells[kChartMonths][kChartColumns];
  std::string monthLabels[kChartMonths];     // abbreviated month names
  std::string columnHeaders[kChartColumns];  // first letter of the abbreviated day name
  int lastColumn = 0;                        // the largest column that holds a day
};

// The chart of the year of start: the day cells and labels of every month, then every project
// of the file that is not void in the slot of its row on each of its days within that year
// (a later project takes the slot over from an earlier one).
void BuildPlannerChart(const CDataFile& data, const CDateTime& start, PlannerChart* chart);

// The days of a project: how many one-day steps from its start are not after its end (0 when
// the end lies before the start).
std::int64_t ProjectDayCount(const CDataCalendarTpl& project);
// The days from the project's start to the given day of the given month of the year.
std::int64_t ProjectDayIndex(const CDataCalendarTpl& project, int year, int month, int day);
