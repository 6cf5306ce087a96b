// Measures the start of Orvane95: the time from process start until its frame is shown, and the
// working set once the start-up messages have been handled. Runs the program several times,
// closes it each time, and prints every run and the least, median and greatest of each.
//   startup_probe PROGRAM RUNS [ARGUMENT]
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_probe PROGRAM RUNS [ARGUMENT]\n");
    return 2;
  }
  std::string program = argv[1];
  int runs = std::max(1, std::atoi(argv[2]));
  std::string line = "\"" + program + "\"";
  if (argc > 3) line += std::string(" ") + argv[3];
  std::string folder = program.substr(0, program.find_last_of("\\/"));
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> times, workingSets;
  for (int run = 0; run < runs; ++run) {
    std::vector<char> command(line.begin(), line.end());
    command.push_back('\0');
    STARTUPINFOA startup = {sizeof startup};
    PROCESS_INFORMATION info = {};
    LARGE_INTEGER begin, end;
    QueryPerformanceCounter(&begin);
    if (!CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &info)) {
      std::fprintf(stderr, "cannot start %s\n", program.c_str());
      return 1;
    }
    Search search = {info.dwProcessId, nullptr};
    DWORD started = GetTickCount();
    while (!search.frame && GetTickCount() - started < kTimeoutMs) {
      EnumWindows(FindFrame, reinterpret_cast<LPARAM>(&search));
      if (!search.frame) Sleep(2);  // a fine poll: the time until the frame is what is measured
    }
    QueryPerformanceCounter(&end);
    if (!search.frame) {
      std::fprintf(stderr, "run %d: no frame\n", run + 1);
      TerminateProcess(info.hProcess, 9);
      return 1;
    }
    double ms = 1000.0 * (end.QuadPart - begin.QuadPart) / frequency.QuadPart;
    // The working set is read a fixed while after the frame showed, so that runs compare.
    Sleep(kSettleMs);
    PROCESS_MEMORY_COUNTERS memory = {sizeof memory};
    GetProcessMemoryInfo(info.hProcess, &memory, sizeof memory);
    double mb = memory.WorkingSetSize / (1024.0 * 1024.0);
    times.push_back(ms);
    workingSets.push_back(mb);
    std::printf("run %2d: frame shown after %7.1f ms, working set %6.1f MB\n", run + 1, ms, mb);
    PostMessageA(search.frame, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(info.hProcess, kTimeoutMs) != WAIT_OBJECT_0) {
      TerminateProcess(info.hProcess, 9);
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
  }
  std::printf("%d runs\n", runs);
  PrintSpread("frame shown after", times, "ms");
  PrintSpread("working set", workingSets, "MB");
  return 0;
}
