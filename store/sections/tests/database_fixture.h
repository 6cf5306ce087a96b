// A database open in a temporary folder for the length of a test, on a fixed today (15 April
// 2003), with the result lists allocated and fatal errors thrown as exceptions; afterwards every
// store module is as a new run finds it (ResetDataStateForTests). The database starts empty, or
// as a copy of the files of a folder (the sample "Example" beside the test program, say).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/database/database.h"
#include "platform/fatal.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/today.h"
#include "testsupport/test_folder.h"

class DatabaseTest : public ::testing::Test {
 protected:
  explicit DatabaseTest(const std::string& folderName, std::string startFrom = "")
      : folder_(folderName), startFrom_(std::move(startFrom)) {}
  void SetUp() override {
    if (!startFrom_.empty()) {
      ASSERT_TRUE(CopyFolderFiles(startFrom_, folder_.path())) << startFrom_;
    }
    AllocResultLists();
    SetFixedToday(15, 4, 2003);
    SetDatabaseFolder(folder_.path());
    ASSERT_EQ(OpenAllData(), 1);
  }
  void TearDown() override {
    ResetDataStateForTests();
    FreeResultLists();
  }

  TestFolder folder_;
  std::string startFrom_;  // the folder whose files the database starts as; "" for a new one
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
};
