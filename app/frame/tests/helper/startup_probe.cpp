// Measures the start of Orvane95: the time from process start until its frame is shown, and the
// working set once the start-up messages have been handled. Runs the program several times,
// closes it each time, and prints every run and the least, median and greatest of each.
//   startup_probe PROGRAM RUNS [ARGUMENT]
// With --beside, a reference program and the program take turns run by run, so that both meet
// the same minutes of a shared machine, and the ratio of their medians is printed too:
//   startup_probe --beside REFERENCE PROGRAM RUNS [ARGUMENT]
// --pair does the same with the argument given to both (the same program on two databases):
//   startup_probe --pair REFERENCE PROGRAM RUNS [ARGUMENT]
#include <windows.h>
// psapi.h needs the types of windows.h first.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "testsupport/ui/start_probe.h"

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kSettleMs = 1000;
// A fine poll: the time until the frame is what is measured.
constexpr DWORD kPollMs = 2;

// "least/median/greatest" of the runs.
void PrintSpread(const char* what, const std::vector<double>& values, const char* unit) {
  std::printf("%s min/median/max: %.1f/%.1f/%.1f %s\n", what,
              *std::min_element(values.begin(), values.end()), Median(values),
              *std::max_element(values.begin(), values.end()), unit);
}

struct Run {
  double ms = 0;
  double mb = 0;
};

// Starts the program with its argument, waits for its frame, reads the working set a fixed while
// later and closes it; false when it could not be started or showed no frame.
bool MeasureStart(const std::string& program, const std::string& argument, Run* run) {
  const std::string folder = program.substr(0, program.find_last_of("\\/"));
  PROCESS_INFORMATION info;
  const Stopwatch clock;
  if (!StartProbedProgram(program, argument, folder, &info)) {
    std::fprintf(stderr, "cannot start %s\n", program.c_str());
    return false;
  }
  const HWND frame =
      WaitForShownWindow(info.dwProcessId, "_Orvane_FrameClass_", kTimeoutMs, kPollMs);
  const double ms = clock.Milliseconds();
  if (frame) {
    run->ms = ms;
    // The working set is read a fixed while after the frame showed, so that runs compare.
    Sleep(kSettleMs);
    PROCESS_MEMORY_COUNTERS memory = {sizeof memory};
    GetProcessMemoryInfo(info.hProcess, &memory, sizeof memory);
    run->mb = memory.WorkingSetSize / (1024.0 * 1024.0);
  }
  EndProbedProgram(&info, frame, kTimeoutMs);
  return frame != nullptr;
}

struct Series {
  const char* name;
  std::string program;
  std::vector<double> times, workingSets;
};

void PrintSeries(const Series& series) {
  std::printf("== %s: %zu runs\n", series.name, series.times.size());
  PrintSpread("frame shown after", series.times, "ms");
  PrintSpread("working set", series.workingSets, "MB");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const bool pair = mode == "--pair";
  const bool beside = pair || mode == "--beside";
  const int first = beside ? 2 : 1;  // the first of PROGRAM RUNS [ARGUMENT], after the reference
  if (argc < first + (beside ? 3 : 2)) {
    std::fprintf(stderr,
                 "usage: startup_probe PROGRAM RUNS [ARGUMENT]\n"
                 "       startup_probe --beside REFERENCE PROGRAM RUNS [ARGUMENT]\n"
                 "       startup_probe --pair REFERENCE PROGRAM RUNS [ARGUMENT]\n");
    return 2;
  }
  std::vector<Series> series;
  if (beside) series.push_back({"reference", argv[first], {}, {}});
  const int at = beside ? first + 1 : first;
  series.push_back({"program", argv[at], {}, {}});
  const int runs = std::max(1, std::atoi(argv[at + 1]));
  const std::string argument = argc > at + 2 ? argv[at + 2] : "";
  for (int run = 0; run < runs; ++run) {
    for (Series& one : series) {
      Run measured;
      const bool isReference = beside && &one == &series.front();
      if (!MeasureStart(one.program, isReference && !pair ? "" : argument, &measured)) {
        std::fprintf(stderr, "run %d of %s: no frame\n", run + 1, one.name);
        return 1;
      }
      one.times.push_back(measured.ms);
      one.workingSets.push_back(measured.mb);
      std::printf("run %2d%s%s: frame shown after %7.1f ms, working set %6.1f MB\n", run + 1,
                  beside ? " " : "", beside ? one.name : "", measured.ms, measured.mb);
    }
  }
  if (!beside) {
    std::printf("%d runs\n", runs);
    PrintSpread("frame shown after", series[0].times, "ms");
    PrintSpread("working set", series[0].workingSets, "MB");
    return 0;
  }
  for (const Series& one : series) PrintSeries(one);
  std::printf("median of the program / median of the reference: %.2fx\n",
              Median(series[1].times) / Median(series[0].times));
  return 0;
}
