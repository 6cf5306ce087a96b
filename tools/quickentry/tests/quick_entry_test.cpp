/*
 * Checks the choice of the database against a users file written to a test folder, and the inbox
 * blocks byte by byte at fixed offsets. The offsets are written as plain numbers, so a change in a
 * record's layout or a block's size shows up here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "testsupport/test_folder.h"
#include "tools/quickentry/inbox_blocks.h"
#include "tools/quickentry/quick_entry_user.h"

namespace {

// Copies the bytes because offsets such as 5 and 66 are not aligned for an int32.
std::int32_t Int32At(const std::vector<char>& block, std::size_t offset) {
  std::int32_t value;
  std::memcpy(&value, block.data() + offset, sizeof value);
  return value;
}

TEST(QuickEntryUser, ArgumentOrDefaultFromTheUsersFile) {
  TestFolder folder("quickuser");
  std::string users = folder.File("orgusers.ini");
  // Number 2 is empty to show that a gap does not end the search. Number 5 is marked default too,
  // but Home at 3 is met first.
  std::ofstream(users) << "[USERS]\nLASTUSER=5\n1=Example\n2=\n3=Home\n4=Office\n5=..\\Escape\n"
                          "[Home]\ndefault=1\n[Office]\ndefault=1\n[..\\Escape]\ndefault=1\n";
  // The folders must exist for the names that are expected to be found.
  for (const char* name : {"Example", "Home", "Office"})
    ASSERT_TRUE(CreateFolder(JoinPath(folder.path(), name)));
  struct Case {
    std::string argument;
    int found;
    std::string user;
  } cases[] = {
      {"", 1, "Home"},          // two databases carry "default": the lower-numbered one
      {"Office", 1, "Office"},  // named: no "default" needed
      {"Example", 1, "Example"},
      {"example", 0, ""},  // names compare with their case
      {"Nobody", 0, ""},
      {"..\\Escape", 0, ""},  // listed, but no folder of the program folder
  };
  for (const Case& c : cases) {
    // Empty for each case, so a failed search that still set a name would be noticed.
    std::string user;
    EXPECT_EQ(FindQuickEntryUser(users, folder.path(), c.argument, &user), c.found) << c.argument;
    EXPECT_EQ(user, c.user) << c.argument;
  }
  std::string user;
  // Without a file LASTUSER reads as 0 and the loop does not run.
  EXPECT_EQ(FindQuickEntryUser(folder.File("missing.ini"), folder.path(), "", &user), 0);
}

TEST(QuickEntryUser, TheWholeCommandLineUpTo257Characters) {
  EXPECT_EQ(ReadUserArgument("My Data"), "My Data");
  EXPECT_EQ(ReadUserArgument(std::string(257, 'a')), std::string(257, 'a'));
  EXPECT_EQ(ReadUserArgument(std::string(258, 'a')), "");
  EXPECT_EQ(ReadUserArgument(""), "");
}

// The length stands at 270 - 204 = 66. The zero checks touch both ends of the gap before it, 16
// and 65, and of the rest after it, 70 and 269.
TEST(InboxBlocks, AnniversaryBlockLayout) {
  std::vector<char> block = MakeAnniversaryBlock(4, 15, 1003, "A");
  ASSERT_EQ(block.size(), 270u);
  EXPECT_EQ(Int32At(block, 0), 0);
  EXPECT_EQ(Int32At(block, 4), 4);
  EXPECT_EQ(Int32At(block, 8), 15);
  EXPECT_EQ(Int32At(block, 12), 1003);
  EXPECT_EQ(Int32At(block, 66), 2);  // one character and its NUL
  for (std::size_t i : {16u, 65u, 70u, 269u}) EXPECT_EQ(block[i], 0) << i;
  // The explicit length 2 keeps the NUL, at which a plain literal would end.
  EXPECT_EQ(InboxText("A"), std::string("A\0", 2));
  EXPECT_EQ(InboxText(std::string(1200, 'x')).size(), 1001u);
}

// The colour takes a single byte, so the dates start at the odd offset 5: the record is packed
// without padding. The length stands at 289 - 204 = 85 and counts the 10 characters of "Move
// house" and the NUL.
TEST(InboxBlocks, PlannerBlockLayout) {
  std::vector<char> block = MakePlannerBlock({31, 12, 2003}, {1, 1, 2004}, "Move house");
  ASSERT_EQ(block.size(), 289u);
  EXPECT_EQ(block[4], 1);  // colour
  EXPECT_EQ(Int32At(block, 5), 31);
  EXPECT_EQ(Int32At(block, 9), 12);
  EXPECT_EQ(Int32At(block, 13), 2003);
  EXPECT_EQ(Int32At(block, 17), 1);
  EXPECT_EQ(Int32At(block, 25), 2004);
  EXPECT_EQ(Int32At(block, 29), 0);
  EXPECT_EQ(block[33], 1);  // row
  EXPECT_EQ(block[34], 0);
  EXPECT_EQ(Int32At(block, 85), 11);
}

// The step from 31 December to 1 January has a smaller day and month at its end, so it passes only
// when whole dates are compared.
TEST(InboxBlocks, PlannerDateOrder) {
  struct Case {
    QuickDate start, end;
    bool accepted;
  } cases[] = {
      {{15, 4, 2003}, {15, 4, 2003}, true},
      {{15, 4, 2003}, {14, 4, 2003}, false},
      {{31, 12, 2003}, {1, 1, 2004}, true},
      {{1, 1, 1990}, {1, 1, 1990}, true},  // outside the indexed years both are -1
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlannerDatesInOrder(c.start, c.end), c.accepted) << c.end.day << "." << c.end.month;
  EXPECT_EQ(FormatQuickDate({15, 4, 2003}, true), "4/15/2003");
  EXPECT_EQ(FormatQuickDate({15, 4, 2003}, false), "15/4/2003");
}

}  // namespace
