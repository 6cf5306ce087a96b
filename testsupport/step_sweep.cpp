#include "testsupport/step_sweep.h"

#include <gtest/gtest.h>

#include "testsupport/test_folder.h"

CrashSweepResult SweepSteps(const StepSweep& sweep) {
  // The states of a run without a crash: before the first step and after each one.
  std::vector<std::string> states;
  {
    TestFolder folder{"steps"};
    if (sweep.prepare) sweep.prepare(folder.path());
    sweep.start(folder.path());
    states.push_back(sweep.state(folder.path()));
    for (std::size_t i = 0; i < sweep.steps.size(); ++i) {
      if (!sweep.steps[i](folder.path()))
        ADD_FAILURE() << sweep.name << ": step " << i + 1 << " failed";
      states.push_back(sweep.state(folder.path()));
    }
    if (sweep.drop) sweep.drop();
  }
  if (::testing::Test::HasFailure()) return {};
  int ended = 0;
  auto run = [&](const std::string& folder) {
    ended = -1;  // the start has not ended
    sweep.start(folder);
    if (!CrashHappened()) {
      ended = 0;
      for (const auto& step : sweep.steps) {
        bool ok = step(folder);
        if (CrashHappened()) break;
        if (!ok) ADD_FAILURE() << sweep.name << ": step " << ended + 1 << " failed without a crash";
        ++ended;
      }
    }
    if (sweep.drop) sweep.drop();  // while the crash still holds: nothing more is written
  };
  auto check = [&](const std::string& folder, int) {
    if (ended < 0) return;  // cut short while the folder was made ready: nothing was done yet
    std::string found = sweep.state(folder);
    const std::string& whole = states[static_cast<std::size_t>(ended)];
    bool inFlight =
        static_cast<std::size_t>(ended) + 1 < states.size() && found == states[ended + 1];
    EXPECT_TRUE(found == whole || inFlight)
        << ended << " of " << sweep.steps.size() << " steps had ended; found:\n"
        << found << "\nexpected:\n"
        << whole
        << (static_cast<std::size_t>(ended) + 1 < states.size() ? "\nor:\n" + states[ended + 1]
                                                                : std::string());
    if (sweep.goesOn && !::testing::Test::HasFailure()) sweep.goesOn(folder);
    if (sweep.drop) sweep.drop();
  };
  return SweepCrashes(sweep.name, sweep.maxPoints, run, check, sweep.model, sweep.prepare);
}
