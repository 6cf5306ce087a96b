#include "testsupport/crash_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "testsupport/test_folder.h"

namespace {

// Runs the workload armed; a fatal exit counts as part of the crash only after it happened.
void RunArmed(int nth, const std::function<void()>& step, FaultMode mode = FaultMode::Crash) {
  ScopedHooks fatal(kFatalExitThrows);
  ArmFileFault(nth, mode);
  try {
    step();
  } catch (const FatalExit& fatal) {
    if (!CrashHappened()) ADD_FAILURE() << "fatal exit before the crash: " << fatal.text;
  }
  if (mode == FaultMode::PowerLoss) LosePower();
  DisarmFileFault();
}

int g_workloadStart = 0;
int g_workloadEnd = -1;

}  // namespace

void MarkWorkloadStart() {
  g_workloadStart = FileFaultOperationCount();
}

void MarkWorkloadEnd() {
  g_workloadEnd = FileFaultOperationCount();
}

bool CrashHappened() {
  return FileFaultFired();
}

void RunWithCrashAt(int nth, const std::function<void()>& step) {
  RunArmed(nth, step);
}

namespace {

// The operations after first: every one of the first everyUpTo, then the rest of the budget
// spread evenly over those after them, the last operation always among them, so that the end
// of a long workload is sampled too.
std::vector<int> CrashPoints(int first, int total, int maxPoints, int everyUpTo) {
  std::vector<int> points;
  const int dense = std::min(total, first + everyUpTo);
  for (int nth = first + 1; nth <= dense; ++nth) points.push_back(nth);
  const long long rest = total - dense;
  if (rest <= 0) return points;
  const long long samples = std::min<long long>(rest, std::max(1, maxPoints - everyUpTo));
  for (long long k = 1; k <= samples; ++k)
    points.push_back(dense + static_cast<int>((k * rest + samples - 1) / samples));
  return points;
}

CrashSweepResult Sweep(const std::string& name, int maxPoints, CrashModel model,
                       const std::function<void(const std::string&)>& run,
                       const std::function<void(const std::string&, int)>& check,
                       const std::function<void(const std::string&)>& prepare) {
  CrashSweepResult result;
  {
    TestFolder folder{"crash"};
    if (prepare) prepare(folder.path());
    g_workloadStart = 0;
    g_workloadEnd = -1;
    RunArmed(1 << 30, [&] { run(folder.path()); });
    result.operations = g_workloadEnd >= 0 ? g_workloadEnd : FileFaultOperationCount();
  }
  constexpr int kEveryUpTo = 40;
  // The long run before a release (scripts/fuzz-long.sh) tries more points.
  if (const char* scale = std::getenv("ORVANE_CRASH_POINTS_SCALE"))
    maxPoints *= std::max(1, std::atoi(scale));
#ifdef _WIN32
  // Under Wine every file operation is a round trip to the Wine server: the Windows build
  // tries a quarter of the points; the host build (with sanitizers) tries them all.
  maxPoints = std::max(kEveryUpTo, maxPoints / 4);
#endif
  const int total = result.operations;
  for (int nth : CrashPoints(g_workloadStart, total, maxPoints, kEveryUpTo)) {
    SCOPED_TRACE(name + ": crash at file operation " + std::to_string(nth) + " of " +
                 std::to_string(total));
    TestFolder folder{"crash"};
    if (prepare) prepare(folder.path());
    FaultMode mode = model == CrashModel::kPowerLoss ? FaultMode::PowerLoss
                     : model == CrashModel::kProcessTornWrites && result.crashPoints % 2
                         ? FaultMode::CrashTornWrite
                         : FaultMode::Crash;
    RunArmed(
        nth, [&] { run(folder.path()); }, mode);
    EXPECT_TRUE(CrashHappened());
    ++result.crashPoints;
    ScopedHooks fatal(kFatalExitThrows);
    try {
      check(folder.path(), nth);
    } catch (const FatalExit& fatal) {
      ADD_FAILURE() << "fatal exit after restarting: " << fatal.text;
    }
    if (::testing::Test::HasFailure()) break;
  }
  std::printf("[crash sweep] %s: %d crash points over %d file operations\n", name.c_str(),
              result.crashPoints, total);
  return result;
}

}  // namespace

CrashSweepResult SweepCrashes(const std::string& name, int maxPoints,
                              const std::function<void(const std::string&)>& run,
                              const std::function<void(const std::string&, int)>& check,
                              CrashModel model,
                              const std::function<void(const std::string&)>& prepare) {
  static const char* const kSuffix[] = {"", " (torn writes)", " (power loss)"};
  // The newer models also stop the process at folder operations, access checks and profile
  // reads; the plain one keeps the numbering of the sweeps written before them.
  CountEveryFileOperation(model != CrashModel::kProcess);
  CrashSweepResult result =
      Sweep(name + kSuffix[static_cast<int>(model)], maxPoints, model, run, check, prepare);
  CountEveryFileOperation(false);
  return result;
}
