// A temporary installation for the database tests: a program folder (with a blank in its
// name) made the program folder of the run, removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/fatal.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/program_exit.h"
#include "store/engine/database_paths.h"

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::uint8_t random[4];
    GetRandomBytes(random, sizeof random);
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%02x%02x%02x%02x", random[0], random[1], random[2],
                  random[3]);
    programFolder_ = JoinPath(GetTempFolder(), std::string("orvane program ") + suffix);
    ASSERT_TRUE(CreateFolder(programFolder_));
    SetProgramFolder(programFolder_);
    SetDatabaseName("");
    SetDatabaseFolder("");
    previousFatal_ = SetFatalExitHook(FatalExitThrows);
    previousEnd_ = SetProgramEndHook(ProgramEndThrows);
  }
  void TearDown() override {
    SetFatalExitHook(previousFatal_);
    SetProgramEndHook(previousEnd_);
    SetProgramFolder("");
    std::error_code ignored;
    std::filesystem::remove_all(programFolder_, ignored);
  }

  std::string ProgramPath(const std::string& name) const { return JoinPath(programFolder_, name); }

  std::string programFolder_;
  FatalExitHook previousFatal_ = nullptr;
  ProgramEndHook previousEnd_ = nullptr;
};
