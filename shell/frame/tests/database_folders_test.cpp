#include "shell/frame/database_folders.h"

#include <gtest/gtest.h>

#include "shell/frame/tests/program_folder_fixture.h"
#include "store/engine/item_file.h"
#include "testsupport/test_folder.h"

namespace {

using DatabaseFoldersTest = ProgramFolderTest;

TEST_F(DatabaseFoldersTest, ADatabaseIsInUseWhileAnotherOpenerHoldsItsItemFile) {
  std::string folder = ProgramPath("Db");
  ASSERT_TRUE(CreateFolder(folder));
  EXPECT_EQ(IsDatabaseOpen(folder), 0) << "no item file yet";
  ASSERT_TRUE(WriteWholeFile(JoinPath(folder, kItemFileName), "x"));
  EXPECT_EQ(IsDatabaseOpen(folder), 0);
  // The engine holds the item file with read and write sharing while the database is open.
  FileHandle held =
      OpenExistingFile(JoinPath(folder, kItemFileName), kAccessReadWrite, kShareReadWrite);
  ASSERT_NE(held, kNoFile);
  EXPECT_EQ(IsDatabaseOpen(folder), 1);
  CloseFile(held);
  EXPECT_EQ(IsDatabaseOpen(folder), 0);
}

// The start's one look at a folder answers as the two separate checks do, also for the item
// file itself refusing writing (a folder in its place) and for a held database with a refusing
// file (in use wins: nothing is searched).
TEST_F(DatabaseFoldersTest, OneLookAtTheFolderAnswersAsTheTwoChecks) {
  struct Case {
    const char* what;
    const char* file;    // written, unless null
    const char* folder;  // made in a file's place, unless null
    bool hold;           // another opener holds the item file
    bool open;
    const char* denied;  // the name reported, or null
  };
  const Case cases[] = {
      {"empty folder", nullptr, nullptr, false, false, nullptr},
      {"free item file", kItemFileName, nullptr, false, false, nullptr},
      {"held item file", kItemFileName, nullptr, true, true, nullptr},
      {"folder as item file", nullptr, kItemFileName, false, false, kItemFileName},
      {"folder as other file", kItemFileName, "expenses.fl", false, false, "expenses.fl"},
      {"held, folder as other file", kItemFileName, "expenses.fl", true, true, nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = ProgramPath("Db" + std::to_string(++n));
    ASSERT_TRUE(CreateFolder(folder));
    if (c.file) {
      ASSERT_TRUE(WriteWholeFile(JoinPath(folder, c.file), "x"));
    }
    if (c.folder) {
      ASSERT_TRUE(CreateFolder(JoinPath(folder, c.folder)));
    }
    FileHandle held = kNoFile;
    if (c.hold) {
      held = OpenExistingFile(JoinPath(folder, kItemFileName), kAccessReadWrite, kShareReadWrite);
      ASSERT_NE(held, kNoFile);
    }
    const DatabaseFolderState state = CheckDatabaseFolder(folder);
    EXPECT_EQ(state.open, c.open);
    EXPECT_EQ(state.denied, c.denied ? JoinPath(folder, c.denied) : std::string());
    EXPECT_EQ(IsDatabaseOpen(folder), c.open ? 1 : 0);
    if (!c.open) {
      EXPECT_EQ(FindDeniedDatabaseFile(folder), state.denied);
    }
    if (held != kNoFile) CloseFile(held);
  }
}

TEST_F(DatabaseFoldersTest, FoldersOfNamesStayInsideTheProgramFolder) {
  std::string folder;
  ASSERT_TRUE(GetDatabaseFolderFor("My Data", &folder));
  EXPECT_EQ(folder, ProgramPath("My Data"));
  EXPECT_FALSE(GetDatabaseFolderFor("..\\x", &folder));
  EXPECT_FALSE(GetDatabaseFolderFor("/etc", &folder));
}

}  // namespace
