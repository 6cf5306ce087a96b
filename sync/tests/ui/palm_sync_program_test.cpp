// Orvane95 on a copy of the sample database "Example", synchronised by the Palm conduit
// simulator (palm_conduit_simulator.exe) as a conduit would: the console shows each section's
// steps, the handheld's contact and appointment reach the stores, the desktop's records reach
// the handheld, a second run changes nothing; refusals and failures touch only their own files.
// None of the sample's alarms rings over a run (sample_alarms.h).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "address/address_record.h"
#include "address/store/address_sync.h"
#include "app/database/database.h"
#include "exchange/section_selection.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "store/engine/database_paths.h"
#include "store/engine/sync_stamp.h"
#include "store/records/handheld_records.h"
#include "sync/tests/ui/sample_alarms.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

constexpr DWORD kWaitMs = 30000;
constexpr char kFrameClass[] = "_Orvane_FrameClass_";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

int CountContaining(const std::vector<std::string>& lines, const std::string& words) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(words) != std::string::npos;
  }));
}

class PalmSyncProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string sample = JoinPath(TestProgramFolder(), "Example");
    std::vector<std::string> files;
    ASSERT_TRUE(ListFolderFiles(sample, &files));
    ASSERT_TRUE(CreateFolder(database_));
    for (const std::string& name : files)
      ASSERT_TRUE(CopyFileByName(JoinPath(sample, name), JoinPath(database_, name))) << name;
    ASSERT_TRUE(WriteWholeFile(
        JoinPath(program_, "orgusers.ini"),
        "[USERS]\r\nLASTUSER=1\r\n1=Example\r\n[Example]\r\nDIR=Example\r\ndefault=1\r\n"));
    ASSERT_TRUE(CopyFileByName(JoinPath(TestProgramFolder(), "Orvane95.exe"),
                               JoinPath(program_, "Orvane95.exe")));
    ASSERT_TRUE(QuietSampleAlarms(program_, database_));
  }
  void TearDown() override { Close(); }

  HWND Start() {
    orvane_ = std::make_unique<TestProcess>();
    if (!orvane_->Start(JoinPath(program_, "Orvane95.exe"), {"sync:Example"}, program_))
      return nullptr;
    frame_ = WaitForWindow(kFrameClass, orvane_->id(), kWaitMs);
    return frame_;
  }
  int Close() {
    if (!orvane_) return 0;
    if (frame_) PostMessageA(frame_, WM_CLOSE, 0, 0);
    int code = orvane_->WaitForExit(kWaitMs);
    orvane_.reset();
    frame_ = nullptr;
    return code;
  }

  // Runs the simulator to its end; its exit code.
  int Simulate(const std::vector<std::string>& options, TestProcess* process = nullptr) {
    TestProcess own;
    TestProcess& simulator = process ? *process : own;
    std::vector<std::string> args{program_, "Example", device_};
    args.insert(args.end(), options.begin(), options.end());
    if (!simulator.Start(JoinPath(GetProgramFolder(), "palm_conduit_simulator.exe"), args,
                         program_))
      return -3;
    return process ? 0 : simulator.WaitForExit(180000);
  }

  // Changes the contact of handheld id 1001 in the closed database and marks it edited.
  void EditHandheldContact(const char* name) {
    SetProgramFolder(program_);
    SetDatabaseFolder(database_);
    ASSERT_EQ(OpenAllData(), 1);
    AddressRecord record{};
    ASSERT_EQ(FindAddressForSync(1001, -1, -1, &record), 1);
    std::snprintf(record.fields[1], sizeof record.fields[1], "%s", name);
    EXPECT_EQ(UpdateAddressFromSync(&record, "", 1001), 1);
    SectionSelection selection;
    selection.Load(kSelectAddresses, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0,
                   0);
    int edited = 0;
    for (int i = 0; i < selection.Count(kSelectAddresses); ++i) {
      SyncStamp stamp = *selection.GetStamp(kSelectAddresses, i);
      if (stamp.handheldId != 1001) continue;
      SetSyncStampState(&stamp, kStampEdited);
      edited += selection.SetStamp(kSelectAddresses, i, stamp, 1);
    }
    EXPECT_EQ(edited, 1);
    CloseAllData();
    SetProgramFolder("");
  }

  std::vector<std::string> Results() {
    return Lines(ReadWholeFile(JoinPath(device_, "results.txt")));
  }
  std::vector<std::string> Received() {
    return Lines(ReadWholeFile(JoinPath(device_, "received.txt")));
  }
  HWND Console() { return FindProcessWindow(orvane_->id(), "Sync Console"); }
  std::string ProgramFile(const char* name) { return JoinPath(program_, name); }
  std::string DatabaseFile(const char* name) { return JoinPath(database_, name); }

  TestFolder folder_{"palm-sync"};
  std::string program_ = folder_.path();
  std::string database_ = JoinPath(program_, "Example");
  std::string device_ = JoinPath(program_, "device");
  std::unique_ptr<TestProcess> orvane_;
  HWND frame_ = nullptr;
};

