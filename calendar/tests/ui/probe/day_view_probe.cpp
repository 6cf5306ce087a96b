// Times the calendar's day view in Orvane95 itself as a user meets it: the program run from the
// copy of its program folder given, on "Example" with 500 appointments on 15 April 2003 (and
// every other day of April), most of them timed, in the program's own window sizes, with the
// time-slot column drawn with OpenGL as the program's default has it (crowded_program.h). A
// reload (the day read and its result list built) with the whole view painted again, every
// control included, from a window at rest; prints least, median and greatest of the runs in
// milliseconds. Beside it, taking turns with it, the same reload painted as the program
// repaints after it (what the reload itself changed, as a user sees after a date is chosen or an
// appointment stored). The same follows with the column drawn with GDI, to tell the column's
// part (scripts/bench-day-view.sh runs it under Wine; the target is 10 ms with OpenGL). A
// reference program folder, when given, is timed by turns with the first, each figure beside
// the other.
//   day_view_probe PROGRAM_FOLDER [RUNS] [REFERENCE_FOLDER]
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calendar/tests/ui/probe/crowded_program.h"
#include "calendar/ui/calendar_ids.h"

namespace {

constexpr double kTargetMs = 10.0;

struct Reloads {
  std::vector<double> whole, own;  // the whole view painted; the program's own repaint
};

bool TimeReloads(const std::string& folder, bool openGl, int runs, Reloads* times) {
  RunningProgram program;
  if (!StartCrowdedCalendar(folder, openGl, &program)) return false;
  for (int i = 0; i < runs; ++i) {
    Rest(program);
    times->whole.push_back(TimeCalendarCommand(program, IDM_CAL_RELOAD, true));
    Rest(program);
    times->own.push_back(TimeCalendarCommand(program, IDM_CAL_RELOAD, false));
  }
  StopProgram(&program);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  ProbeFolders folders;
  int runs = 0;
  if (!ReadProbeArguments(argc, argv, "day_view_probe", &folders, &runs)) return 2;
  Reloads openGl[2], gdi[2];
  for (auto [gl, results] : {std::pair{true, openGl}, std::pair{false, gdi}}) {
    if (!TakeTurns(folders, runs, results,
                   [gl](const std::string& folder, int count, Reloads* times) {
                     return TimeReloads(folder, gl, count, times);
                   }))
      return 1;
  }
  std::printf(
      "Orvane95's day view, a day of %d appointments (288 timed, one in each 5-minute slot) "
      "reloaded, from a window at rest:\n",
      kCrowdedAppointments);
  std::printf("the whole view painted:\n");
  PrintSpreads("OpenGL column (default)", openGl[0].whole, openGl[1].whole, kTargetMs);
  PrintSpreads("GDI column", gdi[0].whole, gdi[1].whole, 0);
  std::printf("painted as the program repaints after a reload:\n");
  PrintSpreads("OpenGL column (default)", openGl[0].own, openGl[1].own, kTargetMs);
  PrintSpreads("GDI column", gdi[0].own, gdi[1].own, 0);
  return 0;
}
