// Stand-ins for the database chooser, the data checks and the message boxes of the shell core:
// the default database of the users file (or "Example" on a first start) is opened directly.
#include "shell/frame/ui/pending_startup.h"

#include "platform/fatal.h"
#include "shell/common/program_exit.h"
#include "shell/frame/data_version.h"
#include "shell/frame/database_folders.h"
#include "shell/frame/tool_launch.h"
#include "shell/frame/ui/shell_state.h"
#include "shell/frame/users_file.h"
#include "store/engine/database_paths.h"

namespace {

constexpr int kStringRepairToolMissing = 2199;

std::string LoadText(int id) {
  char text[1024] = {};
  LoadStringA(Shell().instance, id, text, sizeof text);
  return text;
}

}  // namespace

int OpenDatabaseAtStart(HWND, const std::string& syncName) {
  LocateProgramFolder();
  std::string name = syncName;
  if (name.empty()) {
    if (!UsersFileExists() && !CreateUsersFile()) ExitWithErrorId(1117);
    if (FindDefaultDatabase(&name) != 1) return 0;
  }
  std::string folder;
  if (!GetDatabaseFolderFor(name, &folder) || IsDatabaseOpen(folder)) return 0;
  SetDatabaseName(name);
  SetDatabaseFolder(folder);
  return 1;
}

void StartTollbelOnFirstRun(HWND) {}
int IsTollbelAutostarted() {
  return 0;
}

void CheckDataVersion(HWND) {
  if (ReadDataStamp() != kCurrentDataStamp) EndProgram(-1);
}

void CheckFragmentation(HWND) {}

void RunRepairTool(HWND owner) {
  if (!StartRepairTool()) ShowInfoById(owner, kStringRepairToolMissing);
  EndProgram(1);
}

int AskYesNoById(HWND owner, int id) {
  return MessageBoxA(owner, LoadText(id).c_str(), "Question", MB_YESNO) == IDYES ? 1 : 0;
}

int ShowInfoById(HWND owner, int id) {
  return ShowInfo(owner, LoadText(id).c_str());
}

int ShowInfo(HWND owner, const char* text) {
  MessageBoxA(owner, text, "Confirm", MB_OK);
  return 1;
}
