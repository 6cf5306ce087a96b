// Crash sweep over opening and closing a whole database: a new one is made, closed, opened and
// closed again. After a crash at any file operation (and a second one while the next start
// opens it) the database opens, and once closed its files are those of a database made
// without a crash: every file whole, with all its defaults.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/database/database.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/unique_ids.h"
#include "store/engine/user_settings_file.h"
#include "testsupport/crash_sweep.h"
#include "testsupport/test_folder.h"

namespace {

LocalDateTime FixedClock() {
  return LocalDateTime{2003, 5, 20, 9, 30, 0, 2};
}

using Snapshot = std::map<std::string, std::string>;

// The files of the folder, leftovers of a creation cut short ("*.new") aside.
Snapshot TakeSnapshot(const std::string& folder) {
  std::vector<std::string> names;
  ListFolderFiles(folder, &names);
  Snapshot files;
  for (const std::string& name : names) {
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".new") == 0) continue;
    files[name] = ReadWholeFile(JoinPath(folder, name));
  }
  return files;
}

// Closes what a crashed run left open while the crash still holds: nothing more is written.
// A close that fails fatally throws; the next call goes on with the parts after it.
struct DropOnCrash {
  ~DropOnCrash() {
    if (!CrashHappened()) return;
    for (std::size_t tries = 0; tries <= GetDataParts().size(); ++tries) {
      try {
        CloseAllData();
        return;
      } catch (...) {
      }
    }
  }
};

class DatabaseCrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousClock_ = SetClockOverride(FixedClock);
    previousFlush_ = SetSafeFlush(0);
    SetProgramFolder(program_.path());
    AllocResultLists();
  }
  void TearDown() override {
    CloseAllData();
    FreeResultLists();
    SetUserSettingsFile("");
    SetDatabaseFolder("");
    SetProgramFolder("");
    SetSafeFlush(previousFlush_);
    SetClockOverride(previousClock_);
  }

  TestFolder program_{"program"};
  ClockOverride previousClock_ = nullptr;
  int previousFlush_ = 1;
};

TEST_F(DatabaseCrashTest, ADatabaseCutShortOpensWholeNextTime) {
  Snapshot made;
  {
    TestFolder folder{"made"};
    SetDatabaseFolder(folder.path());
    ASSERT_EQ(OpenAllData(), 1);
    CloseAllData();
    made = TakeSnapshot(folder.path());
  }
  auto run = [&](const std::string& folder) {
    DropOnCrash drop;
    SetDatabaseFolder(folder);
    for (int i = 0; i < 2 && !CrashHappened(); ++i) {
      OpenAllData();
      CloseAllData();
    }
  };
  auto check = [&](const std::string& folder, int nth) {
    RunWithCrashAt(1 + nth * 13 % 200, [&] {
      DropOnCrash drop;
      OpenAllData();
      CloseAllData();
    });
    ASSERT_EQ(OpenAllData(), 1);
    EXPECT_NE(AllocateUniqueId(), kNoUniqueId);
    CloseAllData();
    Snapshot found = TakeSnapshot(folder);
    found.erase("unique.fl");  // one id handed out above
    Snapshot expected = made;
    expected.erase("unique.fl");
    for (const auto& [name, bytes] : expected) {
      auto it = found.find(name);
      if (it == found.end()) {
        ADD_FAILURE() << name << " is missing";
      } else if (it->second != bytes) {
        ADD_FAILURE() << name << " differs: " << it->second.size() << " bytes, made "
                      << bytes.size();
      }
    }
    EXPECT_EQ(found.size(), expected.size());
  };
  CrashSweepResult result = SweepCrashes("database open and close", 100, run, check);
  EXPECT_GE(result.crashPoints, 25);
}

}  // namespace
