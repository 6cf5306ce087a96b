#include "shell/frame/tool_launch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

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
    std::string record = ProgramPath(name) + ".args";
    for (int i = 0; i < 2000 && !std::filesystem::exists(record); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadWholeFile(record);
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

TEST_F(ToolLaunchTest, RepairToolGetsTheDatabaseNameAndAMissingToolFails) {
  SetDatabaseName("Anna Maria");
  EXPECT_FALSE(StartRepairTool()) << "not installed";
  InstallFakeTool(kRepairToolName);
  ASSERT_TRUE(StartRepairTool());
  EXPECT_EQ(RecordedArguments(kRepairToolName), "1\nAnna Maria\n");
}

}  // namespace
