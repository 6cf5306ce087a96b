// Tavrin95 started as a process on a temporary installation: a copy of the sample database under
// a name with a blank, listed in the users file, and a recording stand-in for the main program.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>

#include "platform/file_io.h"
#include "platform/system.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"
#include "tools/maintenance/dump_pass.h"
#include "tools/maintenance/dump_reader.h"
#include "tools/maintenance/tests/counting_progress.h"

namespace {

constexpr DWORD kRunTimeoutMs = 30000;
constexpr char kDatabase[] = "My Data";

// Gives each test an installation of its own. The main program is not part of it: a test that
// expects it to be started calls InstallMainProgram first, and one test relies on its absence. The
// pass state is whatever the sample brings until a test sets it.
class Tavrin95Program : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateFolder(DatabaseFolder()));
    std::string example = JoinPath(TestProgramFolder(), "Example");
    std::vector<std::string> names;
    ASSERT_TRUE(ListFolderFiles(example, &names));
    for (const std::string& name : names)
      ASSERT_TRUE(CopyFileByName(JoinPath(example, name), DatabaseFile(name)));
    // The name after "1=" must be the same as kDatabase, since the tool accepts only names listed
    // here.
    WriteWholeFile(Path("orgusers.ini"), "[USERS]\r\nLASTUSER=1\r\n1=My Data\r\n");
    ASSERT_TRUE(
        CopyFileByName(JoinPath(TestProgramFolder(), "Tavrin95.exe"), Path("Tavrin95.exe")));
  }

  std::string Path(const std::string& name) const { return install_.File(name); }
  std::string DatabaseFolder() const { return Path(kDatabase); }
  std::string DatabaseFile(const std::string& name) const {
    return JoinPath(DatabaseFolder(), name);
  }
  void SetPassState(unsigned char value) {
    WriteWholeFile(DatabaseFile("bck.fl"), std::string(1, static_cast<char>(value)));
  }
  int PassState() {
    std::string bytes = ReadWholeFile(DatabaseFile("bck.fl"));
    // The cast keeps the state 0xFF apart from the -1 for a missing file or one of another size:
    // it reads as 255.
    return bytes.size() == 1 ? static_cast<unsigned char>(bytes[0]) : -1;
  }
  void InstallMainProgram() {
    ASSERT_TRUE(
        CopyFileByName(JoinPath(GetProgramFolder(), "fake_tool.exe"), Path("Orvane95.exe")));
  }
  // What the stand-in main program recorded about its start; empty when it did not run.
  std::string MainProgramRecord() {
    std::string record;
    // The main program runs on its own after the tool has ended, so its record may come later than
    // the tool's exit and is polled for up to five seconds.
    WaitForProcessState(
        0,
        [&] {
          record = ReadWholeFile(Path("Orvane95.exe.args"));
          return !record.empty();
        },
        5000);
    return record;
  }
  // The texts of the database's appointments, in the order a dump writes them (day by day).
  std::vector<std::string> AppointmentTexts() {
    // The dump writes its files into the folder it is given; working on a copy keeps them out of
    // the database under test.
    TestFolder copy("dump copy");
    std::vector<std::string> names;
    ListFolderFiles(DatabaseFolder(), &names);
    for (const std::string& name : names) CopyFileByName(DatabaseFile(name), copy.File(name));
    CountingProgress progress;
    DumpSummary summary{};
    std::vector<std::string> texts;
    // A failed dump looks like a database without appointments, so a caller must check that the
    // list is not empty before comparing.
    if (DumpDatabase(copy.path(), &progress, &summary) != 1) return texts;
    DumpReader reader;
    reader.Open(copy.File("export.cal"));
    std::string record;
    while (reader.Next(&record) >= 0) {
      std::vector<std::string_view> fields = SplitDumpRecord(&record);
      // The kind is field 0 and the old key the last one, field 28; the text stands just before
      // it. The key is left out because a rebuild may renew it.
      if (fields.size() == 29 && fields[0] == "C") texts.emplace_back(fields[27]);
    }
    return texts;
  }
  bool Start(const std::vector<std::string>& args) {
    return tool_.Start(Path("Tavrin95.exe"), args, install_.path());
  }

  // Declared before the process so that it is destroyed after it.
  TestFolder install_{"tavrin install"};
  TestProcess tool_;
};

}  // namespace

