// The converters started as processes on a temporary installation holding an old database, with
// a recording stand-in for Tavrin95.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "platform/system.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"
#include "tools/maintenance/dump_reader.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/tests/old_database_builder.h"

namespace {

constexpr DWORD kRunTimeoutMs = 30000;
constexpr char kDatabase[] = "Old Data";

class VelmorProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateFolder(DatabaseFolder()));
    WriteWholeFile(Path("orgusers.ini"), "[USERS]\r\nLASTUSER=1\r\n1=Old Data\r\n");
    for (const char* program : {"Velmor2.exe", "Velmor4.exe", "Velmor5.exe"})
      ASSERT_TRUE(CopyFileByName(JoinPath(TestProgramFolder(), program), Path(program)));
    ASSERT_TRUE(
        CopyFileByName(JoinPath(GetProgramFolder(), "fake_tool.exe"), Path("Tavrin95.exe")));
    const OldVersion& v4 = *FindOldVersion(40);
    OldDatabaseBuilder db(DatabaseFolder(), v4);
    db.Chain(OldSlot(v4, 2003, 4, 15), 9, {db.Add(OldAppointment(15, 4, 2003, 9), "Dentist")});
    db.SetGroup(0, "Friends", 4);
    db.AddAddress(1, -1, {"Ann"});
    db.Write();
  }

  std::string Path(const std::string& name) const { return install_.File(name); }
  std::string DatabaseFolder() const { return Path(kDatabase); }
  std::string DatabaseFile(const std::string& name) const {
    return JoinPath(DatabaseFolder(), name);
  }
  std::string RepairToolRecord() {
    std::string record;
    for (int i = 0; i < 100 && record.empty(); ++i) {
      record = ReadWholeFile(Path("Tavrin95.exe.args"));
      if (record.empty()) Sleep(50);
    }
    return record;
  }
  bool Start(TestProcess* process, const char* program) {
    return process->Start(Path(program), {kDatabase}, install_.path());
  }

  TestFolder install_{"velmor install"};
  TestProcess converter_;
};

}  // namespace

TEST_F(VelmorProgram, ItDumpsTheOldDatabaseMarksItAndStartsTheRepairTool) {
  for (int run = 0; run < 2; ++run) {  // a second run writes the dump anew
    DeleteFileByName(Path("Tavrin95.exe.args"));
    TestProcess converter;
    ASSERT_TRUE(Start(&converter, "Velmor4.exe"));
    EXPECT_EQ(converter.WaitForExit(kRunTimeoutMs), 1);
    EXPECT_EQ(ReadWholeFile(DatabaseFile(kConversionMarkerName)), "40");
    EXPECT_EQ(RepairToolRecord(), "1\nOld Data\n");
    std::vector<std::string> kinds;
    DumpReader reader;
    ASSERT_EQ(reader.Open(DatabaseFile(kDumpFileName)), 1);
    std::string record;
    while (reader.Next(&record) >= 0) kinds.push_back(record.substr(1, 1));
    EXPECT_EQ(kinds, (std::vector<std::string>{"n", "C", "a", "A"}));
  }
}

TEST_F(VelmorProgram, WithoutItsMarkerTheRepairToolIsNotStarted) {
  ASSERT_TRUE(CreateFolder(DatabaseFile(kConversionMarkerName)));  // the name is taken
  ASSERT_TRUE(Start(&converter_, "Velmor4.exe"));
  HWND box = WaitForDialogContaining(converter_.id(), "could not be marked", 20000);
  ASSERT_TRUE(box);
  PressDialogButton(box, IDOK);
  EXPECT_EQ(converter_.WaitForExit(kRunTimeoutMs), 1);
  Sleep(500);
  EXPECT_EQ(ReadWholeFile(Path("Tavrin95.exe.args")), "");
}

TEST_F(VelmorProgram, OnlyOneConverterRunsAtATime) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, "OrvaneConvert_45");
  ASSERT_TRUE(Start(&converter_, "Velmor2.exe"));
  HWND box =
      WaitForDialogContaining(converter_.id(), "Orvane Convert has already been opened.", 20000);
  ASSERT_TRUE(box);
  PressDialogButton(box, IDOK);
  EXPECT_EQ(converter_.WaitForExit(kRunTimeoutMs), 0);
  CloseHandle(mutex);
}

TEST_F(VelmorProgram, ADatabaseTooShortForItsVersionIsNotConverted) {
  ASSERT_TRUE(Start(&converter_, "Velmor5.exe"));  // a 4.x day table is too short for 5.x
  EXPECT_EQ(converter_.WaitForExit(kRunTimeoutMs), -1);
  EXPECT_NE(FileExists(DatabaseFile(kConversionMarkerName)), 1);
  EXPECT_EQ(ReadWholeFile(Path("Tavrin95.exe.args")), "");
}
