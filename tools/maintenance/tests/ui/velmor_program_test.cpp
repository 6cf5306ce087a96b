// The converters started as processes on a temporary installation holding an old database, with
// a recording stand-in for Tavrin95.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "platform/file_io.h"
#include "platform/system.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/window_driver.h"
#include "tools/maintenance/dump_reader.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/tests/old_database_builder.h"
#include "tools/maintenance/ui/tool_ids.h"

namespace {

constexpr DWORD kConversionTimeoutMs = 30000;
constexpr char kOldDatabase[] = "Old Data";

// Each test gets its own install folder with one 4.x database named Old Data, so exit codes,
// marker and records of one test can't reach another.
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
  std::string DatabaseFolder() const { return Path(kOldDatabase); }
  std::string DatabaseFile(const std::string& name) const {
    return JoinPath(DatabaseFolder(), name);
  }
  // The converter can end before the tool it started has written anything, so the record is polled
  // for up to five seconds. On a timeout the last read is returned, which is the empty string.
  std::string RepairToolRecord() {
    std::string record;
    WaitForProcessState(
        0,
        [&] {
          record = ReadWholeFile(Path("Tavrin95.exe.args"));
          return !record.empty();
        },
        5000);
    return record;
  }
  bool Start(TestProcess* process, const char* program) {
    return process->Start(Path(program), {kOldDatabase}, install_.path());
  }

  // Members are destroyed in reverse order, so converter_ goes before the folder that holds its
  // program file. Keep install_ declared first.
  TestFolder install_{"velmor install"};
  TestProcess converter_;
};

}  // namespace

TEST_F(VelmorProgram, ItDumpsTheOldDatabaseMarksItAndStartsTheRepairTool) {
  for (int run = 0; run < 2; ++run) {  // a second run writes the dump anew
    // Without this the second round would read the record of the first and pass even if no tool
    // had been started.
    DeleteFileByName(Path("Tavrin95.exe.args"));
    TestProcess converter;
    ASSERT_TRUE(Start(&converter, "Velmor4.exe"));
    EXPECT_EQ(converter.WaitForExit(kConversionTimeoutMs), 1);
    EXPECT_EQ(ReadWholeFile(DatabaseFile(kConversionMarkerName)), "40");
    EXPECT_EQ(RepairToolRecord(), "1\nOld Data\n");
    std::vector<std::string> kinds;
    DumpReader reader;
    ASSERT_EQ(reader.Open(DatabaseFile(kDumpFileName)), 1);
    // The kind is the second character of a record. The list is compared whole, so order and
    // number count too: a second run that appended to the dump would show more than these four.
    std::string record;
    while (reader.Next(&record) >= 0) kinds.push_back(record.substr(1, 1));
    EXPECT_EQ(kinds, (std::vector<std::string>{"n", "C", "a", "A"}));
  }
}

TEST_F(VelmorProgram, WithoutItsMarkerTheRepairToolIsNotStarted) {
  // A file can't be created under a name that a folder holds, so writing the marker fails while
  // the rest of the database stays writable.
  ASSERT_TRUE(CreateFolder(DatabaseFile(kConversionMarkerName)));  // the name is taken
  ASSERT_TRUE(Start(&converter_, "Velmor4.exe"));
  HWND box = WaitForDialogContaining(converter_.id(), "could not be marked", 20000);
  ASSERT_TRUE(box);
  // The converter stands in its message box until OK is pressed, so the wait for its exit must
  // come after this.
  PressDialogButton(box, IDOK);
  EXPECT_EQ(converter_.WaitForExit(kConversionTimeoutMs), 1);
  // A repair tool it had started would write its record: a fixed while, none may come.
  Sleep(500);
  // A record that was never written reads as an empty string, the same result RepairToolRecord
  // polls on.
  EXPECT_EQ(ReadWholeFile(Path("Tavrin95.exe.args")), "");
}

TEST_F(VelmorProgram, OnlyOneConverterRunsAtATime) {
  // The mere existence of the name counts, so the test needs no ownership of the mutex. The handle
  // has to stay open until the converter has ended, as a named mutex vanishes with its last
  // handle.
  HANDLE mutex = CreateMutexA(nullptr, FALSE, "OrvaneConvert_45");
  ASSERT_TRUE(Start(&converter_, "Velmor2.exe"));
  HWND box =
      WaitForDialogContaining(converter_.id(), "Orvane Convert has already been opened.", 20000);
  ASSERT_TRUE(box);
  PressDialogButton(box, IDOK);
  // The exit codes differ by case: 0 when another converter is running, 1 after the conversions
  // above, -1 for a database that is refused.
  EXPECT_EQ(converter_.WaitForExit(kConversionTimeoutMs), 0);
  CloseHandle(mutex);
}

TEST_F(VelmorProgram, ADatabaseTooShortForItsVersionIsNotConverted) {
  ASSERT_TRUE(Start(&converter_, "Velmor5.exe"));  // a 4.x day table is too short for 5.x
  EXPECT_EQ(converter_.WaitForExit(kConversionTimeoutMs), -1);
  EXPECT_NE(FileExists(DatabaseFile(kConversionMarkerName)), 1);
  EXPECT_EQ(ReadWholeFile(Path("Tavrin95.exe.args")), "");
}

