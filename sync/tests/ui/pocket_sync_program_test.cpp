// Orvane95 on a copy of the sample database "Example", synchronised with the simulated Pocket PC
// of the remote access stand-ins through "Hanvik.dll": Ctrl+P runs to-do, calendar and address
// book on the worker thread, the device's mid-April 2003 items reach the stores, the desktop's
// reach the device, a second run changes nothing; refusals and failures as the user sees them.
// The sample's alarms ring only when a test wants them to (sample_alarms.h).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/command_ids.h"
#include "store/engine/section_codes.h"
#include "sync/tests/ui/sample_alarms.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

constexpr DWORD kWaitMs = 60000;
constexpr char kFrameClass[] = "_Orvane_FrameClass_";
constexpr char kDeviceKey[] = "Software\\Orvane Stand-ins\\Pocket PC";
constexpr int kStartPocketSync = 1202;
constexpr char kDeviceName[] = "POCKET_2003041500";

// The device's own items: a task, an appointment and a contact with accents (UTF-8 here, as the
// simulated device keeps its texts).
constexpr char kDeviceTasks[] =
    "record 4097\r\n0037 31 Collect the proofs (from the Pocket PC)\r\n0026 3 2\r\n"
    "4105 64 126949608000000000\r\n410F 2 0\r\nend\r\n";
constexpr char kDeviceAppointments[] =
    "record 8193\r\n0037 31 Dentist (from the Pocket PC)\r\n4215 3 2\r\n4503 2 0\r\n"
    "420D 64 126949572000000000\r\n4213 3 45\r\nend\r\n";
constexpr char kDeviceContacts[] =
    "record 12289\r\n3A11 31 \xC3\x85kesson\r\n3A06 31 Zo\xC3\xAB\r\n3A16 31 Caf\xC3\xA9 Nord\r\n"
    "end\r\n";

int Count(const std::string& text, const std::string& words) {
  int count = 0;
  for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1))
    ++count;
  return count;
}

