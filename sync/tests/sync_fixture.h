// Set-up of the sync tests: the exchange files in a temporary program folder that is also the
// database folder, the process's time zone pinned (device times are local times), and helpers
// that write and read exchange files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/sections/tests/database_fixture.h"
#include "sync/handheld_files.h"
#include "testsupport/test_folder.h"

#ifdef ORVANE_EXAMPLE_DIR
// The sample database "Example" of the build's program folder.
inline std::string ExampleFolder() {
  std::string path = ORVANE_EXAMPLE_DIR;
#ifdef _WIN32
  if (!path.empty() && path[0] == '/') {
    path = "Z:" + path;
    std::replace(path.begin(), path.end(), '/', '\\');
  }
#endif
  return path;
}
#endif

// US Eastern time: both C libraries know its daylight saving, which covers July.
inline void PinTimeZone(const char* zone = "EST5EDT") {
#ifdef _WIN32
  _putenv_s("TZ", zone);
  _tzset();
#else
  setenv("TZ", zone, 1);
  tzset();
#endif
}

// Files only: a temporary folder that is both the program and the database folder.
class SyncFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolder(folder_.path());
    SetDatabaseFolder(folder_.path());
  }
  void TearDown() override { SetProgramFolder(""); }

  template <typename Record>
  void WriteRecords(const std::string& path, const std::vector<Record>& records) {
    std::string bytes(reinterpret_cast<const char*>(records.data()),
                      records.size() * sizeof(Record));
    ASSERT_TRUE(WriteWholeFile(path, bytes));
  }

  TestFolder folder_{"sync"};
};

// An open database as well, on the fixed today of the store tests (15 April 2003).
class SyncDatabaseTest : public DatabaseTest {
 protected:
  SyncDatabaseTest() : DatabaseTest("syncdb") {}
  void SetUp() override {
    PinTimeZone();
    SetProgramFolder(folder_.path());
    DatabaseTest::SetUp();
  }
  void TearDown() override {
    DatabaseTest::TearDown();
    SetProgramFolder("");
  }
};

inline PocketMemoRecord Memo(std::int32_t id, std::int32_t attributes = 0, const char* text = "") {
  PocketMemoRecord memo{};
  memo.head.deviceId = id;
  memo.head.attributes = attributes;
  std::snprintf(memo.text, sizeof memo.text, "%s", text);
  return memo;
}
