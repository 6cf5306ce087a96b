// Crash sweeps over the work that spans files (app/database/tests/spanning_work_steps.h),
// restarted as the program restarts after an unclean exit: the repair tool runs on the files as
// the crash left them, then the database opens. A step that the crash cut must reach the user
// whole or not at all, also through the repair (a series deleted into the bin must not stay in
// the calendar in part); a second crash inside the repair is taken up by the next run of it.
// The repair gives every item a new id and place, so the database is compared by names.
#include <gtest/gtest.h>

#include <string>

#include "app/database/tests/spanning_work_steps.h"
#include "platform/file_io.h"
#include "store/sections/tests/crash_database.h"
#include "testsupport/crash_sweep.h"
#include "testsupport/test_folder.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/repair_run.h"
#include "tools/maintenance/tests/counting_progress.h"

namespace {

// The start after an unclean exit: "bck.fl" says the last run did not end cleanly, the repair
// runs (a second crash may cut it; the next start runs it again), then the open.
void RepairAfterCrash(const std::string& folder, int nth) {
  ASSERT_TRUE(WriteWholeFile(JoinPath(folder, kPassStateFileName), std::string(1, '\0')));
  ForgetConversionMarker();
  RunWithCrashAt(1 + nth * 17 % 400, [&folder] {
    CountingProgress progress;
    RunRepair(folder, &progress);
  });
  ForgetConversionMarker();
  if (ReadPassState(folder).value == kPassRebuilt) return;
  CountingProgress progress;
  ASSERT_EQ(RunRepair(folder, &progress), RepairOutcome::kStartMainProgram);
}

const SpanningRestart kRepairThenOpen{RepairAfterCrash, ReadDatabaseByNames};

class SpanningWorkRepairTest : public DatabaseCrashSweepTest {
 protected:
  void SetUp() override {
    DatabaseCrashSweepTest::SetUp();
    ResetTodoRemover();
  }
  void TearDown() override {
    DatabaseCrashSweepTest::TearDown();
    ForgetConversionMarker();
  }
};

TEST_F(SpanningWorkRepairTest, EveryStepIsWholeOrAbsentAfterACrashAndTheRepair) {
  SweepSpanningWork(Steps(), CrashModel::kProcessTornWrites, 44, kRepairThenOpen);
}

}  // namespace
