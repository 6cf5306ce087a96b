// What the start probes share: the programs that start a deliverable as a user does and time or
// watch its start (scripts/bench-*.sh run them). The program is started as a process, its
// top-level window waited for with a fine poll, and the program closed as a user closes it.
// Unlike window_driver.h's waits, these neither pump messages nor close "Alarm!" boxes, so the
// time until the window shows is the program's own.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Milliseconds on the performance counter since it was made or restarted.
class Stopwatch {
 public:
  Stopwatch() { Restart(); }
  void Restart() {
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&start_);
  }
  double Milliseconds() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart - start_.QuadPart) /
           static_cast<double>(frequency_.QuadPart);
  }

 private:
  LARGE_INTEGER frequency_, start_;
};

// Starts `"path" arguments` (no arguments when empty) in folder (the probe's own when empty).
// False when the program cannot be started.
bool StartProbedProgram(const std::string& path, const std::string& arguments,
                        const std::string& folder, PROCESS_INFORMATION* process);

// The process's visible top-level window of the class, or null.
HWND FindShownWindow(DWORD processId, const char* className);
// Looks for it every pollMs until it shows; null when it did not within timeoutMs.
HWND WaitForShownWindow(DWORD processId, const char* className, DWORD timeoutMs, DWORD pollMs);

// Closes the program's window (WM_CLOSE) and waits up to timeoutMs for the program to end; one
// without a window, or still running then, is terminated. Closes the handles and clears process.
void EndProbedProgram(PROCESS_INFORMATION* process, HWND window, DWORD timeoutMs);

// The median of the runs: for an even count, the mean of the two middle ones.
double Median(std::vector<double> values);
