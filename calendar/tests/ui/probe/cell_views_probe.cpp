// Times the calendar's week and month views in Orvane95 itself as a user meets them: the
// program run from the copy of its program folder given, on "Example" with 500 appointments on
// every day of April 2003, most of them timed, in the program's own window sizes, with the
// time-slot column drawn with OpenGL as the program's default has it (crowded_program.h).
// Switching from the day view to the month view (cells loaded, laid out and painted), then to
// the week view, then back to the day view, each from a window at rest; prints least, median
// and greatest of the runs of each in milliseconds. The same follows with the column drawn with
// GDI, to tell the column's part (scripts/bench-cell-views.sh runs it under Wine; targets 16, 10
// and 16 ms with OpenGL). A reference program folder, when given, is timed by turns with the
// first, each figure beside the other.
//   cell_views_probe PROGRAM_FOLDER [RUNS] [REFERENCE_FOLDER]
#include <windows.h>

#include <cstdio>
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

void Print(const char* title, const Switches (&s)[2], bool targets) {
  std::printf("%s\n", title);
  PrintSpreads("to the month view", s[0].month, s[1].month, targets ? 16.0 : 0);
  PrintSpreads("to the week view", s[0].week, s[1].week, targets ? 10.0 : 0);
  PrintSpreads("back to the day view", s[0].day, s[1].day, targets ? 16.0 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  ProbeFolders folders;
  int runs = 0;
  if (!ReadProbeArguments(argc, argv, "cell_views_probe", &folders, &runs)) return 2;
  Switches openGl[2], gdi[2];
  for (auto [gl, results] : {std::pair{true, openGl}, std::pair{false, gdi}}) {
    if (!TakeTurns(folders, runs, results, [gl](const std::string& folder, int count, Switches* s) {
          return TimeSwitches(folder, gl, count, s);
        }))
      return 1;
  }
  std::printf(
      "Orvane95 on April 2003 with %d appointments a day (288 timed, one in each 5-minute slot), "
      "from a window at rest:\n",
      kCrowdedAppointments);
  Print("the time-slot column drawn with OpenGL (the program's default):", openGl, true);
  Print("the time-slot column drawn with GDI:", gdi, false);
  return 0;
}
