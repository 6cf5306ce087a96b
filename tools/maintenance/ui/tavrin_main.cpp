// Entry of Tavrin95, the repair tool: one instance at a time, on the database named by its
// command line, which the dialog "Util" dumps and rebuilds before the main program starts again.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fatal.h"
#include "platform/file_io.h"
#include "platform/tool_command_line.h"
#include "shell/frame/tool_launch.h"
#include "shell/frame/users_file.h"
#include "tools/maintenance/database_choice.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/maintenance_storage.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/repair_run.h"
#include "tools/maintenance/ui/mapping_dialog.h"
#include "tools/maintenance/ui/tool_ids.h"
#include "tools/maintenance/ui/util_dialog.h"

namespace {

constexpr char kMutexName[] = "OrvaneTavrin95_45";
// How long the tool waits for the main program, which starts it and then ends, to let go of
// the database's files.
constexpr int kHeldWaitSteps = 40;
constexpr DWORD kHeldWaitStepMs = 250;

std::string g_folder;  // the database folder of the run, for the fatal-error message

// A storage failure the engine cannot go on from: said, then the tool ends. The pass state is
// what the last finished step left, so the next start goes on from there.
[[noreturn]] void ShowFatalAndEnd(int stringId, const std::string& text) {
  const std::string what = text.empty() ? "#" + std::to_string(stringId) : text;
  std::string format = LoadToolString(IDS_UTIL_FATAL);
  std::vector<char> message(format.size() + what.size() + g_folder.size() + 1);
  std::snprintf(message.data(), message.size(), format.c_str(), what.c_str(), g_folder.c_str());
  MessageBoxA(UtilDialogWindow(), message.data(), LoadToolString(IDS_UTIL_CAPTION).c_str(),
              MB_OK | MB_ICONSTOP);
  std::exit(kToolFailed);
}

// Waits while another program (the main program, still ending) holds the pass state file.
void WaitWhileHeld(const std::string& folder) {
  const std::string flag = JoinPath(folder, kPassStateFileName);
  for (int step = 0; step < kHeldWaitSteps; ++step) {
    if (CheckFileAccess(flag) != FileAccessCheck::kInUse) return;
    Sleep(kHeldWaitStepMs);
  }
}

UtilMessage Message(UINT text, const std::string& argument = std::string()) {
  return {text, IDS_UTIL_CAPTION, argument};
}

// A stop before the dialog, said in a box of its own: the tool never ends without a word.
void SayNotStarted(UINT text, const std::string& first, const std::string& second) {
  std::string format = LoadToolString(text);
  std::vector<char> message(format.size() + first.size() + second.size() + 1);
  std::snprintf(message.data(), message.size(), format.c_str(), first.c_str(), second.c_str());
  MessageBoxA(nullptr, message.data(), LoadToolString(IDS_UTIL_CAPTION).c_str(),
              MB_OK | MB_ICONSTOP);
}

// Names the database the command line asked for and where the tool looked for it.
void SayDatabaseNotFound(const char* commandLine) {
  std::string name;
  if (!ReadToolDatabaseName(commandLine ? commandLine : "", &name)) {
    SayNotStarted(IDS_UTIL_NO_DATABASE, GetUsersIniPath(), std::string());
  } else {
    SayNotStarted(IDS_UTIL_DATABASE_NOT_LISTED, name, GetUsersIniPath());
  }
}

int RunTool(HINSTANCE instance, const char* commandLine) {
  DatabaseChoice database;
  if (!ChooseDatabase(commandLine ? commandLine : "", &database)) {
    SayDatabaseNotFound(commandLine);
    return kToolFailed;
  }
  WaitWhileHeld(database.folder);
  if (CheckDataFolder(database.folder) != 1) {
    const std::string flag = JoinPath(database.folder, kPassStateFileName);
    if (NameExists(flag)) {
      SayNotStarted(IDS_UTIL_NO_PASS_STATE, flag, std::string());
    } else {
      SayNotStarted(IDS_UTIL_DATABASE_MISSING, database.name, flag);
    }
    return kToolFailed;
  }
  g_folder = database.folder;
  UseMaintenanceStorage();
  InstallHooks(FatalExitHooks{ShowFatalAndEnd});
  InstallHooks(AddressMappingHooks{[](AddressMapping* mapping, int group) {
    ShowMappingDialog(UtilDialogWindow(), mapping, group);
  }});
  UtilWork work;
  work.databaseName = database.name;
  work.countRecords = ReadConversionMarker(database.folder).present;
  work.run = [&database](PassProgress* progress) {
    UtilOutcome outcome;
    std::string file;
    switch (RunRepair(database.folder, progress, DefaultRepairPasses(), nullptr, &file)) {
      case RepairOutcome::kStartMainProgram:
        outcome.startNext = true;  // the main program tells what the repair could not keep
        break;
      case RepairOutcome::kStillDamaged:
        outcome.message = Message(IDS_UTIL_STILL_DAMAGED);
        break;
      case RepairOutcome::kDumpDamaged:
        outcome.message = Message(IDS_UTIL_DUMP_DAMAGED);
        break;
      case RepairOutcome::kPassStateUnwritten:
        outcome.message = Message(IDS_UTIL_STATE_UNWRITTEN);
        break;
      case RepairOutcome::kFileRefused:
        outcome.message = Message(IDS_UTIL_FILE_REFUSED, JoinPath(database.folder, file));
        break;
      case RepairOutcome::kRebuildStopped:
        outcome.message = Message(IDS_UTIL_REBUILD_STOPPED,
                                  file.empty() ? database.folder : JoinPath(database.folder, file));
        break;
      case RepairOutcome::kStopped:
        outcome.message = Message(IDS_UTIL_NOTHING_DONE, database.folder);
        break;
    }
    return outcome;
  };
  work.startNext = [] {
    if (StartInstalledProgram(kMainProgramName, {})) return UtilMessage{};
    return UtilMessage{IDS_UTIL_NOT_FOUND, IDS_UTIL_CANNOT_RUN, {}};
  };
  return RunUtilDialog(instance, &work) == 1 ? kToolDone : kToolFailed;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, kMutexName);
  if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS) {
    MessageBoxA(nullptr, LoadToolString(IDS_UTIL_ALREADY_OPEN).c_str(),
                LoadToolString(IDS_UTIL_CAPTION).c_str(), MB_OK);
    if (mutex) CloseHandle(mutex);
    return kToolAlreadyRunning;
  }
  int exitCode = RunTool(instance, commandLine);
  CloseHandle(mutex);
  return exitCode;
}
