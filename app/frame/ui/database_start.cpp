#include "app/frame/ui/database_start.h"

#include <cstdio>

#include "app/frame/ui/database_chooser.h"
#include "app/frame/ui/database_dialogs.h"
#include "app/frame/ui/password_dialogs.h"
#include "app/frame/ui/start_look_ahead.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/database_folders.h"
#include "shell/frame/database_password.h"
#include "shell/frame/users_file.h"
#include "store/engine/database_paths.h"
#include "store/engine/safe_flush_setting.h"

namespace {

bool g_showChooser = false;

struct PasswordRequest {
  std::string name;
  std::string folder;
};

void OnStartPasswordInit(HWND dialog, LPARAM request) {
  SetWindowLongPtrA(dialog, DWLP_USER, request);
  const auto& asked = *reinterpret_cast<const PasswordRequest*>(request);
  char title[512];
  std::snprintf(title, sizeof title, LoadTextString(IDS_DATABASE_TITLE).c_str(),
                asked.name.c_str());
  SetWindowTextA(dialog, title);
  SendDlgItemMessageA(dialog, IDC_START_PASSWORD, EM_LIMITTEXT, kMaxPasswordLength, 0);
}

void OnStartPasswordOk(HWND dialog) {
  const auto& asked =
      *reinterpret_cast<const PasswordRequest*>(GetWindowLongPtrA(dialog, DWLP_USER));
  std::string typed = GetItemText(dialog, IDC_START_PASSWORD, kMaxPasswordLength + 1);
  EndDialog(dialog, ProveriSifru(asked.folder, typed) ? IDOK : kWrongPasswordAnswer);
}

INT_PTR CALLBACK StartPasswordProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnStartPasswordInit(dialog, lParam);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          OnStartPasswordOk(dialog);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case IDC_START_CHOOSE:
          EndDialog(dialog, kChooseDatabaseAnswer);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

void MakeCurrent(const std::string& name, const std::string& folder) {
  SetDatabaseName(name);
  SetDatabaseFolder(folder);
}

// The default database, opened without the chooser: 1 opened, 0 cancelled, -1 when the chooser
// must decide (no usable default, in use, or "Choose Database").
int OpenDefaultDatabase(HWND owner) {
  std::string name;
  std::string folder;
  if (!FindDefaultDatabase(&name) || !GetDatabaseFolderFor(name, &folder) || !FolderExists(folder))
    return -1;
  const DatabaseFolderState state = CheckDatabaseFolder(folder);
  if (state.open) return -1;
  // Told at once; the chooser then lets the user pick another database.
  if (ReportDeniedFile(owner, state.denied)) return -1;
  if (HasDatabasePassword(folder)) {
    for (;;) {
      int answer = AskDatabasePassword(owner, name, folder);
      if (answer == IDOK) break;
      if (answer == 0) return 0;
      if (answer == kChooseDatabaseAnswer) return -1;
      ShowInfoById(owner, IDS_INCORRECT_PASSWORD);
    }
  }
  MakeCurrent(name, folder);
  return 1;
}

// "sync:": only a listed database, never one in use, and a protected one only after its
// password.
int OpenSyncDatabase(HWND frame, const std::string& name) {
  std::string folder;
  if (name.empty() || !GetDatabaseFolderFor(name, &folder)) return 0;
  DatabaseFolderState state;
  int hasPassword = 0;
  if (!TakeFolderLook(folder, &state, &hasPassword)) {
    state = CheckDatabaseFolder(folder);
    hasPassword = -1;  // looked at only when it is reached
  }
  if (state.open || ReportDeniedFile(frame, state.denied)) return 0;
  if (hasPassword == -1) hasPassword = HasDatabasePassword(folder);
  if (hasPassword && AskPasswordUntilRight(frame, folder) != PasswordAnswer::kAccepted) return 0;
  MakeCurrent(name, folder);
  return 1;
}

}  // namespace

void SetDatabaseStartSwitches(bool showChooser, bool newDatabase) {
  g_showChooser = showChooser;
  SetNewDatabaseSwitch(newDatabase);
}

int AskDatabasePassword(HWND owner, const std::string& name, const std::string& folder) {
  PasswordRequest request = {name, folder};
  return static_cast<int>(DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_LOZ2", owner,
                                          StartPasswordProc, reinterpret_cast<LPARAM>(&request)));
}

namespace {

// A users file that lost its list is told, and the database folders of the program folder are
// listed again, so that no database disappears from the chooser without a word.
void CheckUsersFile(HWND owner) {
  if (!IsUsersFileDamaged()) return;
  ShowNoticeById(owner, IDS_USERS_FILE_DAMAGED, GetUsersIniPath().c_str());
  RelistDatabaseFolders();
}

}  // namespace

int OpenDatabaseAtStart(HWND frame, const std::string& syncName) {
  if (syncName.empty()) return ChooseDatabase(frame);
  LocateProgramFolder();
  UsersFileLook users;
  if (TakeUsersFileLook(syncName, &users)) {
    ApplySafeFlushValue(users.safeFlush);
    return OpenSyncDatabase(frame, users.listedName);
  }
  // A first start may come from the handheld side: the users file it lists from is made first.
  if (!UsersFileExists() && !CreateUsersFile()) ExitWithErrorId(IDS_CANNOT_WRITE_FILE);
  CheckUsersFile(frame);
  ReadSafeFlushSetting(GetUsersIniPath());
  return OpenSyncDatabase(frame, FindListedDatabase(syncName));
}

int ChooseDatabase(HWND owner) {
  LocateProgramFolder();
  if (!UsersFileExists() && !CreateUsersFile()) ExitWithErrorId(IDS_CANNOT_WRITE_FILE);
  CheckUsersFile(owner);
  ReadSafeFlushSetting(GetUsersIniPath());
  if (!g_showChooser && !GetNewDatabaseSwitch()) {
    int opened = OpenDefaultDatabase(owner);
    if (opened >= 0) return opened;
  }
  return RunDatabaseChooser(owner);
}
