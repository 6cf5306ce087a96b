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

namespace {

constexpr DWORD kTimeoutMs = 30000;
constexpr DWORD kSettleMs = 1000;

struct Search {
  DWORD processId;
  HWND frame;
};

BOOL CALLBACK FindFrame(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (owner == search->processId && IsWindowVisible(window) &&
      lstrcmpA(name, "_Orvane_FrameClass_") == 0) {
    search->frame = window;
    return FALSE;
  }
  return TRUE;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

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
  std::string line = "\"" + program + "\"";
  if (!argument.empty()) line += " " + argument;
  std::string folder = program.substr(0, program.find_last_of("\\/"));
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<char> command(line.begin(), line.end());
  command.push_back('\0');
  STARTUPINFOA startup = {sizeof startup};
  PROCESS_INFORMATION info = {};
  LARGE_INTEGER begin, end;
  QueryPerformanceCounter(&begin);
  if (!CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &info)) {
    std::fprintf(stderr, "cannot start %s\n", program.c_str());
    return false;
  }
  Search search = {info.dwProcessId, nullptr};
  DWORD started = GetTickCount();
  while (!search.frame && GetTickCount() - started < kTimeoutMs) {
    EnumWindows(FindFrame, reinterpret_cast<LPARAM>(&search));
    if (!search.frame) Sleep(2);  // a fine poll: the time until the frame is what is measured
  }
  QueryPerformanceCounter(&end);
  bool shown = search.frame != nullptr;
  if (shown) {
    run->ms = 1000.0 * (end.QuadPart - begin.QuadPart) / frequency.QuadPart;
    // The working set is read a fixed while after the frame showed, so that runs compare.
    Sleep(kSettleMs);
    PROCESS_MEMORY_COUNTERS memory = {sizeof memory};
    GetProcessMemoryInfo(info.hProcess, &memory, sizeof memory);
    run->mb = memory.WorkingSetSize / (1024.0 * 1024.0);
    PostMessageA(search.frame, WM_CLOSE, 0, 0);
  }
  if (!shown || WaitForSingleObject(info.hProcess, kTimeoutMs) != WAIT_OBJECT_0) {
    TerminateProcess(info.hProcess, 9);
  }
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return shown;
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
