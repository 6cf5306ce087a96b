// Crash sweep over the field order "adrforder.op": made with its defaults, then positions
// given, reset and given again. After a crash at any file operation the next start reads the
// order after the last change that ended, or after the one in flight.
#include <gtest/gtest.h>

#include <string>

#include "address/field_order.h"
#include "platform/file_io.h"
#include "testsupport/step_sweep.h"

namespace {

std::string Path(const std::string& folder) {
  return JoinPath(folder, "adrforder.op");
}

TEST(FieldOrderCrash, EveryChangeIsWholeOrAbsentAfterACrash) {
  StepSweep sweep;
  sweep.name = "address field order";
  sweep.start = [](const std::string&) {};
  sweep.steps = {
      [](const std::string& folder) { return LoadFieldOrder(Path(folder)) == 1; },
      [](const std::string&) { return SetFieldPosition(0, 30, 0) == 1; },
      [](const std::string&) { return SetFieldPosition(5, 39, 2) == 1; },
      [](const std::string&) { return SetFieldPosition(2, 24, 15) == 1; },
      [](const std::string&) { return ResetFieldOrderChecked(0) == 1; },
      [](const std::string&) { return SetFieldPosition(3, 33, 1) == 1; },
  };
  sweep.state = [](const std::string& folder) {
    std::string state = NameExists(Path(folder)) ? "" : "missing ";
    LoadFieldOrder(Path(folder));
    for (int group = 0; group < kFieldOrderGroups; ++group) {
      for (int p = kFirstUserField; p < kFieldOrderSlots; ++p)
        state += std::to_string(FindFieldAtPosition(group, p)) + " ";
      state += "\n";
    }
    return state;
  };
  CrashSweepResult result = SweepSteps(sweep);
  EXPECT_GE(result.crashPoints, 20);
}

}  // namespace
