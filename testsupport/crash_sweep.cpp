#include "testsupport/crash_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/fatal.h"
#include "platform/fault_injection.h"
#include "testsupport/test_folder.h"

namespace {

// Runs the workload armed; a fatal exit counts as part of the crash only after it happened.
void RunArmed(int nth, const std::function<void()>& step) {
  FatalExitHook previous = SetFatalExitHook(FatalExitThrows);
  ArmFileFault(nth, FaultMode::Crash);
  try {
    step();
  } catch (const FatalExit& fatal) {
    if (!CrashHappened()) ADD_FAILURE() << "fatal exit before the crash: " << fatal.text;
  }
  DisarmFileFault();
  SetFatalExitHook(previous);
}

}  // namespace

bool CrashHappened() {
  return FileFaultFired();
}

void RunWithCrashAt(int nth, const std::function<void()>& step) {
  RunArmed(nth, step);
}

CrashSweepResult SweepCrashes(const std::string& name, int maxPoints,
                              const std::function<void(const std::string&)>& run,
                              const std::function<void(const std::string&, int)>& check) {
  CrashSweepResult result;
  {
    TestFolder folder{"crash"};
    RunArmed(1 << 30, [&] { run(folder.path()); });
    result.operations = FileFaultOperationCount();
  }
  constexpr int kEveryUpTo = 40;
#ifdef _WIN32
  // Under Wine every file operation is a round trip to the Wine server: the Windows build
  // tries a quarter of the points; the host build (with sanitizers) tries them all.
  maxPoints = std::max(kEveryUpTo, maxPoints / 4);
#endif
  const int total = result.operations;
  const int stride = std::max(1, (total - kEveryUpTo) / std::max(1, maxPoints - kEveryUpTo));
  for (int nth = 1; nth <= total && result.crashPoints < maxPoints;
       nth += nth < kEveryUpTo ? 1 : stride) {
    SCOPED_TRACE(name + ": crash at file operation " + std::to_string(nth) + " of " +
                 std::to_string(total));
    TestFolder folder{"crash"};
    RunArmed(nth, [&] { run(folder.path()); });
    EXPECT_TRUE(CrashHappened());
    ++result.crashPoints;
    FatalExitHook previous = SetFatalExitHook(FatalExitThrows);
    try {
      check(folder.path(), nth);
    } catch (const FatalExit& fatal) {
      ADD_FAILURE() << "fatal exit after restarting: " << fatal.text;
    }
    SetFatalExitHook(previous);
    if (::testing::Test::HasFailure()) break;
  }
  std::printf("[crash sweep] %s: %d crash points over %d file operations\n", name.c_str(),
              result.crashPoints, total);
  return result;
}
