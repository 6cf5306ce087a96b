// Crash sweeps: a workload runs once to count its file operations, then once for each sampled
// N with the process "dying" at operation N (the fault injector's crash mode), each time in a
// fresh folder. After every crash the workload's objects are dropped, the injector is disarmed
// and a check looks at the files as the next start of the program would find them.
#pragma once

#include <functional>
#include <string>

struct CrashSweepResult {
  int operations = 0;   // file operations of the whole workload
  int crashPoints = 0;  // runs with a crash
};

// run(folder) does the work and returns at the first step that ends after the crash
// (CrashHappened()), leaving its objects to be dropped without a clean close; a FatalExit
// thrown after the crash counts as part of it. check(folder, nth) then runs disarmed. Every N
// up to 40 is tried, then samples spread evenly, maxPoints runs at most (a quarter of that
// in the Windows build, where file operations are slow). The result is also
// printed, so that a run of the test program shows how much was tried.
CrashSweepResult SweepCrashes(const std::string& name, int maxPoints,
                              const std::function<void(const std::string& folder)>& run,
                              const std::function<void(const std::string& folder, int nth)>& check);

// True once the armed crash has happened: the workload must stop there.
bool CrashHappened();

// Runs step with a second crash armed at operation nth (none when it has fewer operations):
// a crash during the recovery of the first one. FatalExit after that crash is swallowed.
void RunWithCrashAt(int nth, const std::function<void()>& step);