TEST_F(Tavrin95Program, AfterACrashItRebuildsTheDatabaseAndStartsTheMainProgram) {
  InstallMainProgram();
  SetPassState(0);
  std::vector<std::string> before = AppointmentTexts();
  // Without this, two failed dumps would give two empty lists and the last comparison would pass.
  ASSERT_GT(before.size(), 10u);
  ASSERT_TRUE(Start({kDatabase}));
  EXPECT_EQ(tool_.WaitForExit(kRunTimeoutMs), 1);
  EXPECT_EQ(PassState(), 1);
  EXPECT_EQ(MainProgramRecord(), "0\n");
  // Neither the dump nor its companion files may stay behind after a rebuild that went through.
  for (const char* name : {"export.cal", "veza.tmp", "export.inf", "adrhistory.dmp"})
    EXPECT_NE(FileExists(DatabaseFile(name)), 1) << name;
  // The order counts as well as the texts, so the rebuild must also keep each day's sequence.
  EXPECT_EQ(AppointmentTexts(), before);
}

TEST_F(Tavrin95Program, ADamagedDumpIsReportedAndTheDatabaseLeftAsItWas) {
  InstallMainProgram();
  // With this state the tool takes up the dump it finds instead of making one, which is how the
  // damaged file below gets read.
  SetPassState(0xFF);
  // The first record is complete, the second breaks off inside an open quote.
  WriteWholeFile(DatabaseFile("export.cal"), "\"C\",\"09:00\"\r\"C\",\"cut");
  std::string items = ReadWholeFile(DatabaseFile("organiz.fl"));
  ASSERT_TRUE(Start({kDatabase}));
  HWND box = WaitForDialogContaining(tool_.id(), "damaged", 20000);
  ASSERT_TRUE(box);
  PressDialogButton(box, IDOK);
  EXPECT_EQ(tool_.WaitForExit(kRunTimeoutMs), -1);
  EXPECT_EQ(PassState(), 0);  // the next run makes a fresh dump
  EXPECT_EQ(ReadWholeFile(DatabaseFile("organiz.fl")), items);
  EXPECT_NE(FileExists(DatabaseFile("export.cal")), 1);
  // Read at once, without polling: the tool has ended with -1 and must not have started anything.
  EXPECT_EQ(ReadWholeFile(Path("Orvane95.exe.args")), "");
}

// Read-only files cannot be replaced: the rebuild would add the dump to them and double the
// database. The tool names the first such file and changes nothing, however often it is run.
TEST_F(Tavrin95Program, ReadOnlyFilesAreNamedAndNothingIsChanged) {
  InstallMainProgram();
  SetPassState(0);
  std::vector<std::string> names;
  ASSERT_TRUE(ListFolderFiles(DatabaseFolder(), &names));
  std::map<std::string, std::string> before;
  for (const std::string& name : names) {
    before[name] = ReadWholeFile(DatabaseFile(name));
    // The state file stays writable, so an unchanged state at the end is the tool's doing and not
    // the attribute's.
    if (name != "bck.fl") {
      ASSERT_TRUE(SetFileAttributesA(DatabaseFile(name).c_str(), FILE_ATTRIBUTE_READONLY));
    }
  }
  // The second run shows that the first left nothing behind that would change the outcome.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    TestProcess tool;
    ASSERT_TRUE(tool.Start(Path("Tavrin95.exe"), {kDatabase}, install_.path()));
    HWND box = WaitForDialogContaining(tool.id(), "cannot replace this file", 20000);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(ReadControlText(box, 0xFFFF).find("organiz.fl"), std::string::npos)
        << ReadControlText(box, 0xFFFF);
    PressDialogButton(box, IDOK);
    EXPECT_EQ(tool.WaitForExit(kRunTimeoutMs), -1);
  }
  std::vector<std::string> after;
  ASSERT_TRUE(ListFolderFiles(DatabaseFolder(), &after));
  // Comparing the listings also catches a dump file left in the folder, which the comparison of
  // contents below would miss.
  EXPECT_EQ(after, names) << "no file made";
  for (const std::string& name : names) {
    SetFileAttributesA(DatabaseFile(name).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadWholeFile(DatabaseFile(name)), before[name]) << name;
  }
  EXPECT_EQ(ReadWholeFile(Path("Orvane95.exe.args")), "");
}

