// Shared by the crash sweeps over a whole database: the fixture that allocates the result lists
// on the fixed today of the tests and puts every store back afterwards, and the guard that
// drops an open database at the end of a run, while the crash still holds.
#pragma once

#include <gtest/gtest.h>

#include "app/database/database.h"
#include "platform/fatal.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/today.h"

class DatabaseCrashSweepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AllocResultLists();
    SetFixedToday(15, 4, 2003);
  }
  void TearDown() override {
    ResetDataStateForTests();
    FreeResultLists();
    SetDatabaseFolder("");
  }
};

// True when the check of a crashed run cannot model the next start: a store's close ended the
// crashed process with a fatal exit, and the database is still open in this one. The database
// is closed (disarmed) and the point passed over.
inline bool ClosedAfterAFatalExit() {
  if (!IsDataOpen()) return false;
  try {
    CloseAllData();
  } catch (const FatalExit&) {
  }
  return true;
}

// Closes the database when the run ends (after a crash nothing more reaches the files). A
// close that fails fatally throws; the next call goes on with the parts after it, so that the
// database ends closed, as the end of the crashed process leaves it.
struct CloseDatabaseAtEnd {
  ~CloseDatabaseAtEnd() {
    for (std::size_t tries = 0; tries <= GetDataParts().size(); ++tries) {
      try {
        CloseAllData();
        return;
      } catch (const FatalExit&) {
      }
    }
  }
};
