#include "store/engine/clean_exit_flag.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "testsupport/test_folder.h"

namespace {

TEST(CleanExitFlag, LifeOfARun) {
  TestFolder folder;
  EXPECT_EQ(CheckCleanExitFlag(folder.path()), 0);
  EXPECT_EQ(ReadCleanExitFlag(), 0) << "a missing flag reads as 0";
  EXPECT_EQ(SetSessionRunning(), 0) << "nothing to write into";
  EXPECT_EQ(SetCleanExit(), 0);

  EXPECT_EQ(CreateCleanExitFlag(), 1);
  EXPECT_EQ(ReadWholeFile(folder.File("bck.fl")), std::string(1, '\0'));
  EXPECT_EQ(CheckCleanExitFlag(folder.path()), 1);
  EXPECT_EQ(SetSessionRunning(), 1);
  EXPECT_EQ(ReadCleanExitFlag(), 0);
  EXPECT_EQ(SetCleanExit(), 1);
  EXPECT_EQ(ReadCleanExitFlag(), 1);
  EXPECT_EQ(ReadWholeFile(folder.File("bck.fl")), "\x01");
}

TEST(CleanExitFlag, ByteReadsSignedAndFailuresReport) {
  TestFolder folder;
  CheckCleanExitFlag(folder.path());
  ASSERT_TRUE(WriteWholeFile(folder.File("bck.fl"), "\xFF"));
  EXPECT_EQ(ReadCleanExitFlag(), -1) << "below 1: the last run did not end cleanly";
  ASSERT_TRUE(WriteWholeFile(folder.File("bck.fl"), ""));
  EXPECT_EQ(ReadCleanExitFlag(), 0);

  CheckCleanExitFlag(folder.File("missing"));
  EXPECT_EQ(CreateCleanExitFlag(), 0);

  // A flag that cannot be written whole is not made at all: never an empty "bck.fl".
  CheckCleanExitFlag(folder.path());
  ASSERT_TRUE(DeleteFileByName(folder.File("bck.fl")));
  ASSERT_TRUE(CreateFolder(folder.File("bck.fl.new")));
  EXPECT_EQ(CreateCleanExitFlag(), 0);
  EXPECT_NE(FileExists(folder.File("bck.fl")), 1);
}

TEST(CleanExitFlag, BackupPathIsInTheDatabaseFolder) {
  TestFolder folder;
  CheckCleanExitFlag(folder.path());
  EXPECT_EQ(MakeBackupPath("organiz.fl"), JoinPath(folder.File("backup"), "organiz.fl"));
}

}  // namespace
