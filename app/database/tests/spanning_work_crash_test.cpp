// Crash sweeps over the work that spans files (spanning_work_steps.h), restarted with a plain
// open as the program does when it finds no mark of an unclean exit. After a crash at any file
// operation (or a power loss, which also loses the writes not yet flushed), and a second crash
// while the next start settles it, the next start finds each step whole or absent: every record
// of every store, the link records and the bin compared whole. Each step must also do what it is
// for, so that a step that does nothing (a remover that removes nothing) fails the sweep, and a
// step that is not journaled is caught.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "app/database/tests/spanning_work_steps.h"
#include "links/recycle_bin.h"
#include "store/engine/section_codes.h"
#include "store/sections/recurrence_series.h"
#include "store/sections/tests/crash_database.h"
#include "store/sections/todo_global.h"
#include "testsupport/crash_sweep.h"

namespace {

// The next open, with a second crash while it settles what the first one cut.
const SpanningRestart kPlainOpen{[](const std::string&, int nth) {
                                   RunWithCrashAt(1 + nth * 13 % 300, [] {
                                     CloseDatabaseAtEnd drop;
                                     OpenAllData();
                                   });
                                 },
                                 ReadDatabase};

class SpanningWorkCrashTest : public DatabaseCrashSweepTest {
 protected:
  void SetUp() override {
    DatabaseCrashSweepTest::SetUp();
    ResetTodoRemover();
  }
};

TEST_F(SpanningWorkCrashTest, EveryStepIsWholeOrAbsentAfterACrash) {
  SweepSpanningWork(Steps(), CrashModel::kProcessTornWrites, 80, kPlainOpen);
}

#ifndef _WIN32
// The Windows backend has no power-loss model (a power loss is a process crash there).
TEST_F(SpanningWorkCrashTest, EveryStepIsWholeOrAbsentAfterAPowerLoss) {
  SweepSpanningWork(Steps(), CrashModel::kPowerLoss, 60, kPlainOpen);
}
#endif

// The sweep can fail: a to-do "deleted" by a remover that removes nothing, a to-do delete whose
// bin copy and removal are not journaled (a crash between them leaves the to-do both in its
// store and in the bin), and a series added or changed without its journal (a crash in the
// middle leaves part of it).
TEST_F(SpanningWorkCrashTest, AStepThatDoesNothingOrIsNotJournaledFailsTheSweep) {
  const Step todo = StepNamed("to-do into the bin");
  const Step add = StepNamed("series added");
  const Step change = StepNamed("series' rule changed");
  struct Broken {
    const char* what;
    std::function<void()> breakIt;
    Step step;
    int points = 60;  // the rule change is long: the Windows build's quarter must reach its middle
  } broken[] = {
      {"a remover that removes nothing", [] { g_removeTodo = [](const TodoItem&) { return 1; }; },
       todo},
      {"a delete without its journal",
       [] {},
       {todo.name,
        [] {
          TheTodoStore().SetTodoFilterAll(false);
          TheTodoStore().ReloadTodoList();
          TodoItem item = MakeEmptyTodoItem();
          return TheTodoStore().GetTodoItemAt(&item, 0) == 1 &&
                 MoveToRecycleBin(item.recordPosition, kSectionTodo) == 1 &&
                 TheTodoStore().DeleteTodoRecord(item, false) == 1;
        },
        todo.done}},
      {"a series added without its journal",
       [] {},
       {add.name,
        [add] {
          SeriesWriteHooks plain = InstalledHooks<SeriesWriteHooks>();
          plain.add = nullptr;
          InstallHooks(plain);
          return add.work();
        },
        add.done}},
      {"a rule change without its journal",
       [] {},
       {change.name,
        [change] {
          SeriesWriteHooks plain = InstalledHooks<SeriesWriteHooks>();
          plain.replace = nullptr;
          InstallHooks(plain);
          return change.work();
        },
        change.done},
       320},
  };
  for (const Broken& b : broken) {
    SCOPED_TRACE(b.what);
    b.breakIt();
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      SweepSpanningWork({b.step}, CrashModel::kProcess, b.points, kPlainOpen);
    }
    EXPECT_GT(failures.size(), 0) << "the sweep passed " << b.what;
    ResetDataStateForTests();
    ResetTodoRemover();
  }
}

}  // namespace
