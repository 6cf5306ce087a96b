/*
 * Runs creating, deleting and changing the password of databases against real folders and a users
 * file in a temporary program folder. The tests look at the answer of each call and then at what
 * is left on disk and in the list, since a refused call must leave both unchanged. Creation is
 * followed from name check to folder, password and list entry; deletion is tried on a full folder,
 * on one with a foreign file and on one outside the program folder.
 */
#include "app/frame/database_admin.h"

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "shell/common/string_ids.h"
#include "shell/frame/database_folders.h"
#include "shell/frame/database_names.h"
#include "shell/frame/database_password.h"
#include "shell/frame/tests/program_folder_fixture.h"
#include "shell/frame/users_file.h"
#include "testsupport/test_folder.h"

namespace {

using DatabaseAdminTest = ProgramFolderTest;

TEST_F(DatabaseAdminTest, HostileNamesAreRefused) {
  // "..\\x" would land beside the program folder, in the shared temporary folder, where
  // another program may have made an "x" of its own.
  const bool outsideBefore = FolderExists(JoinPath(GetTempFolder(), "x"));
  // Path separators, a drive prefix, device names in any case and even with an extension, outer
  // spaces, a final dot, wildcards and control characters are all refused, as are some plain names
  // such as "help".
  const char* refused[] = {"..\\x",       "a\\b",   "a/b",       "C:x",  "CON", "con.txt",
                           "Lpt1",        "..",     ".",         "x.",   " x",  "x ",
                           "a*b",         "a?b",    "a|b",       "a\"b", "a<b", "help",
                           "Home Styles", "BACKUP", "tab\tname", ""};
  for (const char* name : refused) {
    EXPECT_FALSE(IsUsableDatabaseName(name, programFolder_)) << name;
    NewDatabaseOutcome outcome = CreateDatabase(name, "", "");
    EXPECT_NE(outcome.messageId, 0) << name;
    EXPECT_EQ(outcome.focus, NewDatabaseField::kName) << name;
  }
  EXPECT_EQ(CreateDatabase("", "", "").messageId, IDS_NAME_TOO_SHORT);
  EXPECT_EQ(CreateDatabase("..\\x", "", "").messageId, IDS_NAME_NOT_USABLE);
  // No refused name may leave an entry in the users file.
  EXPECT_EQ(CountDatabases(), 0);
  if (!outsideBefore) {
    EXPECT_FALSE(FolderExists(JoinPath(GetTempFolder(), "x"))) << "nothing made outside";
  }

  // Near misses of the refused names: "console" merely begins like a device name, COM10 lies past
  // COM9, and the dot in "a.b" is not at the end.
  for (const char* name : {"Example", "My Data", "Ann's 2004", "console", "COM10", "a.b"})
    EXPECT_TRUE(IsUsableDatabaseName(name, programFolder_)) << name;
  // Every database file must keep a path below 260 characters, also in "backup".
  std::string longest(260 - 28 - programFolder_.size(), 'n');
  // With a program folder of 40 characters the name has 192, together 232, which is refused; one
  // character less, 231, passes.
  EXPECT_FALSE(IsUsableDatabaseName(longest, programFolder_));
  longest.pop_back();
  EXPECT_TRUE(IsUsableDatabaseName(longest, programFolder_));
}

TEST_F(DatabaseAdminTest, NewDatabaseGetsFolderEntryAndOptionalPassword) {
  NewDatabaseOutcome outcome = CreateDatabase("Plain", "", "");
  EXPECT_EQ(outcome.messageId, 0);
  EXPECT_TRUE(FolderExists(ProgramPath("Plain")));
  EXPECT_EQ(HasDatabasePassword(ProgramPath("Plain")), 0) << "no password, no org.fl";
  EXPECT_EQ(GetDatabaseName(), "Plain");
  EXPECT_TRUE(IsCreatedDatabase("Plain"));

  // The two differ only in the case of the last letter, so the comparison must be exact.
  outcome = CreateDatabase("Locked", "secret", "secreT");
  EXPECT_EQ(outcome.messageId, IDS_CONFIRMATION_DIFFERS);
  EXPECT_EQ(outcome.focus, NewDatabaseField::kConfirmation);
  // The confirmation is checked before the folder is made, so the same name can be used again at
  // once.
  EXPECT_FALSE(FolderExists(ProgramPath("Locked")));
  EXPECT_EQ(CreateDatabase("Locked", "secret", "secret").messageId, 0);
  EXPECT_EQ(HasDatabasePassword(ProgramPath("Locked")), 1);
  EXPECT_EQ(ProveriSifru(ProgramPath("Locked"), "secret"), 1);

  // Listed names are compared without regard to case, so this collides with "Plain" and the count
  // stays at two.
  outcome = CreateDatabase("PLAIN", "", "");
  EXPECT_EQ(outcome.messageId, IDS_NAME_EXISTS);
  EXPECT_EQ(outcome.focus, NewDatabaseField::kName);
  EXPECT_EQ(CountDatabases(), 2);
}

TEST_F(DatabaseAdminTest, AnUnlistedProtectedFolderIsNotTakenOver) {
  ASSERT_TRUE(CreateFolder(ProgramPath("Old")));
  // The password is written directly, not through CreateDatabase, so the folder is protected but
  // not listed.
  UpisiSifru(ProgramPath("Old"), "owner");
  EXPECT_EQ(CreateDatabase("Old", "", "").messageId, IDS_NAME_EXISTS);
  EXPECT_EQ(ProveriSifru(ProgramPath("Old"), "owner"), 1);
  ASSERT_TRUE(CreateFolder(ProgramPath("Leftover")));
  EXPECT_EQ(CreateDatabase("Leftover", "", "").messageId, 0) << "an open folder is used";
}

TEST_F(DatabaseAdminTest, DeleteRemovesOnlyTheDatabasesOwnFiles) {
  ASSERT_EQ(CreateDatabase("Gone", "pw", "pw").messageId, 0);
  std::string folder = ProgramPath("Gone");
  ASSERT_TRUE(CreateFolder(JoinPath(folder, "backup")));
  for (const char* name : {"organiz.fl", "user.mli", "adress.i11", "start_sync.palm"})
    ASSERT_TRUE(WriteWholeFile(JoinPath(folder, name), "x"));
  ASSERT_TRUE(WriteWholeFile(JoinPath(folder, "backup/organiz.fl"), "x"));
  DeleteDatabase("Gone");
  // The folder can only vanish once the password file, the database files and the backup subfolder
  // are gone.
  EXPECT_FALSE(FolderExists(folder));
  EXPECT_EQ(CountDatabases(), 0);

  ASSERT_EQ(CreateDatabase("Kept", "", "").messageId, 0);
  folder = ProgramPath("Kept");
  ASSERT_TRUE(WriteWholeFile(JoinPath(folder, "organiz.fl"), "x"));
  ASSERT_TRUE(WriteWholeFile(JoinPath(folder, "letter.doc"), "mine"));
  DeleteDatabase("Kept");
  EXPECT_TRUE(FolderExists(folder)) << "a folder with other files stays";
  EXPECT_EQ(ReadWholeFile(JoinPath(folder, "letter.doc")), "mine");
  // The file held "x", so an empty read shows that the database's own file went while the letter
  // stayed.
  EXPECT_EQ(ReadWholeFile(JoinPath(folder, "organiz.fl")), "");
}

TEST_F(DatabaseAdminTest, DeleteLeavesFilesOfAHandWrittenEntryAlone) {
  // Someone listed a folder outside the installation in the users file.
  TestFolder outside;
  ASSERT_TRUE(WriteWholeFile(outside.File("organiz.fl"), "data"));
  // Keeps only the last part of the path: a folder ending in "abc" becomes "..\abc", which leads
  // there only if both test folders share a parent.
  std::string relative = "..\\" + outside.path().substr(outside.path().find_last_of("\\/") + 1);
  std::string ini = GetUsersIniPath();
  // The entry is written by hand because CreateDatabase refuses a name with "..\" in it.
  WriteProfileInt(ini, "USERS", "LASTUSER", 1);
  WriteProfileText(ini, "USERS", "1", relative);
  WriteProfileText(ini, relative, "DIR", relative);
  DeleteDatabase(relative);
  EXPECT_EQ(ReadWholeFile(outside.File("organiz.fl")), "data");
  EXPECT_EQ(CountDatabases(), 0);
}

TEST_F(DatabaseAdminTest, ChangingAndDeletingThePassword) {
  ASSERT_EQ(CreateDatabase("Db", "", "").messageId, 0);
  std::string folder = ProgramPath("Db");
  // With no password set the old one may be empty. The difference is reported before the length is
  // looked at.
  EXPECT_EQ(ChangeDatabasePassword(folder, "", "one", "two"), IDS_NEW_PASSWORD_DIFFERS);
  EXPECT_EQ(ChangeDatabasePassword(folder, "", "", ""), IDS_PASSWORD_TOO_SHORT);
  EXPECT_EQ(ChangeDatabasePassword(folder, "", "one", "one"), 0);
  EXPECT_EQ(ProveriSifru(folder, "one"), 1);
  EXPECT_EQ(ChangeDatabasePassword(folder, "One", "two", "two"), IDS_OLD_PASSWORD_WRONG);
  EXPECT_EQ(ChangeDatabasePassword(folder, "one", "two", "two"), 0);
  EXPECT_EQ(ProveriSifru(folder, "two"), 1);
  // This call only checks; the password is removed by the separate BrisiISifru below.
  EXPECT_EQ(CheckPasswordForDeletion(folder, "one"), IDS_OLD_PASSWORD_WRONG);
  EXPECT_EQ(CheckPasswordForDeletion(folder, "two"), 0);
  BrisiISifru(folder);
  EXPECT_EQ(HasDatabasePassword(folder), 0);
  try {
    // The password file is already gone, so this second call must throw FatalExit; reaching the
    // next line fails the test.
    BrisiISifru(folder);
    ADD_FAILURE() << "deleting a missing password file must end the program";
  } catch (const FatalExit& exit) {
    EXPECT_EQ(exit.stringId, IDS_CANNOT_DELETE_PASSWORD);
  }
}

}  // namespace
