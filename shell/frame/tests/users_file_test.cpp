/*
 * Checks the users file, where the "USERS" section maps numbered slots to database names, LASTUSER
 * holds the highest used slot, and each database has a section of its own for its folder and
 * default mark. Adding takes two steps: ChooseNewDatabaseSlot finds a slot and the new LASTUSER,
 * and AddDatabaseEntry writes them. Some tests write the file directly to set up gaps and bad
 * values.
 */
#include "shell/frame/users_file.h"

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "shell/frame/tests/program_folder_fixture.h"

namespace {

using UsersFileTest = ProgramFolderTest;

TEST_F(UsersFileTest, FirstStartListsTheInstalledExampleAsDefault) {
  EXPECT_FALSE(UsersFileExists());
  ASSERT_TRUE(CreateFolder(ProgramPath("Example")));
  ASSERT_TRUE(CreateUsersFile());
  EXPECT_TRUE(UsersFileExists());
  std::string ini = GetUsersIniPath();
  // The default of -5 cannot be mistaken for a value that was written.
  EXPECT_EQ(ReadProfileInt(ini, "USERS", "LASTUSER", -5), 1);
  EXPECT_EQ(ReadProfileText(ini, "USERS", "1", ""), "Example");
  EXPECT_EQ(ReadProfileText(ini, "Example", "DIR", ""), "Example");
  EXPECT_EQ(ReadProfileInt(ini, "OpenGL", "using", 0), 1);
  std::string name;
  ASSERT_EQ(FindDefaultDatabase(&name), 1);
  EXPECT_EQ(name, "Example");
  EXPECT_TRUE(IsCreatedDatabase("example"));
}

TEST_F(UsersFileTest, FirstStartWithoutExampleIsEmpty) {
  ASSERT_TRUE(CreateUsersFile());
  EXPECT_TRUE(UsersFileExists());
  EXPECT_EQ(CountDatabases(), 0);
  std::string name;
  EXPECT_EQ(FindDefaultDatabase(&name), 0);
}

TEST_F(UsersFileTest, SlotsAreReusedLowestFirstAndLastUserFollowsTheHighest) {
  for (const char* name : {"Anna", "Bert", "Cleo"}) {
    NewDatabaseSlot slot = ChooseNewDatabaseSlot(name);
    ASSERT_FALSE(slot.exists);
    ASSERT_TRUE(AddDatabaseEntry(slot, name));
  }
  std::string ini = GetUsersIniPath();
  EXPECT_EQ(ReadProfileInt(ini, "USERS", "LASTUSER", 0), 3);

  RemoveDatabaseEntry("Cleo");
  EXPECT_EQ(ReadProfileInt(ini, "USERS", "LASTUSER", 0), 2) << "highest slot deleted";
  EXPECT_EQ(ReadProfileText(ini, "Cleo", "DIR", "gone"), "gone");
  RemoveDatabaseEntry("Anna");
  // Bert still holds slot 2, so emptying slot 1 leaves LASTUSER alone and the listing passes over
  // the gap.
  EXPECT_EQ(ReadProfileInt(ini, "USERS", "LASTUSER", 0), 2);
  EXPECT_EQ(ListDatabases(), std::vector<std::string>{"Bert"});

  EXPECT_TRUE(ChooseNewDatabaseSlot("BERT").exists) << "names compare without case";
  NewDatabaseSlot slot = ChooseNewDatabaseSlot("Dora");
  EXPECT_EQ(slot.slot, 1);
  EXPECT_EQ(slot.lastUser, 2);
  ASSERT_TRUE(AddDatabaseEntry(slot, "Dora"));
  // Slots 1 and 2 are taken again, so the choice goes one past the end. It is not added, and the
  // file keeps LASTUSER at 2.
  slot = ChooseNewDatabaseSlot("Emil");
  EXPECT_EQ(slot.slot, 3);
  EXPECT_EQ(slot.lastUser, 3);
  EXPECT_EQ(FindListedDatabase("dora"), "Dora");

  RemoveDatabaseEntry("Bert");
  RemoveDatabaseEntry("Dora");
  EXPECT_EQ(ReadProfileInt(ini, "USERS", "LASTUSER", -1), 0);
  EXPECT_EQ(ChooseNewDatabaseSlot("Fred").slot, 1);
}

TEST_F(UsersFileTest, ADuplicateBehindAnEmptySlotIsStillFound) {
  std::string ini = GetUsersIniPath();
  WriteProfileInt(ini, "USERS", "LASTUSER", 3);
  WriteProfileText(ini, "USERS", "1", "Anna");
  WriteProfileText(ini, "USERS", "3", "Cleo");
  // The search has to go on past the empty slot 2 before offering it; stopping there would let
  // Cleo be listed twice.
  EXPECT_TRUE(ChooseNewDatabaseSlot("cleo").exists);
  EXPECT_EQ(ChooseNewDatabaseSlot("Dora").slot, 2);
}

TEST_F(UsersFileTest, ALastUserThatIsNoSlotNumberCountsAsTheHighestUsedSlot) {
  std::string ini = GetUsersIniPath();
  WriteProfileText(ini, "USERS", "1", "Anna");
  WriteProfileText(ini, "USERS", "3", "Cleo");
  // None of these is a usable slot number. Reading "2x" as 2, for example, would hide Cleo in slot
  // 3.
  for (const char* last : {"2147483647", "-2147483648", "256", "-1", "abc", "2x", "0x3"}) {
    WriteProfileText(ini, "USERS", "LASTUSER", last);
    EXPECT_EQ(ListDatabases(), (std::vector<std::string>{"Anna", "Cleo"})) << last;
    NewDatabaseSlot slot = ChooseNewDatabaseSlot("Dora");
    EXPECT_EQ(slot.slot, 2) << last;
    EXPECT_EQ(slot.lastUser, 3) << last;
  }
  RemoveDatabaseEntry("Cleo");
  EXPECT_EQ(ReadProfileInt(ini, "USERS", "LASTUSER", -1), 1);
}

TEST_F(UsersFileTest, DefaultMarkMovesToTheCurrentDatabase) {
  std::string ini = GetUsersIniPath();
  for (const char* name : {"Anna", "Bert"}) AddDatabaseEntry(ChooseNewDatabaseSlot(name), name);
  WriteProfileInt(ini, "Anna", "default", 1);
  SetDatabaseName("Bert");
  // With 0 the mark goes to the database named by SetDatabaseName, so that call comes first; with
  // -1, below, no database keeps it.
  ClearDefaultDatabase(0);
  std::string name;
  // Bert is in slot 2, so the 1 says that a default was found and is not its slot.
  ASSERT_EQ(FindDefaultDatabase(&name), 1);
  EXPECT_EQ(name, "Bert");
  EXPECT_EQ(ReadProfileText(ini, "Anna", "default", "none"), "none");
  ClearDefaultDatabase(-1);
  EXPECT_EQ(FindDefaultDatabase(&name), 0);
}

}  // namespace
