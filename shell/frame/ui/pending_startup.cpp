// Stand-ins for the database chooser, the data checks and the message boxes of the shell core:
// the default database of the users file (or "Example" on a first start) is opened directly.
#include "shell/frame/ui/pending_startup.h"

#include "platform/file_io.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"

namespace {

std::string UsersFile() { return MakeProgramPath("orgusers.ini"); }

void ShowText(HWND owner, const char* text, const char* caption, UINT type, int* answer) {
  int result = MessageBoxA(owner, text, caption, type);
  if (answer) *answer = result;
}

}  // namespace

void LocateProgramFolder() { SetCurrentDirectoryA(GetProgramFolderPath().c_str()); }

int OpenDatabaseAtStart(const std::string& syncName) {
  LocateProgramFolder();
  std::string name = syncName;
  if (name.empty()) {
    std::string users = UsersFile();
    if (FileExists(users) != 1) {
      if (!FolderExists(MakeProgramPath("Example"))) return 0;
      WriteProfileString(users, "USERS", "LASTUSER", "1");
      WriteProfileString(users, "USERS", "1", "Example");
      WriteProfileString(users, "Example", "DIR", "Example");
      WriteProfileString(users, "Example", "default", "1");
    }
    int last = ReadProfileInt(users, "USERS", "LASTUSER", 0);
    for (int slot = 1; slot <= last && name.empty(); ++slot) {
      std::string candidate = ReadProfileString(users, "USERS", std::to_string(slot), "");
      if (!candidate.empty() && ReadProfileInt(users, candidate, "default", 0) == 1) name = candidate;
    }
    if (name.empty()) return 0;
  }
  SetDatabaseName(name);
  SetDatabaseFolder(MakeProgramPath(name));
  return 1;
}

void StartTollbelOnFirstRun() {}
int IsTollbelAutostarted() { return 0; }
void CheckDataVersion(HWND) {}
std::int64_t CountFreeSpace() { return -1; }

void RunRepairTool(HWND owner) {
  if (StartProgram(MakeProgramPath("Tavrin95.exe"), {GetDatabaseName()}) < 0) {
    ShowInfo(owner, "Cannot find file. ( util.exe )");
  }
  ExitProcess(1);
}

void ClearDefaultDatabase(int how) {
  std::string users = UsersFile();
  int last = ReadProfileInt(users, "USERS", "LASTUSER", 0);
  for (int slot = 1; slot <= last; ++slot) {
    std::string name = ReadProfileString(users, "USERS", std::to_string(slot), "");
    if (!name.empty() && ReadProfileInt(users, name, "default", 0) == 1) {
      DeleteProfileKey(users, name, "default");
      break;
    }
  }
  if (how != -1) WriteProfileString(users, GetDatabaseName(), "default", "1");
}

void ShowInfoById(HWND owner, int stringId) {
  char text[1024] = {};
  LoadStringA(Shell().instance, stringId, text, sizeof text);
  ShowInfo(owner, text);
}

void ShowInfo(HWND owner, const char* text) {
  ShowText(owner, text, "Confirm", MB_OK | MB_ICONINFORMATION, nullptr);
}

int AskYesNoById(HWND owner, int stringId) {
  char text[1024] = {};
  LoadStringA(Shell().instance, stringId, text, sizeof text);
  int answer = IDNO;
  ShowText(owner, text, "Question", MB_YESNO | MB_ICONQUESTION, &answer);
  return answer;
}
