// What the calendar's view probes share: Orvane95 itself, run from a copy of its program folder
// on the sample database "Example" with every day of April 2003 crowded to 500 appointments, 288
// of them timed (one in each 5-minute slot of the day, the most the store takes, half an hour
// long) and the rest all-day events, the time-slot column drawn with OpenGL as the program's
// default has it (or with GDI, to tell the column's part), the program's own window sizes, and
// the calendar the section the start returns to. The probe drives the program's calendar window
// from its own process and times what the user waits for: the command sent, and the windows it
// changed painted.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

constexpr int kCrowdedAppointments = 500;

// Adds the appointments to "Example" in programFolder (once: a day already crowded is left), and
// sets the column's drawing ([OpenGL] using) and the section the start returns to (Calendar).
// False when the database cannot be opened or an appointment cannot be stored.
bool CrowdProgramCalendar(const std::string& programFolder, bool openGl);

struct RunningProgram {
  PROCESS_INFORMATION process{};
  HWND frame = nullptr;
  HWND calendar = nullptr;
};

// Starts Orvane95 of programFolder directly on "Example", waits until its calendar window shows
// and the start's work is done (the sample notice closed, as a user closes it). False when the
// program showed no calendar.
bool StartProgramCalendar(const std::string& programFolder, RunningProgram* program);
// Both steps for a probe: the calendar crowded with the column's drawing, then the program
// started on it; says which step failed and leaves nothing running when one did.
bool StartCrowdedCalendar(const std::string& programFolder, bool openGl, RunningProgram* program);
// Closes the program as a user does and waits for it to end.
void StopProgram(RunningProgram* program);

// Sends a command to the calendar window and waits until every window of the frame it changed
// is painted and the program answers again; the milliseconds that took. A run during which an
// "Alarm!" box came up is taken again.
double TimeCalendarCommand(const RunningProgram& program, WPARAM command, bool repaintAll);
// Lets the program's windows and the display come to rest, as between a user's clicks (a third
// of a second, in which the program's timers have their turn), the sample's "Alarm!" boxes
// closed.
void Rest(const RunningProgram& program);
// Closes the program's "Alarm!" boxes as the user closes them; true when there was one.
bool CloseAlarmBoxes(const RunningProgram& program);

// Least, median and greatest.
struct Spread {
  double min, median, max;
};
Spread SpreadOf(std::vector<double> times);

// The program folders a probe times: the one measured and, when given, a reference (an older
// build) timed by turns with it, so that both meet the same load of a busy machine; each turn
// starts the program anew and takes kRunsPerTurn runs.
constexpr int kRunsPerTurn = 5;
struct ProbeFolders {
  std::string measured, reference;  // reference empty: none
};
// From the command line "PROGRAM_FOLDER [RUNS] [REFERENCE_FOLDER]"; false (and the usage
// printed) without a folder.
bool ReadProbeArguments(int argc, char** argv, const char* probe, ProbeFolders* folders, int* runs);

// Calls time(folder, count, results) by turns on the measured folder (results[0]) and the
// reference (results[1]) until each has had `runs` runs; false when one call fails.
template <typename Results, typename TimeRuns>
bool TakeTurns(const ProbeFolders& folders, int runs, Results results[2], TimeRuns time) {
  for (int done = 0; done < runs; done += kRunsPerTurn) {
    const int count = std::min(kRunsPerTurn, runs - done);
    if (!time(folders.measured, count, &results[0])) return false;
    if (!folders.reference.empty() && !time(folders.reference, count, &results[1])) return false;
  }
  return true;
}

// "  NAME  min/median/max a/b/c ms", then the reference's spread and the ratio of the medians
// when it was timed, then the target's verdict when one is given (target 0: none).
void PrintSpreads(const char* name, const std::vector<double>& measured,
                  const std::vector<double>& reference, double target);
