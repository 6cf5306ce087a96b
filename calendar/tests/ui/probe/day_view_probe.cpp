// Times the calendar's day view in Orvane95 itself as a user meets it: the program run from the
// copy of its program folder given, on "Example" with 500 appointments on 15 April 2003 (and
// every other day of April), most of them timed, in the program's own window sizes, with the
// time-slot column drawn with OpenGL as the program's default has it (crowded_program.h). A
// reload (the day read and its result list built) with the whole view painted again, every
// control included, from a window at rest; prints least, median and greatest of the runs in
// milliseconds. Beside it, taking turns with it, the same reload painted as the program
// repaints after it (what the reload itself changed, as a user sees after a date is chosen or an
// appointment stored). The same follows with the column drawn with GDI, to tell the column's
// part (scripts/bench-day-view.sh runs it under Wine; the target is 10 ms with OpenGL).
//   day_view_probe PROGRAM_FOLDER [RUNS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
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
  if (argc < 2) {
    std::printf("usage: day_view_probe PROGRAM_FOLDER [RUNS]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  Reloads openGl, gdi;
  if (!TimeReloads(folder, true, runs, &openGl) || !TimeReloads(folder, false, runs, &gdi))
    return 1;
  const Spread withGl = SpreadOf(openGl.whole), withGdi = SpreadOf(gdi.whole);
  const Spread ownGl = SpreadOf(openGl.own), ownGdi = SpreadOf(gdi.own);
  std::printf(
      "Orvane95's day view, a day of %d appointments (288 timed, one in each 5-minute slot) "
      "reloaded, from a window at rest:\n"
      "  the whole view painted, time-slot column with OpenGL (the program's default)\n"
      "    min/median/max %.2f/%.2f/%.2f ms over %d runs (target %.0f ms): %s\n"
      "  the whole view painted, time-slot column with GDI\n"
      "    min/median/max %.2f/%.2f/%.2f ms\n"
      "  painted as the program repaints after a reload, OpenGL column\n"
      "    min/median/max %.2f/%.2f/%.2f ms\n"
      "  painted as the program repaints after a reload, GDI column\n"
      "    min/median/max %.2f/%.2f/%.2f ms\n",
      kCrowdedAppointments, withGl.min, withGl.median, withGl.max, runs, kTargetMs,
      withGl.median < kTargetMs ? "ok" : "SLOW", withGdi.min, withGdi.median, withGdi.max,
      ownGl.min, ownGl.median, ownGl.max, ownGdi.min, ownGdi.median, ownGdi.max);
  return 0;
}