namespace {

// The whole chain on a 4.x database: the main program finds the old stamp and, after "Convert
// data", starts Velmor4, which starts Tavrin95, whose mapping dialog the test answers; the main
// program then opens the converted database.
class ConversionChain : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* program : {"Orvane95.exe", "Velmor4.exe", "Tavrin95.exe"})
      ASSERT_TRUE(CopyFileByName(JoinPath(TestProgramFolder(), program), Path(program)));
    WriteWholeFile(Path("orgusers.ini"),
                   "[USERS]\r\nLASTUSER=1\r\n1=Old Data\r\n[Old Data]\r\n"
                   "DIR=Old Data\r\ndefault=1\r\n");
    ASSERT_TRUE(CreateFolder(Path(kOldDatabase)));
    const OldVersion& v4 = *FindOldVersion(40);
    OldDatabaseBuilder db(Path(kOldDatabase), v4);
    db.Chain(OldSlot(v4, 2003, 4, 15), 9, {db.Add(OldAppointment(15, 4, 2003, 9), "Dentist")});
    db.SetGroup(0, "Friends", 3);
    // The three values stand in the order of the three old fields, which the test later maps by
    // number: 0 name, 1 phone, 2 city.
    db.AddAddress(1, -1, {"Ann Lee", "555-1234", "Rome"});
    db.SetDataStamp(31);
    db.Write();
    WriteWholeFile(JoinPath(Path(kOldDatabase), "bck.fl"), std::string(1, '\1'));
  }
  std::string Path(const std::string& name) const { return install_.File(name); }

  TestFolder install_{"chain install"};
};

// The text has to match the whole caption, and just direct children of the dialog are searched.
HWND ChildButton(HWND dialog, const char* text) {
  return FindWindowExA(dialog, nullptr, "Button", text);
}

}  // namespace

TEST_F(ConversionChain, TheMainProgramOpensTheConvertedDatabase) {
  TestProcess main;
  ASSERT_TRUE(main.Start(Path("Orvane95.exe"), {}, install_.path()));
  HWND convert = WaitForDialogContaining(main.id(), "Convert", 20000);
  ASSERT_NE(convert, nullptr);
  HWND button = ChildButton(convert, "Convert");
  ASSERT_NE(button, nullptr);
  // Posted, not sent: a sent message would hold the test until the handler returned. The
  // parameters are those a real click gives the parent, with the control id in the low word and
  // BN_CLICKED in the high word.
  PostMessageA(convert, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
  main.WaitForExit(20000);

  // Tavrin95 asks where the three old fields go: name, phone, city.
  HWND mapping = WaitForDialogContaining(0, "Group: Friends", 30000);
  ASSERT_NE(mapping, nullptr);
  // Each pair is an old field's row and a target row. The target numbers return below as positions
  // in the stored record. Setting a selection by message sends no notification, so the dialog
  // reads both lists when IDC_MAP_TO is clicked.
  for (auto [old, target] : {std::pair{0, 1}, std::pair{1, 8}, std::pair{2, 3}}) {
    SendDlgItemMessageA(mapping, IDC_MAP_OLD_FIELDS, CB_SETCURSEL, old, 0);
    SendDlgItemMessageA(mapping, IDC_MAP_TARGET_FIELDS, CB_SETCURSEL, target, 0);
    SendMessageA(mapping, WM_COMMAND, MAKEWPARAM(IDC_MAP_TO, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(mapping, IDC_MAP_TO)));
  }
  // Done is enabled once every old field has a choice, so this also shows that all three clicks
  // were taken.
  ASSERT_TRUE(IsWindowEnabled(GetDlgItem(mapping, IDOK)));
  PostMessageA(mapping, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(mapping, IDOK)));

  // The window belongs to a new process that the test did not start, so it is looked for with
  // process id 0 and not with main.id().
  HWND frame = WaitForWindow("_Orvane_FrameClass_", 0, 40000);
  ASSERT_NE(frame, nullptr);
  // The program started by the converter has written its files once its process has ended.
  ASSERT_TRUE(CloseWindowAndWaitForExit(frame, 20000)) << "the program is still running";

  // The database is of the current version, with the appointment and the mapped contact.
  std::string items = ReadWholeFile(JoinPath(Path(kOldDatabase), "organiz.fl"));
  // The stamp takes bytes 74323 to 74326, so the size is checked before they are read. The odd
  // offset is why memcpy is used.
  ASSERT_GT(items.size(), 74327u);
  std::int32_t stamp = 0;
  std::memcpy(&stamp, items.data() + 74323, 4);
  EXPECT_EQ(stamp, 60);
  EXPECT_NE(items.find("Dentist"), std::string::npos);
  std::string addresses = ReadWholeFile(JoinPath(Path(kOldDatabase), "adress.fl"));
  ASSERT_EQ(addresses.size(), 3376u);
  // Field slots are 80 bytes wide from byte 133: target 1 starts at 213, target 8 at 773 and
  // target 3 at 373.
  EXPECT_STREQ(addresses.data() + 133 + 1 * 80, "Ann Lee");   // (G) Name
  EXPECT_STREQ(addresses.data() + 133 + 8 * 80, "555-1234");  // (H) Phone
  EXPECT_STREQ(addresses.data() + 133 + 3 * 80, "Rome");      // (H) City
  EXPECT_NE(FileExists(JoinPath(Path(kOldDatabase), kConversionMarkerName)), 1);
}
