// Runs the shell's start-up database steps on a program folder given on the command line, the
// way the frame does while it is being created, so that tests can drive the dialogs from their
// own process and check how the program ends:
//   shell_probe FOLDER start [SWITCH]   SWITCH "0", "New" or "sync:NAME"; on success writes
//                                       FOLDER\probe.result (the database name) and exits 0,
//                                       exits 1 when the start must end
//   shell_probe FOLDER fatal            a fatal error, and a second one from a timer while the
//                                       first message is up
//   shell_probe FOLDER users NAME       the "Number of Users" dialog for database NAME
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/frame/ui/data_checks.h"
#include "app/frame/ui/database_start.h"
#include "app/frame/ui/number_of_users_dialog.h"
#include "app/frame/ui/program_services.h"
#include "app/frame/ui/reminder_program.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/message_box.h"
#include "store/engine/database_paths.h"

namespace {

void WriteText(const std::string& path, const std::string& text) {
  FileHandle file = CreateNewFile(path);
  if (file == kNoFile) return;
  WriteFileBytes(file, text.data(), static_cast<std::int32_t>(text.size()));
  CloseFile(file);
}

int RunStart(const std::string& folder, const std::string& switchText) {
  std::string sync;
  if (switchText.rfind("sync:", 0) == 0) sync = switchText.substr(5);
  SetDatabaseStartSwitches(switchText == "0", switchText == "New");
  StartTollbelOnFirstRun(nullptr);
  if (!OpenDatabaseAtStart(nullptr, sync)) return 1;
  CheckDatabaseDamage(nullptr);
  CheckDataVersion(nullptr);
  CheckFragmentation(nullptr);
  WriteText(JoinPath(folder, "probe.result"), GetDatabaseName());
  return 0;
}

std::string g_folder;

void CALLBACK SecondFatalError(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  WriteText(JoinPath(g_folder, "second.called"), "1");
  ExitWithError("second");
}

int RunFatal(const std::string& folder) {
  g_folder = folder;
  SetTimer(nullptr, 0, 100, SecondFatalError);
  ExitWithErrorId(1119);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (__argc < 3) return 3;
  std::string folder = __argv[1];
  std::string mode = __argv[2];
  SetProgramFolder(folder);
  InstallProgramServices();
  ReadRegionalFormat();
  int code = 3;
  if (mode == "start") code = RunStart(folder, __argc > 3 ? __argv[3] : "");
  if (mode == "fatal") code = RunFatal(folder);
  if (mode == "users" && __argc > 3) {
    SetDatabaseName(__argv[3]);
    ShowNumberOfUsersDialog(nullptr);
    code = 0;
  }
  WriteText(JoinPath(folder, "returned"), std::to_string(code));
  return code;
}
