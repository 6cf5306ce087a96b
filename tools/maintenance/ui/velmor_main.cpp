// Entry of the converters Velmor2, Velmor4 and Velmor5 (one source; ORVANE_CONVERTER_VERSION
// says which): one converter at a time, on the database named by the command line, whose old
// files the dialog "Util" dumps before it marks the conversion and starts Tavrin95.
#include <windows.h>

#include "platform/tool_command_line.h"
#include "shell/frame/tool_launch.h"
#include "tools/maintenance/conversion_run.h"
#include "tools/maintenance/database_choice.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/maintenance_storage.h"
#include "tools/maintenance/old_dump.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/ui/tool_ids.h"
#include "tools/maintenance/ui/util_dialog.h"

namespace {

constexpr char kMutexName[] = "OrvaneConvert_45";

int RunConverter(HINSTANCE instance, const char* commandLine, const OldVersion& version) {
  DatabaseChoice database;
  if (!ChooseDatabase(commandLine ? commandLine : "", &database) ||
      CheckDataFolder(database.folder) != 1)
    return kToolFailed;
  UseMaintenanceStorage();
  UtilWork work;
  work.databaseName = database.name;
  work.hideBarAfterWork = true;
  work.run = [&](PassProgress* progress) {
    UtilOutcome outcome;
    outcome.startNext = RunConversion(database.folder, version, progress);
    return outcome;
  };
  // Without the marker Tavrin95 would take the old files for current ones: it is not started.
  work.startNext = [&] {
    if (WriteConversionMarker(database.folder, version) != 1)
      return UtilMessage{IDS_CONVERT_NO_MARKER, IDS_CONVERT_CAPTION, {}};
    if (!StartInstalledProgram(kRepairToolName, MakeToolArguments(database.name)))
      return UtilMessage{IDS_CONVERT_NOT_FOUND, IDS_UTIL_CANNOT_RUN, {}};
    return UtilMessage{};
  };
  return RunUtilDialog(instance, &work) == 1 ? kToolDone : kToolFailed;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, kMutexName);
  if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS) {
    MessageBoxA(nullptr, LoadToolString(IDS_CONVERT_ALREADY_OPEN).c_str(),
                LoadToolString(IDS_CONVERT_CAPTION).c_str(), MB_OK);
    if (mutex) CloseHandle(mutex);
    return kToolAlreadyRunning;
  }
  int exitCode = RunConverter(instance, commandLine, *FindOldVersion(ORVANE_CONVERTER_VERSION));
  CloseHandle(mutex);
  return exitCode;
}