// The device's records, one text each ("record ..." up to "end").
std::vector<std::string> DeviceRecords(const std::string& file) {
  std::vector<std::string> records;
  for (std::size_t at = file.find("record "); at != std::string::npos;) {
    std::size_t next = file.find("record ", at + 1);
    records.push_back(file.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return records;
}

void SetSwitch(const char* name, DWORD value) {
  RegSetKeyValueA(HKEY_CURRENT_USER, kDeviceKey, name, REG_DWORD, &value, sizeof value);
}

class PocketSyncProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string sample = JoinPath(TestProgramFolder(), "Example");
    std::vector<std::string> files;
    ASSERT_TRUE(ListFolderFiles(sample, &files));
    ASSERT_TRUE(CreateFolder(database_));
    for (const std::string& name : files)
      ASSERT_TRUE(CopyFileByName(JoinPath(sample, name), JoinPath(database_, name))) << name;
    ASSERT_TRUE(WriteWholeFile(JoinPath(program_, "orgusers.ini"),
                               std::string("[USERS]\r\nLASTUSER=1\r\n1=Example\r\n[Example]\r\n"
                                           "DIR=Example\r\ndefault=1\r\nPDA_DEVICE_TYPE=2\r\n"
                                           "PDA_DEVICE_NAME=") +
                                   kDeviceName + "\r\n"));
    ASSERT_TRUE(CopyFileByName(JoinPath(TestProgramFolder(), "Orvane95.exe"),
                               JoinPath(program_, "Orvane95.exe")));
    ASSERT_TRUE(CopyFileByName(JoinPath(TestProgramFolder(), "Hanvik.dll"),
                               JoinPath(program_, "Hanvik.dll")));
    // The sync manager's libraries, found in the program folder before the system's.
    const std::string standins = JoinPath(GetProgramFolder(), "..\\standins");
    for (const char* name : {"rapi.dll", "ceutil.dll"})
      ASSERT_TRUE(CopyFileByName(JoinPath(standins, name), JoinPath(program_, name))) << name;
    EnableSections(1, 1, 1);
    ASSERT_TRUE(QuietSampleAlarms(program_, database_));

    // The device: its id file (2003041500) and its three databases.
    ASSERT_TRUE(CreateFolder(device_));
    const std::int64_t id = 2003041500;
    ASSERT_TRUE(WriteWholeFile(JoinPath(device_, "orvane201270.nfo"),
                               std::string(reinterpret_cast<const char*>(&id), sizeof id)));
    ASSERT_TRUE(WriteWholeFile(DeviceFile("Tasks Database"), kDeviceTasks));
    ASSERT_TRUE(WriteWholeFile(DeviceFile("Appointments Database"), kDeviceAppointments));
    ASSERT_TRUE(WriteWholeFile(DeviceFile("Contacts Database"), kDeviceContacts));
    RegDeleteTreeA(HKEY_CURRENT_USER, kDeviceKey);
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, kDeviceKey, "DeviceFolder", REG_SZ,
                              device_.c_str(), static_cast<DWORD>(device_.size() + 1)),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    Close();
    RegDeleteTreeA(HKEY_CURRENT_USER, kDeviceKey);
  }

  void EnableSections(std::int32_t calendar, std::int32_t todo, std::int32_t address) {
    const std::int32_t flags[4] = {calendar, todo, address, 0};
    ASSERT_TRUE(WriteWholeFile(JoinPath(program_, "provider.nfo"),
                               std::string(reinterpret_cast<const char*>(flags), sizeof flags)));
  }

  HWND Start() {
    orvane_ = std::make_unique<TestProcess>();
    if (!orvane_->Start(JoinPath(program_, "Orvane95.exe"), {"sync:Example"}, program_))
      return nullptr;
    frame_ = WaitForWindow(kFrameClass, orvane_->id(), kWaitMs);
    return frame_;
  }
  // File > Exit as the user does it. Right after its last "End of synchronization." the worker
  // still unloads the library: a close then is refused with the busy box and is made again once
  // the box is answered.
  int Close() {
    if (!orvane_) return 0;
    int code = frame_ ? -2 : orvane_->WaitForExit(kWaitMs);
    bool post = true;
    for (DWORD start = GetTickCount(); code == -2 && GetTickCount() - start < kWaitMs;) {
      if (post) PostMessageA(frame_, WM_CLOSE, 0, 0);
      post = false;
      if ((code = orvane_->WaitForExit(100)) != -2) break;
      if (HWND busy = WaitForDialogContaining(orvane_->id(), "PocketPC sync in progress.", 0)) {
        PressDialogButton(busy, IDOK);
        post = true;
      }
    }
    if (code == -2) ADD_FAILURE() << "still running:" << DescribeProcessWindows(orvane_->id());
    orvane_.reset();
    frame_ = nullptr;
    return code;
  }

  HWND Console() { return FindProcessWindow(orvane_->id(), "Sync Console"); }
  std::string ConsoleLog() {
    HWND console = Console();
    return console ? ReadControlText(console, 100) : std::string();
  }
  // Ctrl+P for the next run, until the console has logged that many starts of a section. The
  // previous run's worker still ends after what the test waited for (it unloads the library
  // after the last "End of synchronization.", it returns from a box the test answered), and a
  // Ctrl+P then is ignored as during the run: the command is posted again while no new start
  // shows (a run never starts twice: Ctrl+P is ignored while one goes on).
  bool StartNextRun(int starts) {
    DWORD posted = 0;
    return WaitForProcessState(
        orvane_->id(),
        [&] {
          if (Count(ConsoleLog(), "Start of synchronization.") >= starts) return true;
          if (posted == 0 || GetTickCount() - posted >= 2000) {
            PostCommand(frame_, kStartPocketSync);
            posted = GetTickCount();
          }
          return false;
        },
        kWaitMs);
  }
  // Waits until the console has logged that many ends of a section.
  bool WaitForEnds(int ends) {
    return WaitForProcessState(
        orvane_->id(), [&] { return Count(ConsoleLog(), "End of synchronization.") >= ends; },
        kWaitMs);
  }
  // A sync of the three sections, ended: the console has logged that many ends by then.
  void SyncUntil(int ends) {
    ASSERT_TRUE(StartNextRun(ends - 2)) << ConsoleLog();
    ASSERT_TRUE(WaitForEnds(ends)) << ConsoleLog();
    ASSERT_EQ(Count(ConsoleLog(), "Synchronization failed"), 0) << ConsoleLog();
  }
  // Posts the command and waits for the program's dialog with the words.
  HWND CommandDialog(int command, const char* words) {
    PostCommand(frame_, command);
    return WaitForDialogContaining(orvane_->id(), words, kWaitMs);
  }
  void AnswerAndWait(HWND dialog, int button) {
    PressDialogButton(dialog, button);
    ASSERT_TRUE(WaitForProcessState(
        orvane_->id(), [&] { return !IsWindow(dialog); }, kWaitMs));
  }
  // A to-do deleted as a user does it: the To Do window, the Down key in its list, Delete and
  // Yes.
  void DeleteATodo() {
    HWND client = FindWindowExA(frame_, nullptr, "MDIClient", nullptr);
    auto active = [&] {
      return reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
    };
    // The console of the last run holds the focus: the To Do window is opened anew (after
    // another one when it is the active one), which gives its list the focus.
    for (int section : {kSectionCalendar, kSectionTodo}) {
      HWND before = active();
      PostCommand(frame_, section);
      ASSERT_TRUE(WaitForProcessState(
          orvane_->id(), [&] { return active() != before; }, kWaitMs));
    }
    HWND question = nullptr;
    // Delete with nothing picked only beeps: the pick is made again.
    for (int attempt = 0; attempt < 3 && !question; ++attempt) {
      GUITHREADINFO info{sizeof info};
      ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(frame_, nullptr), &info));
      HWND focus = info.hwndFocus ? info.hwndFocus : active();
      PostMessageA(focus, WM_KEYDOWN, VK_DOWN, 1);
      PostMessageA(focus, WM_KEYUP, VK_DOWN, 0xC0000001);
      question = CommandDialog(IDM_EDIT_DELETE, "this To Do activity");
    }
    ASSERT_NE(question, nullptr) << DescribeProcessWindows(orvane_->id());
    AnswerAndWait(question, IDYES);
  }
  // The bin's newest record put back: "&Undo" on the record the dialog selects, then the
  // dialog closed.
  void RestoreNewest() {
    HWND bin = CommandDialog(IDM_RECYCLE_BIN, "Current number of Bin items:");
    ASSERT_NE(bin, nullptr) << DescribeProcessWindows(orvane_->id());
    HWND list = FindWindowExA(bin, nullptr, "ListBox", nullptr);
    const LRESULT listed = SendMessageA(list, LB_GETCOUNT, 0, 0);
    ASSERT_GE(listed, 1);
    PressDialogButton(bin, GetDlgCtrlID(FindWindowExA(bin, nullptr, "Button", "&Undo")));
    ASSERT_TRUE(WaitForProcessState(
        orvane_->id(),
        [&] { return !IsWindow(bin) || SendMessageA(list, LB_GETCOUNT, 0, 0) == listed - 1; },
        kWaitMs));
    if (IsWindow(bin)) AnswerAndWait(bin, IDCANCEL);
  }
  // The text of the bin's newest record (its last field but the closing "-1").
  std::string BinNewestText() {
    const std::string bin = ReadWholeFile(JoinPath(database_, "undo2.fl"));
    const std::size_t end = bin.rfind("\",\"-1\"\r");
    const std::size_t begin = end == std::string::npos ? end : bin.rfind(",\"", end - 1);
    return begin == std::string::npos ? std::string() : bin.substr(begin + 2, end - begin - 2);
  }
  int DeviceTasksWith(const std::string& text) {
    return Count(ReadWholeFile(DeviceFile("Tasks Database")), "\r\n0037 31 " + text + "\r\n");
  }
  std::string DeviceFile(const char* database) { return JoinPath(device_, database) + ".db"; }
  std::string DatabaseBytes() {
    std::vector<std::string> files;
    ListFolderFiles(database_, &files);
    std::string bytes;
    for (const std::string& name : files) bytes += ReadWholeFile(JoinPath(database_, name));
    return bytes;
  }

  TestFolder folder_{"pocket-sync"};
  std::string program_ = folder_.path();
  std::string database_ = JoinPath(program_, "Example");
  std::string device_ = JoinPath(program_, "device");
  std::unique_ptr<TestProcess> orvane_;
  HWND frame_ = nullptr;
};