TEST_F(PalmSyncProgram, TwoRunsBringTheHandheldsRecordsInAndChangeNothingTheSecondTime) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_EQ(Simulate({"--sections", "1,0"}), 0) << ReadWholeFile(JoinPath(device_, "results.txt"));
  EXPECT_EQ(Results(), (std::vector<std::string>{"1 start 0", "1 data 0", "1 end 0", "0 start 0",
                                                 "0 data 0", "0 end 0"}));

  // One console for both sections, its Ok enabled at the end.
  HWND console = Console();
  ASSERT_NE(console, nullptr);
  const std::string log = ReadControlText(console, 100);
  const std::string calendarSteps =
      "[ Calendar ]\r\nStart of synchronization.\r\nRetrieving data from PDA devices...\r\n"
      "Analyzing PDA mirror file...\r\nReading PDA data...\r\n"
      "Retrieving data from DESKTOP database...\r\nConverting DESKTOP data to PDA data...\r\n"
      "Reading converted DESKTOP data...\r\nFiltering DESKTOP data...\r\n"
      "Synchronizing DESKTOP and PDA data...\r\nReturning data to PDA device...\r\n"
      "Retrieving new PDA IDs...\r\nUpdating DESKTOP data...\r\nCreating PDA mirror file...\r\n"
      "Refreshing DESKTOP sections...\r\nCleaning temporary files...\r\n"
      "End of synchronization.\r\n\r\n[ Address Book ]\r\n";
  EXPECT_EQ(log.substr(0, calendarSteps.size()), calendarSteps) << log;
  EXPECT_EQ(log.size() - log.rfind("End of synchronization.\r\n\r\n"),
            std::string("End of synchronization.\r\n\r\n").size());
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(console, IDOK)));
  SaveWindowShot(console, "sync_console_palm");

  // The desktop's records went to the handheld as new ones; the run's files are gone.
  const std::vector<std::string> first = Received();
  EXPECT_GT(CountContaining(first, "1 new "), 0);
  EXPECT_GT(CountContaining(first, "0 new "), 0);
  for (const char* name : {"date.rec", "address.rec", "sync_info.nfo", "new_id.id",
                           "_temp_calendar.sync", "_temp_address.sync"})
    EXPECT_FALSE(NameExists(ProgramFile(name))) << name;
  EXPECT_FALSE(NameExists(DatabaseFile("start_sync.palm")));
  EXPECT_TRUE(NameExists(DatabaseFile("pda_info.mirror")));
  EXPECT_EQ(Close(), 0);

  // The handheld's contact and appointment are stored in their sections.
  EXPECT_NE(ReadWholeFile(DatabaseFile("organiz.fl")).find("Dentist (from the handheld)"),
            std::string::npos);
  EXPECT_NE(ReadWholeFile(DatabaseFile("adress.fl")).find("Harriet"), std::string::npos);

  // An edit here between the runs, as the address editor stores one: the handheld's contact
  // (device id 1001) gets a longer name.
  EditHandheldContact("Handheld-Smith, Harriet");

  // The second run sends that edit and nothing else; the conduit starts the program this time.
  const std::string deviceCalendar = ReadWholeFile(JoinPath(device_, "1.dev"));
  ASSERT_EQ(Simulate({"--sections", "1,0"}), 0);
  std::vector<std::string> expected = first;
  expected.push_back("0 changed 1001 Harriet Handheld-Smith");
  EXPECT_EQ(Received(), expected);
  EXPECT_EQ(ReadWholeFile(JoinPath(device_, "1.dev")), deviceCalendar);
  HWND frame = FindWindowA(kFrameClass, nullptr);
  ASSERT_NE(frame, nullptr);
  PostMessageA(frame, WM_CLOSE, 0, 0);
  EXPECT_TRUE(PumpMessagesUntil([&] { return !IsWindow(frame); }, kWaitMs));
}

