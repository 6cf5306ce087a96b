// The handheld setup in the test process, over the conduit installer's and the sync manager's
// stand-ins (the build's "standins" folder): the Palm conduits' dialog with "conduit.nfo", the
// Pocket PC sections' dialog with "provider.nfo", the sync manager's restart and the notice.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/system.h"
#include "store/engine/database_paths.h"
#include "sync/ui/handheld_setup.h"
#include "sync/ui/handheld_setup_ids.h"
#include "testsupport/test_folder.h"
#include "testsupport/ui/screen_shot.h"
#include "testsupport/ui/window_driver.h"

namespace {

constexpr char kInstallerKey[] = "Software\\Orvane Stand-ins\\Conduit Installer";
constexpr char kManagerKey[] = "Software\\Orvane Stand-ins\\Sync Manager";
constexpr char kDeviceKey[] = "Software\\Orvane Stand-ins\\Pocket PC";
constexpr char kServicesKey[] = "Software\\Microsoft\\Windows CE Services";

std::string Flags(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  const std::int32_t flags[4] = {a, b, c, d};
  return std::string(reinterpret_cast<const char*>(flags), sizeof flags);
}

void SetText(HKEY root, const char* key, const char* name, const std::string& value) {
  RegSetKeyValueA(root, key, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

DWORD ReadDword(const std::string& key, const char* name) {
  DWORD value = 99, size = sizeof value;
  RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_DWORD, nullptr, &value, &size);
  return value;
}

// The message boxes answered with OK by AnswerBox, each as its title and text.
std::vector<std::string> g_boxes;
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR, DWORD) {
  if (HWND box = FindEnabledThreadDialog()) {
    g_boxes.push_back(DescribeDialog(box));
    PressDialogButton(box, IDOK);
  }
}

class HandheldSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolder(folder_.path());
    SetSyncManagerRestartWait(10);
    // The stand-ins are found as the installed pieces would be, the library in the program's
    // folder beside them.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS | LOAD_LIBRARY_SEARCH_USER_DIRS);
    for (const std::string& folder : {standins_, std::string(TestProgramFolder())}) {
      std::wstring wide(folder.begin(), folder.end());
      cookies_.push_back(AddDllDirectory(wide.c_str()));
    }
    for (const char* key : {kInstallerKey, kManagerKey, kDeviceKey})
      RegDeleteTreeA(HKEY_CURRENT_USER, key);
    SetText(HKEY_CURRENT_USER, kInstallerKey, "Log", Path("installer.log"));
    SetText(HKEY_CURRENT_USER, kManagerKey, "Log", Path("manager.log"));
    // The sync manager installed in a folder whose name has a blank, beside a program that an
    // unquoted command line would start instead.
    ASSERT_TRUE(CreateFolder(Path("Sync Manager")));
    for (const char* name : {"Wcesmgr.exe", "syncmgr.exe"})
      ASSERT_TRUE(CopyFileByName(JoinPath(standins_, name), Path("Sync Manager\\") + name));
    ASSERT_TRUE(CopyFileByName(JoinPath(standins_, "Wcesmgr.exe"), Path("Sync.exe")));
    SetText(HKEY_LOCAL_MACHINE, kServicesKey, "InstalledDir", Path("Sync Manager"));
  }
  void TearDown() override {
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kServicesKey, "InstalledDir");
    for (const char* key : {kInstallerKey, kManagerKey, kDeviceKey})
      RegDeleteTreeA(HKEY_CURRENT_USER, key);
    for (DLL_DIRECTORY_COOKIE cookie : cookies_) RemoveDllDirectory(cookie);
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    SetProgramFolder("");
  }
  std::string Path(const char* name) { return JoinPath(folder_.path(), name); }

  TestFolder folder_{"handheld-setup"};
  std::string standins_ = JoinPath(GetProgramFolder(), "..\\standins");
  std::vector<DLL_DIRECTORY_COOKIE> cookies_;
};