TEST_F(PocketSyncProgram, CtrlPSyncsTheThreeSectionsAndASecondRunChangesNothing) {
  // Every connection takes a moment, so that the run is seen while it goes on.
  SetSwitch("LateEvent", 300);
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(PostCommand(frame_, kStartPocketSync));

  // While it runs a second Ctrl+P is ignored and the program refuses to close.
  ASSERT_TRUE(WaitForProcessState(
      orvane_->id(), [&] { return Console() != nullptr; }, kWaitMs));
  ASSERT_TRUE(PostCommand(frame_, kStartPocketSync));
  PostMessageA(frame_, WM_CLOSE, 0, 0);
  HWND busy = WaitForDialogContaining(orvane_->id(), "PocketPC sync in progress.", kWaitMs);
  ASSERT_NE(busy, nullptr);
  PressDialogButton(busy, IDOK);
  EXPECT_TRUE(IsWindow(frame_));

  ASSERT_TRUE(WaitForEnds(3)) << ConsoleLog();
  const std::string log = ConsoleLog();
  EXPECT_EQ(Count(log, "End of synchronization."), 3) << "one run: " << log;
  EXPECT_EQ(Count(log, "Synchronization failed"), 0) << log;
  EXPECT_LT(log.find("[ ToDo ]"), log.find("[ Calendar ]")) << log;
  EXPECT_LT(log.find("[ Calendar ]"), log.find("[ Address Book ]")) << log;
  EXPECT_NE(log.find(":\r\n"), std::string::npos) << "the library's progress: " << log;
  SaveWindowShot(Console(), "sync_console_pocket_pc");

  // The desktop's items are on the device, each with its own device id.
  for (const char* database : {"Tasks Database", "Appointments Database", "Contacts Database"})
    EXPECT_GT(Count(ReadWholeFile(DeviceFile(database)), "record "), 1) << database;
  EXPECT_NE(ReadWholeFile(DeviceFile("Contacts Database")).find("Bennett"), std::string::npos);
  for (const char* name : {"todo.rec", "date.rec", "address.rec", "sync_info.nfo"})
    EXPECT_FALSE(NameExists(JoinPath(program_, name))) << name;
  SetSwitch("LateEvent", 0);

  // The second run sends nothing and changes no device record.
  const std::string tasks = ReadWholeFile(DeviceFile("Tasks Database"));
  const std::string appointments = ReadWholeFile(DeviceFile("Appointments Database"));
  const std::string contacts = ReadWholeFile(DeviceFile("Contacts Database"));
  ASSERT_TRUE(StartNextRun(4)) << ConsoleLog();
  ASSERT_TRUE(WaitForEnds(6)) << ConsoleLog();
  EXPECT_EQ(Count(ConsoleLog(), "Synchronization failed"), 0) << ConsoleLog();
  EXPECT_EQ(ReadWholeFile(DeviceFile("Tasks Database")), tasks);
  EXPECT_EQ(ReadWholeFile(DeviceFile("Appointments Database")), appointments);
  EXPECT_EQ(ReadWholeFile(DeviceFile("Contacts Database")), contacts);
  EXPECT_EQ(Close(), 0);

  // The device's items are in their sections, the contact's accents in the desktop's code page.
  const std::string stored = DatabaseBytes();
  EXPECT_NE(stored.find("Collect the proofs (from the Pocket PC)"), std::string::npos);
  EXPECT_NE(stored.find("Dentist (from the Pocket PC)"), std::string::npos);
  EXPECT_NE(stored.find("Zo\xEB"), std::string::npos);
  EXPECT_NE(stored.find("\xC5kesson"), std::string::npos);
}

