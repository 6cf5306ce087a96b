// Times the calendar's week and month views in Orvane95 itself as a user meets them: the
// program run from the copy of its program folder given, on "Example" with 500 appointments on
// every day of April 2003, most of them timed, in the program's own window sizes, with the
// time-slot column drawn with OpenGL as the program's default has it (crowded_program.h).
// Switching from the day view to the month view (cells loaded, laid out and painted), then to
// the week view, then back to the day view, each from a window at rest; prints least, median
// and greatest of the runs of each in milliseconds. The same follows with the column drawn with
// GDI, to tell the column's part (scripts/bench-cell-views.sh runs it under Wine; targets 16, 10
// and 16 ms with OpenGL).
//   cell_views_probe PROGRAM_FOLDER [RUNS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calendar/tests/ui/probe/crowded_program.h"
#include "calendar/ui/calendar_ids.h"

namespace {

struct Switches {
  std::vector<double> month, week, day;
};

bool TimeSwitches(const std::string& folder, bool openGl, int runs, Switches* s) {
  RunningProgram program;
  if (!StartCrowdedCalendar(folder, openGl, &program)) return false;
  for (int i = 0; i < runs; ++i) {
    for (auto [command, times] :
         {std::pair{IDM_CAL_MONTH_VIEW, &s->month}, std::pair{IDM_CAL_WEEK_VIEW, &s->week},
          std::pair{IDM_CAL_DAY_VIEW, &s->day}}) {
      Rest(program);
      times->push_back(TimeCalendarCommand(program, command, false));
    }
  }
  StopProgram(&program);
  return true;
}

void Print(const char* title, const Switches& s, bool targets) {
  std::printf("%s\n", title);
  struct {
    const char* name;
    const std::vector<double>& times;
    double target;
  } results[] = {{"to the month view", s.month, 16.0},
                 {"to the week view", s.week, 10.0},
                 {"back to the day view", s.day, 16.0}};
  for (const auto& r : results) {
    Spread spread = SpreadOf(r.times);
    std::printf("  %-22s min/median/max %7.2f/%7.2f/%7.2f ms over %zu runs", r.name, spread.min,
                spread.median, spread.max, r.times.size());
    if (targets)
      std::printf(" (target %.0f ms): %s", r.target, spread.median < r.target ? "ok" : "SLOW");
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: cell_views_probe PROGRAM_FOLDER [RUNS]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  Switches openGl, gdi;
  if (!TimeSwitches(folder, true, runs, &openGl) || !TimeSwitches(folder, false, runs, &gdi))
    return 1;
  std::printf(
      "Orvane95 on April 2003 with %d appointments a day (288 timed, one in each 5-minute slot), "
      "from a window at "
      "rest:\n",
      kCrowdedAppointments);
  Print("the time-slot column drawn with OpenGL (the program's default):", openGl, true);
  Print("the time-slot column drawn with GDI:", gdi, false);
  return 0;
}
