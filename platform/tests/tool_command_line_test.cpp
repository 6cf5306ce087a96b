/*
 * Tests both directions of the tools' command line: a table of raw lines goes through
 * ReadToolDatabaseName, then names go through MakeToolCommandLine and back. The second test needs
 * writer and reader to agree on quoting, so a change to one side alone shows up there.
 */
#include "platform/tool_command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ToolCommandLine, ToolsTakeTheNameQuotedOrBare) {
  struct Case {
    std::string line;
    bool ok;
    std::string name;
  };
  const Case cases[] = {
      {"Example", true, "Example"},
      {"\"My Data\"", true, "My Data"},
      {"My Data", true, "My Data"},  // bare, as earlier launchers wrote it
      {"\"My Data\"  ", true, "My Data"},
      {"\"My Data", true, "My Data"},  // no closing quote: to the end
      {"\"say \\\"hi\\\"\"", true, "say \"hi\""},
      {"\"end\\\\\"", true, "end\\"},
      {"\"a\\b\"", true, "a\\b"},
      {"", false, ""},
      {"\"\"", false, ""},
      {"\"My Data\" more", false, ""},
      {std::string(kMaxToolDatabaseName, 'n'), true, std::string(kMaxToolDatabaseName, 'n')},
      {std::string(kMaxToolDatabaseName + 1, 'n'), false, ""},
  };
  for (const Case& c : cases) {
    // Starting with text in the name proves that a refused line clears it instead of leaving the
    // old value.
    std::string name = "left over";
    EXPECT_EQ(ReadToolDatabaseName(c.line, &name), c.ok) << c.line;
    EXPECT_EQ(name, c.name) << c.line;
  }
}

TEST(ToolCommandLine, WhatTheProgramWritesReadsBackAsTheName) {
  EXPECT_EQ(MakeToolCommandLine("Example"), "Example");
  EXPECT_EQ(MakeToolCommandLine("My Data"), "\"My Data\"");
  // The last name is quoted for its blank: its first backslash stays single, the final one is
  // doubled before the closing quote and read back as one.
  for (const char* database : {"Example", "My Data", " lead", "tab\there", "q\"uote", "x\\ y\\"}) {
    std::string name;
    ASSERT_TRUE(ReadToolDatabaseName(MakeToolCommandLine(database), &name)) << database;
    EXPECT_EQ(name, database);
  }
}

}  // namespace
