// The crash sweep over the steps that span files: the steps run one after the other from the
// database MakeItems made, and the crash points are spread over all of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/database/database.h"
#include "app/database/tests/spanning_work_steps.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/intent_journal.h"
#include "store/sections/tests/crash_database.h"
#include "testsupport/test_folder.h"

void SweepSpanningWork(const std::vector<Step>& steps, CrashModel model, int maxPoints,
                       const SpanningRestart& restart) {
  TestFolder start{"start"};
  MakeItems(start.path());
  // The run without a crash: what a start reads before the first step and after each.
  std::vector<std::string> states;
  {
    TestFolder folder{"work"};
    ASSERT_TRUE(CopyFolderFiles(start.path(), folder.path()));
    SetDatabaseFolder(folder.path());
    ASSERT_EQ(OpenAllData(), 1);
    states.push_back(restart.read());
    std::string whole = ReadDatabase();
    for (const Step& step : steps) {
      EXPECT_TRUE(step.work()) << step.name;
      const std::string after = ReadDatabase();
      EXPECT_TRUE(step.done(whole, after)) << step.name << " did not do its work; found:\n"
                                           << after;
      whole = after;
      states.push_back(restart.read());
    }
    CloseAllData();
    EXPECT_FALSE(NameExists(JoinPath(folder.path(), kIntentJournalName)));
  }
  const int stepCount = static_cast<int>(steps.size());
  int ended = -1;
  auto run = [&](const std::string& folder) {
    ended = -1;
    CloseDatabaseAtEnd drop;
    SetDatabaseFolder(folder);
    OpenAllData();
    if (CrashHappened()) return;
    MarkWorkloadStart();
    for (ended = 0; ended < stepCount; ++ended) {
      bool ok = steps[static_cast<std::size_t>(ended)].work();
      if (CrashHappened()) return;
      EXPECT_TRUE(ok) << steps[static_cast<std::size_t>(ended)].name << " failed without a crash";
    }
    MarkWorkloadEnd();
  };
  auto check = [&](const std::string& folder, int nth) {
    if (ended < 0) return;  // cut short while the database was opened: nothing done yet
    restart.restart(folder, nth);
    SetDatabaseFolder(folder);
    ASSERT_EQ(OpenAllData(), 1);
    const std::string found = restart.read();
    CloseAllData();
    const std::string& whole = states[static_cast<std::size_t>(ended)];
    const bool inFlight = ended < stepCount && found == states[ended + 1];
    EXPECT_TRUE(found == whole || inFlight)
        << (ended < stepCount ? steps[static_cast<std::size_t>(ended)].name : "the end")
        << " was cut after " << ended << " steps had ended; found:\n"
        << found << "expected:\n"
        << whole << (ended < stepCount ? "or:\n" + states[ended + 1] : std::string());
    EXPECT_FALSE(NameExists(JoinPath(folder, kIntentJournalName)));
  };
  CrashSweepResult result = SweepCrashes(
      "work over several files", maxPoints, run, check, model,
      [&](const std::string& folder) { ASSERT_TRUE(CopyFolderFiles(start.path(), folder)); });
  EXPECT_GE(result.crashPoints, 40);
}