TEST_F(PocketSyncProgram, AResetOrDamagedHandheldNeverEmptiesTheDesktop) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(PostCommand(frame_, kStartPocketSync));
  ASSERT_TRUE(WaitForEnds(3)) << ConsoleLog();
  const int tasks = Count(ReadWholeFile(DeviceFile("Tasks Database")), "record ");
  ASSERT_GT(tasks, 5);

  // The tasks' database comes back empty (a reset); an appointment without an id heads the
  // calendar's.
  ASSERT_TRUE(WriteWholeFile(DeviceFile("Tasks Database"), ""));
  const std::string appointments =
      "record 0\r\n0037 31 No id\r\nend\r\n" + ReadWholeFile(DeviceFile("Appointments Database"));
  ASSERT_TRUE(WriteWholeFile(DeviceFile("Appointments Database"), appointments));
  ASSERT_TRUE(StartNextRun(4)) << ConsoleLog();
  const std::string asked = "The handheld no longer holds " + std::to_string(tasks) + " of the " +
                            std::to_string(tasks) + " records";
  HWND question = WaitForDialogContaining(orvane_->id(), asked.c_str(), kWaitMs);
  ASSERT_NE(question, nullptr) << ConsoleLog();
  SaveWindowShot(question, "sync_question_handheld_reset");
  PressDialogButton(question, IDNO);
  HWND damaged = WaitForDialogContaining(orvane_->id(), "ERROR_INVALID_DATA", kWaitMs);
  ASSERT_NE(damaged, nullptr) << ConsoleLog();
  PressDialogButton(damaged, IDOK);
  ASSERT_TRUE(WaitForEnds(5)) << ConsoleLog();
  const std::string log = ConsoleLog();
  EXPECT_NE(log.find("records kept on the desktop"), std::string::npos) << log;
  EXPECT_EQ(Count(log, "Synchronization failed"), 1) << "the calendar: " << log;

  // The desktop's tasks went back to the handheld; its calendar is as the device left it.
  EXPECT_EQ(Count(ReadWholeFile(DeviceFile("Tasks Database")), "record "), tasks);
  EXPECT_EQ(ReadWholeFile(DeviceFile("Appointments Database")), appointments);
  EXPECT_EQ(Close(), 0);
  EXPECT_FALSE(NameExists(JoinPath(database_, "undo2.fl"))) << "nothing was deleted";
  const std::string stored = DatabaseBytes();
  EXPECT_NE(stored.find("Dentist (from the Pocket PC)"), std::string::npos);
}

