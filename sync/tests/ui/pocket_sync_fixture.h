// The fixture of the program tests with the simulated Pocket PC: Orvane95 on a copy of the
// sample database "Example" in a program folder of its own, with "Hanvik.dll" and the remote
// access stand-ins beside it, a device bound to the database and its three databases; what the
// tests do as a user does it (Ctrl+P, the bin, a to-do deleted) and what they read (the
// console, the device's files, the database's bytes).
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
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

namespace pocket_sync_test {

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

inline int Count(const std::string& text, const std::string& words) {
  int count = 0;
  for (std::size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1))
    ++count;
  return count;
}

// The device's records, one text each ("record ..." up to "end").
inline std::vector<std::string> DeviceRecords(const std::string& file) {
  std::vector<std::string> records;
  for (std::size_t at = file.find("record "); at != std::string::npos;) {
    std::size_t next = file.find("record ", at + 1);
    records.push_back(file.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return records;
}

inline void SetSwitch(const char* name, DWORD value) {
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

}  // namespace pocket_sync_test
