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

// What the crash is.
enum class CrashModel {
  kProcess,            // the process dies at the operation
  kProcessTornWrites,  // the same, every other time in the middle of a write: half of it lands
                       // (this model and the next also stop at folder operations, access
                       // checks and profile reads)
  kPowerLoss,          // the machine loses its power: writes not yet flushed are lost too
                       // (the POSIX backend's model; a process crash in the Windows build)
};

// run(folder) does the work and returns at the first step that ends after the crash
// (CrashHappened()), leaving its objects to be dropped without a clean close; a FatalExit
// thrown after the crash counts as part of it. check(folder, nth) then runs disarmed. Every N
// up to 40 is tried, then samples spread evenly up to the last operation: maxPoints runs at
// most, or 41 when maxPoints leaves none after the 40th (a quarter of maxPoints in the Windows
// build, where file operations are slow; times ORVANE_CRASH_POINTS_SCALE when that is set, for
// the long run before a release). prepare(folder), when given, lays down what
// the workload starts from before the fault injector is armed. The result is also printed, so
// that a run of the test program shows how much was tried.
CrashSweepResult SweepCrashes(const std::string& name, int maxPoints,
                              const std::function<void(const std::string& folder)>& run,
                              const std::function<void(const std::string& folder, int nth)>& check,
                              CrashModel model = CrashModel::kProcess,
                              const std::function<void(const std::string& folder)>& prepare = {});

// Called by a workload where the work to sweep begins: the operations before it in the run that
// counts them (opening a database, say) are not sampled.
void MarkWorkloadStart();

// Called by a workload where the work to sweep ends: the operations after it in the run that
// counts them (a clean close, say) are not sampled.
void MarkWorkloadEnd();

// True once the armed crash has happened: the workload must stop there.
bool CrashHappened();

// Runs step with a second crash armed at operation nth (none when it has fewer operations):
// a crash during the recovery of the first one. FatalExit after that crash is swallowed.
void RunWithCrashAt(int nth, const std::function<void()>& step);