// A to-do deleted here and put back from the recycle bin before the next run: the handheld
// keeps its own copy (paired again, nothing deleted or sent); put back after a run that deleted
// it there: sent once as new. Each time both sides hold every record once, and a run after
// changes nothing.
TEST_F(PocketSyncProgram, ARecordPutBackFromTheBinReachesTheHandheldOnce) {
  // A device task of a high id: a record sent as new takes an id above it, so that it never
  // passes for one the handheld kept.
  ASSERT_TRUE(WriteWholeFile(
      DeviceFile("Tasks Database"),
      std::string(kDeviceTasks) + "record 99999\r\n0037 31 Water the plants\r\nend\r\n"));
  ASSERT_NE(Start(), nullptr);
  ASSERT_NO_FATAL_FAILURE(SyncUntil(3));
  const std::string synced = ReadWholeFile(DeviceFile("Tasks Database"));
  const std::size_t tasks = DeviceRecords(synced).size();
  ASSERT_GT(tasks, 5u);
  int ends = 3;
  for (bool runBetween : {false, true}) {
    SCOPED_TRACE(runBetween ? "a run between" : "no run between");
    ASSERT_NO_FATAL_FAILURE(DeleteATodo());
    // The delete reaches the bin after the question has gone.
    std::string deleted;
    ASSERT_TRUE(WaitForProcessState(
        orvane_->id(), [&] { return !(deleted = BinNewestText()).empty(); }, kWaitMs));
    ASSERT_EQ(DeviceTasksWith(deleted), 1) << deleted;
    if (runBetween) {
      ASSERT_NO_FATAL_FAILURE(SyncUntil(ends += 3));
      EXPECT_EQ(DeviceRecords(ReadWholeFile(DeviceFile("Tasks Database"))).size(), tasks - 1);
    }
    ASSERT_NO_FATAL_FAILURE(RestoreNewest());
    ASSERT_NO_FATAL_FAILURE(SyncUntil(ends += 3));
    const std::string after = ReadWholeFile(DeviceFile("Tasks Database"));
    if (!runBetween) {
      EXPECT_EQ(after, synced) << "the handheld's copy kept as it was";
    }
    // Record by record: the same texts, each once, beside those of the first run.
    std::vector<std::string> before = DeviceRecords(synced), now = DeviceRecords(after);
    ASSERT_EQ(now.size(), tasks);
    auto text = [](const std::string& record) {
      std::size_t at = record.find("\r\n0037 ");
      return at == std::string::npos ? std::string()
                                     : record.substr(at, record.find("\r\n", at + 2) - at);
    };
    std::vector<std::string> textsBefore, textsNow;
    for (const std::string& r : before) textsBefore.push_back(text(r));
    for (const std::string& r : now) textsNow.push_back(text(r));
    std::sort(textsBefore.begin(), textsBefore.end());
    std::sort(textsNow.begin(), textsNow.end());
    EXPECT_EQ(textsNow, textsBefore);
    // The desktop holds each once too: a double would go to the handheld now.
    ASSERT_NO_FATAL_FAILURE(SyncUntil(ends += 3));
    EXPECT_EQ(ReadWholeFile(DeviceFile("Tasks Database")), after);
  }
}

