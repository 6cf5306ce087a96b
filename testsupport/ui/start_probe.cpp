/*
 * Starts a program, polls until its window shows, and ends it again. StartProbedProgram fills the
 * process record: its id serves the window search and its handles are closed by EndProbedProgram,
 * so a successful start needs that call at the end. The search hands EnumWindows a record on the
 * stack that carries the wanted process and class in and the window out.
 */
#include "testsupport/ui/start_probe.h"

#include <algorithm>

namespace {

struct ShownSearch {
  DWORD processId;
  const char* className;
  HWND found;
};

BOOL CALLBACK MatchShownWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<ShownSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (owner == search->processId && IsWindowVisible(window) &&
      lstrcmpA(name, search->className) == 0) {
    search->found = window;
    // Ends the enumeration, so the first match is the one returned.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

bool StartProbedProgram(const std::string& path, const std::string& arguments,
                        const std::string& folder, PROCESS_INFORMATION* process) {
  std::string line = "\"" + path + "\"";
  if (!arguments.empty()) line += " " + arguments;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  *process = PROCESS_INFORMATION{};
  return CreateProcessA(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, process) != 0;
}

HWND FindShownWindow(DWORD processId, const char* className) {
  ShownSearch search = {processId, className, nullptr};
  EnumWindows(MatchShownWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForShownWindow(DWORD processId, const char* className, DWORD timeoutMs, DWORD pollMs) {
  const DWORD started = GetTickCount();
  HWND window = nullptr;
  // The unsigned difference stays right when the tick count wraps around. With a timeout of 0 no
  // look is taken.
  while (!window && GetTickCount() - started < timeoutMs) {
    window = FindShownWindow(processId, className);
    if (!window) Sleep(pollMs);
  }
  return window;
}

void EndProbedProgram(PROCESS_INFORMATION* process, HWND window, DWORD timeoutMs) {
  if (window) PostMessageA(window, WM_CLOSE, 0, 0);
  // Without a window there is nothing to ask, so the program is terminated at once instead of
  // after the timeout.
  if (!window || WaitForSingleObject(process->hProcess, timeoutMs) != WAIT_OBJECT_0)
    TerminateProcess(process->hProcess, 9);
  CloseHandle(process->hThread);
  CloseHandle(process->hProcess);
  *process = PROCESS_INFORMATION{};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // Needs at least one value. For 10, 1, 3, 2 the sorted middle pair is 2 and 3, giving 2.5; for
  // three values it is the one at index 1.
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
