// A database open in a temporary folder on 15 April 2003, for the dialogs' core tests.
#pragma once

#include <gtest/gtest.h>

#include "app/database/database.h"
#include "platform/fatal.h"
#include "shell/common/result_tables.h"
#include "store/engine/database_paths.h"
#include "store/engine/today.h"
#include "testsupport/test_folder.h"

class DialogDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousHook_ = SetFatalExitHook(FatalExitThrows);
    AllocResultLists();
    SetFixedToday(15, 4, 2003);
    SetDatabaseFolder(folder_.path());
    ASSERT_EQ(OpenAllData(), 1);
  }
  void TearDown() override {
    ResetDataStateForTests();
    FreeResultLists();
    SetFatalExitHook(previousHook_);
  }

  TestFolder folder_{"dialogs"};
  FatalExitHook previousHook_ = nullptr;
};