// An alarm dismissed here is off on the handheld after the next run and stays off: the
// dismissal is a change like the user's own. The handheld brings an appointment of the
// sample's today at midnight with its alarm on, which rings as soon as it is here.
TEST_F(PocketSyncProgram, ADismissedAlarmIsOffOnBothSidesAfterTheNextRun) {
  SYSTEMTIME midnight{2003, 4, 2, 15, 0, 0, 0, 0}, utc;
  FILETIME start;
  ASSERT_TRUE(TzSpecificLocalTimeToSystemTime(nullptr, &midnight, &utc));
  ASSERT_TRUE(SystemTimeToFileTime(&utc, &start));
  const unsigned long long at =
      (static_cast<unsigned long long>(start.dwHighDateTime) << 32) | start.dwLowDateTime;
  ASSERT_TRUE(WriteWholeFile(DeviceFile("Appointments Database"),
                             "record 8194\r\n0037 31 Early alarm\r\n4215 3 2\r\n4501 3 0\r\n"
                             "4503 2 1\r\n420D 64 " +
                                 std::to_string(at) + "\r\n4213 3 30\r\nend\r\n"));
  auto early = [&] {
    for (const std::string& r : DeviceRecords(ReadWholeFile(DeviceFile("Appointments Database"))))
      if (r.find(" Early alarm\r\n") != std::string::npos) return r;
    return std::string();
  };
  const int dismissed = AlarmBoxesClosed();
  ASSERT_NE(Start(), nullptr);
  ASSERT_NO_FATAL_FAILURE(SyncUntil(3));
  // The box is closed with Done, as the user does.
  ASSERT_TRUE(WaitForProcessState(
      orvane_->id(), [&] { return AlarmBoxesClosed() > dismissed; }, kWaitMs));
  ASSERT_NO_FATAL_FAILURE(SyncUntil(6));
  EXPECT_NE(early().find("4503 2 0"), std::string::npos) << early();
  const std::string appointments = ReadWholeFile(DeviceFile("Appointments Database"));
  ASSERT_NO_FATAL_FAILURE(SyncUntil(9));
  EXPECT_EQ(ReadWholeFile(DeviceFile("Appointments Database")), appointments);
}

TEST_F(PocketSyncProgram, AFailingSectionSparesTheOthersAndNoneEnabledSendsNothing) {
  // No section enabled: the run binds the library and ends without a word to the frame.
  EnableSections(0, 0, 0);
  ASSERT_NE(Start(), nullptr);
  ASSERT_TRUE(PostCommand(frame_, kStartPocketSync));
  // No word may come, and the run's end shows nowhere outside the program: a fixed while.
  PumpMessagesFor(3000);
  EXPECT_EQ(Console(), nullptr);
  EXPECT_FALSE(NameExists(JoinPath(database_, "start_sync.palm")));

  // The to-do database is missing on the device: the library says so, the others still run.
  EnableSections(1, 1, 1);
  ASSERT_TRUE(DeleteFileByName(DeviceFile("Tasks Database")));
  ASSERT_TRUE(PostCommand(frame_, kStartPocketSync));
  for (const char* words : {"Error Opening Database", "ERROR_FILE_NOT_FOUND"}) {
    HWND box = WaitForDialogContaining(orvane_->id(), words, kWaitMs);
    ASSERT_NE(box, nullptr) << words;
    PressDialogButton(box, IDOK);
  }
  ASSERT_TRUE(WaitForEnds(2)) << ConsoleLog();
  const std::string log = ConsoleLog();
  EXPECT_EQ(Count(log, "Synchronization failed"), 1) << log;
  EXPECT_NE(log.find("[ Address Book ]"), std::string::npos) << log;
  EXPECT_GT(Count(ReadWholeFile(DeviceFile("Appointments Database")), "record "), 1);
}

TEST_F(PocketSyncProgram, EachMissingLibraryIsNamed) {
  ASSERT_NE(Start(), nullptr);
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"rapi.dll", "connection software is not installed on this computer (rapi.dll could"},
      {"ceutil.dll", "(ceutil.dll could not be loaded)"},
      {"Hanvik.dll", "Could not load Hanvik.dll"},
  };
  for (const auto& c : cases) {
    const std::string path = JoinPath(program_, c.file);
    const std::string aside = path + ".aside";
    ASSERT_TRUE(RenameFileByName(path, aside));
    ASSERT_TRUE(PostCommand(frame_, kStartPocketSync));
    HWND box = WaitForDialogContaining(orvane_->id(), c.message, kWaitMs);
    EXPECT_NE(box, nullptr) << c.file;
    if (box) PressDialogButton(box, IDOK);
    ASSERT_TRUE(RenameFileByName(aside, path));
  }
  // With the libraries back a run goes through, so nothing stayed bound or flagged.
  ASSERT_TRUE(StartNextRun(1)) << ConsoleLog();
  EXPECT_TRUE(WaitForEnds(3)) << ConsoleLog();
}

}  // namespace