TEST_F(PalmSyncProgram, AHandheldThatComesBackEmptyAsksAndKeepsTheDesktop) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_EQ(Simulate({"--sections", "1"}), 0);
  const std::string calendar = JoinPath(device_, "1.dev");
  const std::size_t paired = ReadWholeFile(calendar).size() / sizeof(PocketAppointmentRecord);
  ASSERT_GT(paired, 5u);

  // Reset: the handheld's calendar is empty. The user is asked and keeps the desktop's.
  ASSERT_TRUE(WriteWholeFile(calendar, ""));
  TestProcess simulator;
  ASSERT_EQ(Simulate({"--sections", "1"}, &simulator), 0);
  const std::string asked = "The handheld no longer holds " + std::to_string(paired) + " of the " +
                            std::to_string(paired) + " records";
  HWND question = WaitForDialogContaining(orvane_->id(), asked.c_str(), kWaitMs);
  ASSERT_NE(question, nullptr);
  PressDialogButton(question, IDNO);
  EXPECT_EQ(simulator.WaitForExit(kWaitMs), 0);
  EXPECT_EQ(ReadWholeFile(calendar).size() / sizeof(PocketAppointmentRecord), paired)
      << "every appointment went to the handheld again";
  EXPECT_EQ(Close(), 0);
  EXPECT_FALSE(NameExists(DatabaseFile("undo2.fl"))) << "nothing was deleted";
  EXPECT_NE(ReadWholeFile(DatabaseFile("organiz.fl")).find("Dentist (from the handheld)"),
            std::string::npos);
}

TEST_F(PalmSyncProgram, RefusedAndFailedStepsTouchOnlyTheirOwnFiles) {
  ASSERT_NE(Start(), nullptr);
  // Another section's files of the program folder, which no step of the calendar may remove.
  ASSERT_TRUE(WriteWholeFile(ProgramFile("address.rec"), "other section"));

  // Without the start marker the frame answers -1 and touches nothing.
  EXPECT_EQ(Simulate({"--sections", "1", "--no-marker"}), 1);
  EXPECT_EQ(Results(), (std::vector<std::string>{"1 start -1", "1 end -1"}));
  EXPECT_TRUE(NameExists(ProgramFile("date.rec")));
  EXPECT_TRUE(NameExists(ProgramFile("sync_info.nfo")));
  EXPECT_EQ(Console(), nullptr);

  // An info file of another section: the user is told, the calendar's files go, -1.
  DeleteFileByName(JoinPath(device_, "results.txt"));
  TestProcess simulator;
  ASSERT_EQ(Simulate({"--sections", "1", "--info-section", "3"}, &simulator), 0);
  HWND box = WaitForDialogContaining(orvane_->id(), "Could not read SyncInfo file.", kWaitMs);
  ASSERT_NE(box, nullptr);
  PressDialogButton(box, IDOK);
  EXPECT_EQ(simulator.WaitForExit(kWaitMs), 1);
  EXPECT_EQ(Results(), (std::vector<std::string>{"1 start 0", "1 data -1", "1 end -1"}));
  EXPECT_FALSE(NameExists(ProgramFile("date.rec")));
  EXPECT_FALSE(NameExists(DatabaseFile("start_sync.palm")));
  EXPECT_EQ(ReadWholeFile(ProgramFile("address.rec")), "other section");

  // An end without a data-ready step answers 0; the console says that the run failed.
  DeleteFileByName(JoinPath(device_, "results.txt"));
  EXPECT_EQ(Simulate({"--sections", "1", "--no-data-ready"}), 1);
  EXPECT_EQ(Results(), (std::vector<std::string>{"1 start 0", "1 end 0"}));
  HWND console = Console();
  ASSERT_NE(console, nullptr);
  std::string log = ReadControlText(console, 100);
  EXPECT_NE(log.find("Synchronization failed !\r\n"), std::string::npos) << log;

  // The handheld side fails after the data were returned: no desktop update, no mirror.
  DeleteFileByName(JoinPath(device_, "results.txt"));
  EXPECT_EQ(Simulate({"--sections", "1", "--fail-end"}), 1);
  EXPECT_EQ(Results(), (std::vector<std::string>{"1 start 0", "1 data 0", "1 end 0"}));
  log = ReadControlText(console, 100);
  EXPECT_EQ(log.substr(log.size() - 28), "Synchronization failed !\r\n\r\n");
  EXPECT_EQ(ReadWholeFile(DatabaseFile("pda_calendar.mirror")), "") << "no mirror written";
  EXPECT_EQ(ReadWholeFile(DatabaseFile("organiz.fl")).find("Dentist (from the handheld)"),
            std::string::npos);
  EXPECT_EQ(ReadWholeFile(ProgramFile("address.rec")), "other section");
  EXPECT_EQ(Close(), 0);
}

}  // namespace
