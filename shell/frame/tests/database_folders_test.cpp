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

TEST_F(DatabaseFoldersTest, FoldersOfNamesStayInsideTheProgramFolder) {
  std::string folder;
  ASSERT_TRUE(GetDatabaseFolderFor("My Data", &folder));
  EXPECT_EQ(folder, ProgramPath("My Data"));
  EXPECT_FALSE(GetDatabaseFolderFor("..\\x", &folder));
  EXPECT_FALSE(GetDatabaseFolderFor("/etc", &folder));
}

}  // namespace
