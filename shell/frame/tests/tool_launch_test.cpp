#include "shell/frame/tool_launch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/tool_command_line.h"
#include "shell/frame/tests/program_folder_fixture.h"
#include "testsupport/test_folder.h"

namespace {

// Places the recording stand-in under the names of the installation's tools.
class ToolLaunchTest : public ProgramFolderTest {
 protected:
  // Installs the stand-in once per name: overwriting a copy that may still be running fails.
  void InstallFakeTool(const std::string& name) {
    if (std::filesystem::exists(ProgramPath(name))) return;
    std::string source = JoinPath(GetProgramFolder(), "fake_tool");
    if (!std::filesystem::exists(source)) source += ".exe";
    // A copy started earlier may still be running: replace the file instead of writing into it.
    std::filesystem::remove(ProgramPath(name));
    std::filesystem::copy_file(source, ProgramPath(name),
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(ProgramPath(name), std::filesystem::perms::owner_all);
  }
  // The arguments the stand-in recorded, one per line after their count; empty when it did
  // not run.
  std::string RecordedArguments(const std::string& name) {
    // A record is never empty; under Wine it cannot be opened for a moment after it appears,
    // while the stand-in still holds the handle it renamed it with.
    std::string record = ProgramPath(name) + ".args";
    std::string text;
    for (int i = 0; i < 2000 && (text = ReadWholeFile(record)).empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return text;
  }
};

TEST_F(ToolLaunchTest, EachStampStartsItsConverterWithTheNameAsOneArgument) {
  SetDatabaseName("My Data \"x\"");
  struct Case {
    std::int32_t stamp;
    const char* program;
  };
  for (const Case& c : {Case{0, "Velmor2.exe"}, Case{-1, "Velmor2.exe"}, Case{31, "Velmor4.exe"},
                        Case{45, "Velmor5.exe"}}) {
    InstallFakeTool(c.program);
    std::filesystem::remove(ProgramPath(c.program) + ".args");
    std::string path;
    ASSERT_TRUE(StartConverter(c.stamp, &path)) << c.stamp;
    EXPECT_EQ(path, ProgramPath(c.program));
    EXPECT_EQ(RecordedArguments(c.program), "1\nMy Data \"x\"\n") << c.stamp;
  }
  std::string path;
  EXPECT_FALSE(StartConverter(60, &path));
}

// The command line a tool receives holds the name quoted when it has a blank and bare when
// not, and the tools' reading of it gives the name back either way.
TEST_F(ToolLaunchTest, ToolsReadTheDatabaseNameOffTheirCommandLine) {
  InstallFakeTool(kRepairToolName);
  struct Case {
    const char* database;
    const char* commandLine;
  };
  for (const Case& c : {Case{"My Data", "\"My Data\""}, Case{"Example", "Example"}}) {
    std::filesystem::remove(ProgramPath(kRepairToolName) + ".args");
    SetDatabaseName(c.database);
    ASSERT_TRUE(StartRepairTool());
    ASSERT_NE(RecordedArguments(kRepairToolName), "") << c.database;
    std::string line = ReadWholeFile(ProgramPath(kRepairToolName) + ".cmdline");
    EXPECT_EQ(line, c.commandLine);
    EXPECT_EQ(line, MakeToolCommandLine(c.database));
    std::string name;
    ASSERT_TRUE(ReadToolDatabaseName(line, &name)) << line;
    EXPECT_EQ(name, c.database);
  }
}

TEST_F(ToolLaunchTest, RepairToolGetsTheDatabaseNameAndAMissingToolFails) {
  SetDatabaseName("Anna Maria");
  EXPECT_FALSE(StartRepairTool()) << "not installed";
  InstallFakeTool(kRepairToolName);
  ASSERT_TRUE(StartRepairTool());
  EXPECT_EQ(RecordedArguments(kRepairToolName), "1\nAnna Maria\n");
}

}  // namespace