TEST_F(HandheldSetupTest, PalmConduitsChangeOnlyTheSectionsTickedAndKeepFailuresOld) {
  const std::string folder = folder_.path();
  SetText(HKEY_CURRENT_USER, kInstallerKey, "Fail", "todo");
  // No "conduit.nfo": nothing ticked. Calendar and To Do are ticked; the to-do install fails.
  ModalDialogDriver first([](HWND dialog) {
    for (int id = IDC_SETUP_ADDRESS; id <= IDC_SETUP_TODO; ++id)
      EXPECT_EQ(IsDlgButtonChecked(dialog, id), BST_UNCHECKED) << id;
    SaveWindowShot(dialog, "setup_palm_conduits");
    CheckDlgButton(dialog, IDC_SETUP_CALENDAR, BST_CHECKED);
    CheckDlgButton(dialog, IDC_SETUP_TODO, BST_CHECKED);
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowPalmConduitDialog(), 1);
  EXPECT_EQ(ReadWholeFile(Path("conduit.nfo")), Flags(0, 1, 0, 0));
  EXPECT_EQ(
      ReadWholeFile(Path("installer.log")),
      "UninstallConduit " + folder + " | date -> 0\r\n" + "UninstallConduit " + folder +
          " | PDat -> 0\r\n" + "InstallConduit " + folder + " | date | " + folder +
          " | OrvaneDate.dll | orvane | datebook.ovd | DatebookDB | Orvane conduit - date | 2 "
          "| Orvane conduit -> 0\r\n" +
          "UninstallConduit " + folder + " | todo -> -1001\r\n" + "UninstallConduit " + folder +
          " | PTod -> 0\r\n" + "InstallConduit " + folder + " | todo | " + folder +
          " | OrvaneToDo.dll | orvane | todo.ovd | ToDoDB | Orvane conduit - todo | 2 "
          "| Orvane conduit -> -1001\r\n" +
          "DecodePCIErrorCode -1001\r\n");

  // Unticking the calendar removes only the conduit of its device creator; Cancel writes nothing.
  ASSERT_TRUE(DeleteFileByName(Path("installer.log")));
  ModalDialogDriver second([](HWND dialog) {
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_SETUP_CALENDAR), BST_CHECKED);
    CheckDlgButton(dialog, IDC_SETUP_CALENDAR, BST_UNCHECKED);
    PressDialogButton(dialog, IDOK);
  });
  EXPECT_EQ(ShowPalmConduitDialog(), 1);
  EXPECT_EQ(ReadWholeFile(Path("installer.log")),
            "UninstallConduit " + folder + " | date -> 0\r\n");
  EXPECT_EQ(ReadWholeFile(Path("conduit.nfo")), Flags(0, 0, 0, 0));
  ModalDialogDriver cancel([](HWND dialog) {
    CheckDlgButton(dialog, IDC_SETUP_NOTES, BST_CHECKED);
    PressDialogButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(ShowPalmConduitDialog(), 2);
  EXPECT_EQ(ReadWholeFile(Path("conduit.nfo")), Flags(0, 0, 0, 0));
}

TEST_F(HandheldSetupTest, PocketPcSectionsSwitchTheSyncManagerAndRestartItByItsQuotedPath) {
  // The sync manager cannot be reached: each section says so, and nothing is saved or
  // restarted (the dialog then stays open for another try).
  RegSetKeyValueA(HKEY_CURRENT_USER, kDeviceKey, "ServiceError", REG_DWORD,
                  std::string("\1\0\0\0", 4).data(), 4);
  g_boxes.clear();
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerBox);
  ProviderSettings chosen{1, 1, 0, 0};
  EXPECT_EQ(SetUpPocketPcSections(nullptr, chosen), 0);
  KillTimer(nullptr, timer);
  ASSERT_EQ(g_boxes.size(), 3u);
  const char* sectionNames[] = {"Address section", "Calendar section", "ToDo section"};
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(g_boxes[i].find(sectionNames[i]), std::string::npos) << g_boxes[i];
  EXPECT_FALSE(NameExists(Path("provider.nfo")));
  EXPECT_FALSE(NameExists(Path("manager.log")));

  // Calendar and To Do taken over: the sync manager keeps contacts only, restarts, and the
  // notice follows.
  RegDeleteKeyValueA(HKEY_CURRENT_USER, kDeviceKey, "ServiceError");
  std::unique_ptr<ModalDialogDriver> notice;
  ModalDialogDriver sections([&](HWND dialog) {
    EXPECT_EQ(GetDlgItem(dialog, IDC_SETUP_NOTES), nullptr);
    SaveWindowShot(dialog, "setup_pocket_pc_sections");
    CheckDlgButton(dialog, IDC_SETUP_CALENDAR, BST_CHECKED);
    CheckDlgButton(dialog, IDC_SETUP_TODO, BST_CHECKED);
    PressDialogButton(dialog, IDOK);
    // The notice comes once this dialog has ended.
    notice = std::make_unique<ModalDialogDriver>([](HWND box) {
      char text[600] = {};
      GetDlgItemTextA(box, IDC_NOTICE_TEXT, text, sizeof text);
      EXPECT_EQ(std::string(text).rfind("This action has disabled/enabled", 0), 0u) << text;
      SaveWindowShot(box, "setup_pocket_pc_notice");
      PressDialogButton(box, IDOK);
    });
  });
  EXPECT_EQ(ShowPocketPcSetup(), 1);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->handled());
  EXPECT_EQ(ReadWholeFile(Path("provider.nfo")), Flags(1, 1, 0, 0));
  const std::string services = std::string(kDeviceKey) + "\\Services\\Objects\\";
  EXPECT_EQ(ReadDword(services + "Contact", "Disabled"), 0u);
  EXPECT_EQ(ReadDword(services + "Appointment", "Disabled"), 1u);
  EXPECT_EQ(ReadDword(services + "Task", "Disabled"), 1u);
  // The four starts run on their own; their order between the two programs is theirs.
  std::string log;
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        log = ReadWholeFile(Path("manager.log"));
        return std::count(log.begin(), log.end(), '\n') >= 4;
      },
      10000));
  for (const char* line : {"Wcesmgr.exe /quit\r\n", "syncmgr.exe /quit\r\n",
                           "Wcesmgr.exe /show\r\n", "syncmgr.exe /show\r\n"})
    EXPECT_NE(log.find(line), std::string::npos) << line << log;
  EXPECT_EQ(log.find("Sync.exe"), std::string::npos) << log;
}

}  // namespace
