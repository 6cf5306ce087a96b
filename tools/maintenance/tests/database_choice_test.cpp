#include "tools/maintenance/database_choice.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "testsupport/test_folder.h"

TEST(DatabaseChoice, OnlyAListedPlainNameChoosesAFolder) {
  TestFolder program("program folder");
  SetProgramFolder(program.path());
  WriteWholeFile(program.File("orgusers.ini"),
                 "[USERS]\r\nLASTUSER=2\r\n1=Example\r\n2=My Data\r\n");
  struct Case {
    const char* commandTail;
    const char* name;  // null: refused
  };
  for (const Case& c : std::vector<Case>{
           {"Example", "Example"},
           {"example", "Example"},
           {"\"My Data\"", "My Data"},
           {"My Data", "My Data"},
           {"", nullptr},
           {"Other", nullptr},
           {"..\\x", nullptr},
           {"..", nullptr},
           {"C:\\Example", nullptr},
           {"Example\\..\\Example", nullptr},
       }) {
    DatabaseChoice choice;
    bool chosen = ChooseDatabase(c.commandTail, &choice);
    EXPECT_EQ(chosen, c.name != nullptr) << c.commandTail;
    if (chosen && c.name) {
      EXPECT_EQ(choice.name, c.name);
      EXPECT_EQ(choice.folder, JoinPath(program.path(), c.name));
    }
  }
  SetProgramFolder("");
}

// A users file that lost its list (a crash while it was written) lists the database folders
// again, as the main program's start would: the repair goes ahead on a database that has one.
TEST(DatabaseChoice, ADamagedUsersFileIsListedAgainFromTheDatabaseFolders) {
  TestFolder program("program folder");
  SetProgramFolder(program.path());
  WriteWholeFile(program.File("orgusers.ini"), "[USERS\r\n1=Exa");
  ASSERT_TRUE(CreateFolder(program.File("Example")));
  WriteWholeFile(JoinPath(program.File("Example"), "organiz.fl"), "items");
  ASSERT_TRUE(CreateFolder(program.File("Empty")));
  DatabaseChoice choice;
  ASSERT_TRUE(ChooseDatabase("Example", &choice));
  EXPECT_EQ(choice.name, "Example");
  EXPECT_FALSE(ChooseDatabase("Empty", &choice)) << "a folder without a database";
  SetProgramFolder("");
}