// A name the users file does not list (also one reaching out of the program folder, and none at
// all) touches nothing: the tool says which database it did not find and where it looked.
TEST_F(Tavrin95Program, ANameOutsideTheListIsNamedWithTheFileLookedIn) {
  CreateFolder(Path("Other"));
  // State 0 makes this folder one the tool would repair if it got there; the same byte at the end
  // shows that it did not.
  WriteWholeFile(Path("Other\\bck.fl"), std::string(1, '\0'));
  struct Case {
    const char* name;
    const char* words;  // what the box says
  };
  // The second name is a path to the listed database's own folder and the fourth starts with a
  // listed name and climbs out again: the name itself must be in the list, not just lead to a
  // folder.
  for (const Case& c :
       {Case{"Other", "\"Other\" was not found"},
        Case{"..\\tavrin install\\My Data", "was not found"}, Case{"", "No database was named"},
        Case{"My Data\\..\\Other", "was not found"}}) {
    SCOPED_TRACE(c.name);
    TestProcess tool;
    ASSERT_TRUE(tool.Start(Path("Tavrin95.exe"), {c.name}, install_.path()));
    HWND box = WaitForDialogContaining(tool.id(), c.words, 20000);
    ASSERT_NE(box, nullptr);
    const std::string text = ReadControlText(box, 0xFFFF);
    EXPECT_NE(text.find(Path("orgusers.ini")), std::string::npos) << text;
    PressDialogButton(box, IDOK);
    EXPECT_EQ(tool.WaitForExit(kRunTimeoutMs), -1);
  }
  EXPECT_EQ(ReadWholeFile(Path("Other\\bck.fl")), std::string(1, '\0'));
}

TEST_F(Tavrin95Program, WithoutThePassStateFileNothingIsDoneAndThatIsSaid) {
  DeleteFileByName(DatabaseFile("bck.fl"));
  ASSERT_TRUE(Start({kDatabase}));
  HWND box = WaitForDialogContaining(tool_.id(), "\"My Data\" was not found", 20000);
  ASSERT_NE(box, nullptr);
  // The name is listed this time, so the box points to the missing state file and not to the users
  // file.
  EXPECT_NE(ReadControlText(box, 0xFFFF).find(DatabaseFile("bck.fl")), std::string::npos);
  PressDialogButton(box, IDOK);
  EXPECT_EQ(tool_.WaitForExit(kRunTimeoutMs), -1);
  EXPECT_NE(FileExists(DatabaseFile("bck.fl")), 1);
}

TEST_F(Tavrin95Program, ASecondInstanceSaysSoAndEnds) {
  // Made before the tool starts and held until it has ended. The mutex is not owned by anyone, so
  // its existence alone must be enough for the tool to give way.
  HANDLE mutex = CreateMutexA(nullptr, FALSE, "OrvaneTavrin95_45");
  ASSERT_TRUE(Start({kDatabase}));
  HWND box = WaitForDialogContaining(tool_.id(), "Tavrin95.exe has already been opened.", 20000);
  ASSERT_TRUE(box);
  PressDialogButton(box, IDOK);
  // Giving way ends with 0, apart from the 1 of a finished repair and the -1 of a refused one.
  EXPECT_EQ(tool_.WaitForExit(kRunTimeoutMs), 0);
  CloseHandle(mutex);
}

TEST_F(Tavrin95Program, AMissingMainProgramIsReportedOnce) {
  SetPassState(0);
  ASSERT_TRUE(Start({kDatabase}));
  const char* words = "was not found in the current directory";
  HWND box = WaitForDialogContaining(tool_.id(), words, 20000);
  ASSERT_TRUE(box);
  Sleep(1500);  // three more ticks of the timer: a fixed time, no second box may come
  EXPECT_EQ(CountDialogsContaining(tool_.id(), words), 1);
  PressDialogButton(box, IDOK);
  // The repair itself went through, so exit code and pass state are those of a success although
  // the main program could not be started.
  EXPECT_EQ(tool_.WaitForExit(kRunTimeoutMs), 1);
  EXPECT_EQ(PassState(), 1);
}

TEST_F(Tavrin95Program, TheSampleDatabaseDumpsWholeAndReadsBack) {
  CountingProgress progress;
  DumpSummary summary{};
  // Runs the dump inside the test process, straight on the installed copy, as nothing is compared
  // with the folder afterwards.
  ASSERT_EQ(DumpDatabase(DatabaseFolder(), &progress, &summary), 1);
  DumpReader reader;
  ASSERT_EQ(reader.Open(DatabaseFile("export.cal")), 1);
  std::string record;
  int records = 0, appointments = 0, groups = 0;
  while (reader.Next(&record) >= 0) {
    ++records;
    int kind = GetDumpRecordKind(&record);
    EXPECT_NE(kind, -1) << record;
    appointments += kind == kDumpAppointment;
    groups += kind == kDumpAddressGroup;
  }
  // Together with the next check this shows that each record the dump counted was read back, none
  // lost as unreadable.
  EXPECT_EQ(records, summary.recordCount);
  EXPECT_EQ(reader.SkippedRecords(), 0);
  EXPECT_GT(appointments, 10);
  EXPECT_EQ(groups, 4);
}
