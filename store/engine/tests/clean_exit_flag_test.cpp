/*
 * Checks the one-byte file "bck.fl", which holds 0 while a session runs and 1 after a clean exit.
 * CheckCleanExitFlag has to come first, because it sets the folder that the create, read and write
 * calls then use. LookAtCleanExitFlag answers for a folder of its own and leaves that setting
 * alone.
 */
#include "store/engine/clean_exit_flag.h"

#include <gtest/gtest.h>

#include <string>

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
  // Built with a count, since a plain "\0" literal would convert to an empty string.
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
  // The byte 0xFF has to come back as -1, not 255, so that a test for "below 1" catches it.
  ASSERT_TRUE(WriteWholeFile(folder.File("bck.fl"), "\xFF"));
  EXPECT_EQ(ReadCleanExitFlag(), -1) << "below 1: the last run did not end cleanly";
  ASSERT_TRUE(WriteWholeFile(folder.File("bck.fl"), ""));
  EXPECT_EQ(ReadCleanExitFlag(), 0);

  // The folder does not exist, so the flag cannot be created in it.
  CheckCleanExitFlag(folder.File("missing"));
  EXPECT_EQ(CreateCleanExitFlag(), 0);

  // A flag that cannot be written whole is not made at all: never an empty "bck.fl".
  CheckCleanExitFlag(folder.path());
  ASSERT_TRUE(DeleteFileByName(folder.File("bck.fl")));
  // A folder occupying the name "bck.fl.new" makes the creation fail.
  ASSERT_TRUE(CreateFolder(folder.File("bck.fl.new")));
  EXPECT_EQ(CreateCleanExitFlag(), 0);
  EXPECT_NE(FileExists(folder.File("bck.fl")), 1);
}

// The start's look from another thread: the answers of CheckCleanExitFlag and ReadCleanExitFlag,
// with the paths of the open database's flag left alone.
TEST(CleanExitFlag, ALookAnswersAsCheckAndReadWithoutTakingTheFolder) {
  TestFolder open, looked;
  CheckCleanExitFlag(open.path());
  ASSERT_EQ(CreateCleanExitFlag(), 1);
  struct Case {
    const char* what;
    bool present;
    std::string bytes;
    int exists;
    int value;
  };
  const Case cases[] = {
      {"no flag", false, "", 0, 0},  {"running", true, std::string(1, '\0'), 1, 0},
      {"clean", true, "\x01", 1, 1}, {"negative", true, "\xFF", 1, -1},
      {"empty", true, "", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The result is ignored because there is no file to delete in the first round.
    DeleteFileByName(looked.File("bck.fl"));
    if (c.present) {
      ASSERT_TRUE(WriteWholeFile(looked.File("bck.fl"), c.bytes));
    }
    const CleanExitFlagLook look = LookAtCleanExitFlag(looked.path());
    EXPECT_EQ(look.exists, c.exists);
    EXPECT_EQ(look.value, c.value);
  }
  // Done after all the looks: had one of them taken over the folder, this write would miss the
  // open database's flag.
  EXPECT_EQ(SetCleanExit(), 1);
  EXPECT_EQ(ReadWholeFile(open.File("bck.fl")), "\x01") << "the open database's flag is written";
}

TEST(CleanExitFlag, BackupPathIsInTheDatabaseFolder) {
  TestFolder folder;
  CheckCleanExitFlag(folder.path());
  EXPECT_EQ(MakeBackupPath("organiz.fl"), JoinPath(folder.File("backup"), "organiz.fl"));
}

}  // namespace
