#include "report/layouts/planner_chart.h"

#include <algorithm>
#include <vector>

namespace {

CDateTime FirstOfYear(int year) {
  CDateTime date;
  date.SetDate(year, 1, 1);
  date.Fields().year = static_cast<std::uint16_t>(year);  // year 0 too
  return date;
}

// Hour, minute, second and millisecond of a compared before b's.
bool TimeOfDayAfter(const CDateTime& a, const CDateTime& b) {
  CDateTime x(a);
  CDateTime y(b);
  x.Fields().year = y.Fields().year = 2000;
  x.Fields().month = y.Fields().month = 1;
  x.Fields().day = y.Fields().day = 1;
  return x.IsAfter(y);
}

}  // namespace

std::int64_t ProjectDayCount(const CDataCalendarTpl& project) {
  std::int64_t days = project.End.DayNumber() - project.Start.DayNumber();
  if (!TimeOfDayAfter(project.Start, project.End)) days += 1;
  return std::max<std::int64_t>(days, 0);
}

std::int64_t ProjectDayIndex(const CDataCalendarTpl& project, int year, int month, int day) {
  CDateTime date = FirstOfYear(year);
  date.Fields().month = static_cast<std::uint16_t>(month);
  date.Fields().day = static_cast<std::uint16_t>(day);
  return date.DayNumber() - project.Start.DayNumber();
}

void BuildPlannerChart(const CDataFile& data, const CDateTime& start, PlannerChart* chart) {
  *chart = PlannerChart();
  chart->year = start.Year();

  // The days of the year: a month's first day sets its label and weekday offset (-1 for a
  // month that begins on a Monday up to 5 for one that begins on a Sunday). Each day's cell
  // is kept by its day of the year (null where the day has no cell).
  CDateTime first = FirstOfYear(chart->year);
  const std::int64_t yearFirst = first.DayNumber();
  const std::int64_t yearLast = yearFirst + (IsLeapYear(chart->year) ? 365 : 364);
  std::vector<TimelineDayCell*> cellOfDay(static_cast<std::size_t>(yearLast - yearFirst + 1));
  int offset[kChartMonths] = {};
  CDateTime date(first);
  for (std::int64_t n = yearFirst; n <= yearLast; ++n) {
    if (n > yearFirst) date.AddDays(1);
    int month = date.Month();
    int day = date.Day();
    if (month < 1 || month > kChartMonths) continue;
    if (day == 1) {
      chart->monthLabels[month - 1] = date.FormatDate("MMM");
      offset[month - 1] = ((date.GetDayOfWeek() + 5) % 7) - 1;
    }
    int column = day + offset[month - 1];
    if (column < 0 || column >= kChartColumns) continue;
    chart->columnHeaders[column] = std::string(date.FormatDate("ddd")).substr(0, 1);
    chart->cells[month - 1][column].day = day;
    chart->lastColumn = std::max(chart->lastColumn, column);
    cellOfDay[static_cast<std::size_t>(n - yearFirst)] = &chart->cells[month - 1][column];
  }

  // Each project on its days within the chart year, found from day numbers. A later project
  // takes a slot over from an earlier one: going from the last project back, each slot of a
  // day is filled once, and the days already filled are passed over in one step (each slot
  // keeps, for every day, a day at or before the next one still empty).
  const int days = static_cast<int>(cellOfDay.size());
  std::vector<int> nextEmpty[kChartSlots];
  for (auto& next : nextEmpty) {
    next.resize(static_cast<std::size_t>(days) + 1);
    for (int d = 0; d <= days; ++d) next[static_cast<std::size_t>(d)] = d;
  }
  auto findEmpty = [](std::vector<int>& next, int d) {
    while (next[static_cast<std::size_t>(d)] != d) {
      int after = next[static_cast<std::size_t>(d)];
      next[static_cast<std::size_t>(d)] = next[static_cast<std::size_t>(after)];
      d = after;
    }
    return d;
  };
  for (int i = data.GetRecordCount() - 1; i >= 0; --i) {
    const CDataCalendarTpl* project = data.GetRecord(i);
    if (!project || project->IsVoid()) continue;
    std::int64_t length = ProjectDayCount(*project);
    if (length <= 0) continue;
    std::int64_t from = std::max(project->Start.DayNumber(), yearFirst);
    std::int64_t to = std::min(project->Start.DayNumber() + length - 1, yearLast);
    if (from > to) continue;
    const int slot = std::clamp(project->Row, 0, kChartSlots - 1);
    std::vector<int>& next = nextEmpty[slot];
    const int last = static_cast<int>(to - yearFirst);
    for (int d = findEmpty(next, static_cast<int>(from - yearFirst)); d <= last;
         d = findEmpty(next, d + 1)) {
      if (TimelineDayCell* cell = cellOfDay[static_cast<std::size_t>(d)])
        cell->slots[slot] = project;
      next[static_cast<std::size_t>(d)] = d + 1;
    }
  }
}
