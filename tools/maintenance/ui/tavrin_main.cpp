// Entry of Tavrin95, the repair tool: one instance at a time, on the database named by its
// command line, which the dialog "Util" dumps and rebuilds before the main program starts again.
#include <windows.h>

#include <cstdio>
#include <string>

#include "shell/frame/tool_launch.h"
#include "tools/maintenance/database_choice.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/maintenance_storage.h"
#include "tools/maintenance/pass_state.h"
#include "tools/maintenance/rebuild_pass.h"
#include "tools/maintenance/repair_run.h"
#include "tools/maintenance/ui/mapping_dialog.h"
#include "tools/maintenance/ui/tool_ids.h"
#include "tools/maintenance/ui/util_dialog.h"

namespace {

constexpr char kMutexName[] = "OrvaneTavrin95_45";

// Tells the user which links the rebuild could not store again, before the main program starts.
void ReportLinksLeftOut() {
  long leftOut = LinksLeftOutByRebuild();
  if (leftOut <= 0) return;
  char text[512];
  std::snprintf(text, sizeof text, LoadToolString(IDS_UTIL_LINKS_LEFT_OUT).c_str(), leftOut);
  MessageBoxA(UtilDialogWindow(), text, LoadToolString(IDS_UTIL_CAPTION).c_str(),
              MB_OK | MB_ICONINFORMATION);
}

// What the repair could not keep, for the user; empty when it kept everything.
std::string DescribeLosses(const RepairLosses& losses) {
  std::string report;
  char text[1024];
  if (!losses.files.empty()) {
    std::string files;
    for (const std::string& name : losses.files) files += (files.empty() ? "" : ", ") + name;
    std::snprintf(text, sizeof text, LoadToolString(IDS_UTIL_LOST_FILES).c_str(), files.c_str());
    report = text;
  }
  if (losses.correctedAppointments > 0) {
    std::snprintf(text, sizeof text, LoadToolString(IDS_UTIL_CORRECTED).c_str(),
                  losses.correctedAppointments);
    report += (report.empty() ? "" : "\n\n") + std::string(text);
  }
  return report;
}

int RunTool(HINSTANCE instance, const char* commandLine) {
  DatabaseChoice database;
  if (!ChooseDatabase(commandLine ? commandLine : "", &database) ||
      CheckDataFolder(database.folder) != 1)
    return kToolFailed;
  UseMaintenanceStorage();
  SetMappingDialog([](AddressMapping* mapping, int group) {
    ShowMappingDialog(UtilDialogWindow(), mapping, group);
  });
  UtilWork work;
  work.databaseName = database.name;
  work.countRecords = ReadConversionMarker(database.folder).present;
  work.run = [&database](PassProgress* progress) {
    UtilOutcome outcome;
    RepairLosses losses;
    switch (RunRepair(database.folder, progress, DefaultRepairPasses(), &losses)) {
      case RepairOutcome::kStartMainProgram:
        ReportLinksLeftOut();
        outcome.startNext = true;
        outcome.report = DescribeLosses(losses);
        break;
      case RepairOutcome::kStillDamaged:
        outcome.message = {IDS_UTIL_STILL_DAMAGED, IDS_UTIL_CAPTION};
        break;
      case RepairOutcome::kDumpDamaged:
        outcome.message = {IDS_UTIL_DUMP_DAMAGED, IDS_UTIL_CAPTION};
        break;
      case RepairOutcome::kPassStateUnwritten:
        outcome.message = {IDS_UTIL_STATE_UNWRITTEN, IDS_UTIL_CAPTION};
        break;
      case RepairOutcome::kStopped:
        break;
    }
    return outcome;
  };
  work.startNext = [] {
    if (StartInstalledProgram(kMainProgramName, {})) return UtilMessage{};
    return UtilMessage{IDS_UTIL_NOT_FOUND, IDS_UTIL_CANNOT_RUN};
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
