// Crash sweep over "bck.fl" made at a start: after a crash the flag is missing (made again at
// the next start) or readable, so that the repair tool that an unclean exit starts can run.
#include <gtest/gtest.h>

#include <string>

#include "store/engine/clean_exit_flag.h"
#include "testsupport/step_sweep.h"
#include "tools/maintenance/pass_state.h"

namespace {

TEST(CleanExitFlagCrash, TheFlagIsMissingOrReadableAfterACrash) {
  StepSweep sweep;
  sweep.name = "bck.fl at a start";
  sweep.start = [](const std::string& folder) { CheckCleanExitFlag(folder); };
  sweep.steps = {
      [](const std::string& folder) {
        CheckCleanExitFlag(folder);
        return CreateCleanExitFlag() == 1;
      },
      [](const std::string& folder) {
        CheckCleanExitFlag(folder);
        return SetCleanExit() == 1;
      },
  };
  sweep.state = [](const std::string& folder) {
    if (CheckCleanExitFlag(folder) != 1) return std::string("missing");
    PassState state = ReadPassState(folder);
    return std::string(state.readable ? "readable " : "unreadable ") + std::to_string(state.value);
  };
  EXPECT_GE(SweepSteps(sweep).crashPoints, 8);
}

}  // namespace
