// A temporary installation for the database tests: a program folder (with a blank in its
// name) made the program folder of the run, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/fatal.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/program_exit.h"
#include "store/engine/database_paths.h"
#include "testsupport/test_folder.h"

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FolderExists(programFolder_));
    SetProgramFolder(programFolder_);
    SetDatabaseName("");
    SetDatabaseFolder("");
  }
  void TearDown() override { SetProgramFolder(""); }

  std::string ProgramPath(const std::string& name) const { return JoinPath(programFolder_, name); }

  TestFolder folder_{"program folder"};  // removed after the test, with everything in it
  std::string programFolder_ = folder_.path();
  ScopedHooks<FatalExitHooks> fatal_{kFatalExitThrows};
  ScopedHooks<ProgramEndHooks> end_{kProgramEndThrows};
};
