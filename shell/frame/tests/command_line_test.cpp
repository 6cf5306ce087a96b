/*
 * Checks the start options read from a command line, and the answers of the section registry. Each
 * parser case feeds one line to ParseCommandLine and compares the three start flags and the sync
 * database name. The registry tests go through the declared codes and spot-check titles, an
 * accelerator table and colours.
 */
#include "shell/frame/command_line.h"

#include <gtest/gtest.h>

#include "shell/frame/section_registry.h"

namespace {

struct CommandLineCase {
  const char* line;
  bool normal, another, fresh;
  const char* sync;
};

TEST(ParseCommandLine, ReadsTheThreeSwitchesExactly) {
  const CommandLineCase cases[] = {
      {"", true, false, false, ""},
      {"0", false, true, false, ""},
      {"New", false, false, true, ""},
      {"0 ", true, false, false, ""},
      {"new", true, false, false, ""},
      {"sync:Office", false, false, false, "Office"},
      {"-x sync:My Data", false, false, false, "My Data"},
      {"sync:", false, false, false, ""},
      {"Sync:Office", true, false, false, ""},
  };
  for (const CommandLineCase& c : cases) {
    StartOptions options;
    // Filled beforehand to show that the parser clears the name: the line "0" must leave it empty,
    // not "left over".
    options.syncDatabase = "left over";
    ParseCommandLine(c.line, &options);
    EXPECT_EQ(options.normalStart, c.normal) << c.line;
    EXPECT_EQ(options.openAnotherDatabase, c.another) << c.line;
    EXPECT_EQ(options.newDatabase, c.fresh) << c.line;
    EXPECT_EQ(options.syncDatabase, c.sync) << c.line;
  }
}

TEST(ParseCommandLine, CutsTheSyncNameAt259Characters) {
  StartOptions options;
  // Of the 300 characters after the prefix, 41 are dropped; the five of "sync:" do not count
  // towards the 259.
  ParseCommandLine("sync:" + std::string(300, 'd'), &options);
  EXPECT_EQ(options.syncDatabase, std::string(259, 'd'));
}

TEST(SectionRegistry, KnowsElevenSectionsWithTheirOwnTitles) {
  int count = 0;
  for (int code : kSectionCodesInActiveOrder) {
    ASSERT_NE(FindSection(code), nullptr) << code;
    ++count;
  }
  EXPECT_EQ(count, kSectionCount);
  EXPECT_EQ(FindSection(134), nullptr);
  EXPECT_EQ(FindSection(0), nullptr);
  EXPECT_EQ(FindSection(303)->windowTitleId, 3151);  // "Expenses"
  EXPECT_EQ(FindSection(304)->windowTitleId, 2470);  // "Globe"
  EXPECT_STREQ(FindSection(150)->acceleratorTable, "ACC_TOREMIND");
}

TEST(SectionRegistry, GivesCaptionColoursAndZeroOutsideTheRegistry) {
  // The value is 0x00BBGGRR, so 0x0000C0 is red 192 and the 0x800000 below is blue 128.
  EXPECT_EQ(GetSectionColor(150), 0x0000C0u);
  EXPECT_EQ(GetSectionColor(153), 0x13A313u);  // the planner's default
  EXPECT_EQ(GetSectionColor(302), 0x0EBCA2u);  // the Home style's default
  EXPECT_EQ(GetSectionColor(303), 0x800000u);
  EXPECT_EQ(GetSectionColor(7163), 0u);
}

}  // namespace
