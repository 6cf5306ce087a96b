/*
 * Checks how a tool reads the database name from its command tail, and that this reading undoes
 * the quoting the launcher adds.
 */
#include "shell/frame/tool_arguments.h"

#include <gtest/gtest.h>

#include "platform/system.h"

TEST(ToolArguments, TheDatabaseNameComesBackQuotedOrNot) {
  struct Case {
    const char* commandTail;
    const char* name;
  };
  // An unclosed quote still gives the rest of the text, and whatever follows a closing quote is
  // dropped.
  for (const Case& c : {Case{"", ""}, Case{"   ", ""}, Case{"Example", "Example"},
                        Case{"My Data", "My Data"}, Case{"  My Data  ", "My Data"},
                        Case{"\"My Data\"", "My Data"}, Case{" \"My Data\" ", "My Data"},
                        Case{"\"My Data", "My Data"}, Case{"\"\"", ""}, Case{"\"a\" b", "a"}}) {
    EXPECT_EQ(ReadToolDatabaseName(c.commandTail), c.name) << c.commandTail;
  }
}

TEST(ToolArguments, WhatTheLauncherQuotesTheToolReadsBack) {
  for (const char* name : {"Example", "My Data", "x y  z", "a.b"})
    EXPECT_EQ(ReadToolDatabaseName(QuoteArgument(name)), name);
}
