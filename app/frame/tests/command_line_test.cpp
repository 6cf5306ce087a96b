/*
 * Checks how ParseCommandLine turns the argument text into StartOptions, with a table of exact and
 * near-miss lines and then an overlong sync name.
 */
#include "app/frame/command_line.h"

#include <gtest/gtest.h>

namespace {

struct CommandLineCase {
  const char* line;
  bool normal, another, fresh;
  const char* sync;
};

TEST(ParseCommandLine, ReadsTheThreeSwitchesExactly) {
  // "0" and "New" must match the whole line, case included, while "sync:" is also found after
  // other text and keeps the spaces in its name.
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
    // A stale name shows that the parser itself clears syncDatabase.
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
  ParseCommandLine("sync:" + std::string(300, 'd'), &options);
  EXPECT_EQ(options.syncDatabase, std::string(259, 'd'));
}

}  // namespace
