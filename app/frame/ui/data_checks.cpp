/*
 * Decides from the data stamp and the state of the files whether a database can be used as it is,
 * and otherwise hands it to a converter or the repair tool and ends the program. The damage check
 * runs before the version check and covers only data of the current stamp. Results of a look taken
 * earlier replace a fresh read when there are any. A check that returns to its caller means that
 * the start may go on.
 */
#include "app/frame/ui/data_checks.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/database/damage_check.h"
#include "app/frame/ui/database_dialogs.h"
#include "app/frame/ui/start_look_ahead.h"
#include "platform/file_io.h"
#include "shell/common/program_exit.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/data_version.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/tool_launch.h"
#include "store/engine/clean_exit_flag.h"
#include "store/engine/database_paths.h"

namespace {

constexpr int kConvertAnswer = 0;
constexpr int kExitAfterConversionCheck = -1;
constexpr int kExitAfterRepairStart = 1;

// The dialog ends with IDCANCEL in both cases, so CheckVersion starts no converter while the
// backup program is at work. The frame handle is the owner that WM_INITDIALOG stored in DWLP_USER,
// and it may be null.
void OnBackup(HWND dialog) {
  if (StartInstalledProgram(kBackupProgramName, {"start_Orvane"})) {
    HWND frame = reinterpret_cast<HWND>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (frame) PostMessageA(frame, WM_CLOSE, 0, 0);
  } else {
    ShowNoticeById(dialog, IDS_BACKUP_MISSING);
  }
  EndDialog(dialog, IDCANCEL);
}

INT_PTR CALLBACK ConvertDataProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_CONVERT_CONVERT:
          EndDialog(dialog, kConvertAnswer);
          return TRUE;
        case IDC_CONVERT_BACKUP:
          OnBackup(dialog);
          return TRUE;
        // Enter counts as Cancel, so a conversion starts only from its own button.
        case IDOK:  // Enter
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

std::vector<std::string> FindDamageIfCurrent(std::int32_t stamp) {
  // Older data has its own layout: its converter (or, for a stamp no version wrote, the repair
  // tool after CheckDataVersion) takes it over.
  if (stamp != kCurrentDataStamp) return {};
  return FindDamagedDataFiles(GetDatabaseFolder());
}

// Returns only when the list is empty. After Yes, RunRepairTool ends the program itself, so the
// last line is reached only after No. The files are named with their full paths, one to a line,
// and snprintf cuts a long list to fit the buffer.
void ReportDamage(HWND owner, const std::vector<std::string>& damaged) {
  if (damaged.empty()) return;
  std::string named;
  for (const std::string& name : damaged)
    named += (named.empty() ? "" : "\n") + JoinPath(GetDatabaseFolder(), name);
  char text[1024];
  std::snprintf(text, sizeof text, LoadTextString(IDS_DATA_FILE_DAMAGED).c_str(), named.c_str());
  if (AskYesNo(owner, text)) RunRepairTool(owner);
  EndProgram(kExitAfterRepairStart);  // nothing was written: the files wait for the user
}

void CheckVersion(HWND owner, std::int32_t stamp) {
  if (stamp == kCurrentDataStamp) return;
  if (!IsKnownDataStamp(stamp)) {
    // No converter reads a stamp that no version wrote: the file is damaged.
    ShowInfoById(owner, IDS_DATABASE_DAMAGED);
    // Doesn't return, so an unknown stamp never reaches the "Convert data" dialog.
    RunRepairTool(owner);
  }
  INT_PTR answer = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_CONVERT_DATA),
                                   owner, ConvertDataProc, reinterpret_cast<LPARAM>(owner));
  if (answer != IDCANCEL) RunConverter(owner, stamp);
  EndProgram(kExitAfterConversionCheck);
}

}  // namespace

void CheckDatabaseDamage(HWND owner) {
  ReportDamage(owner, FindDamageIfCurrent(ReadDataStamp()));
}

void CheckDataVersion(HWND owner) {
  CheckVersion(owner, ReadDataStamp());
}

void CheckDatabaseDamageAndVersion(HWND owner) {
  std::int32_t stamp = kCurrentDataStamp;
  std::vector<std::string> damaged;
  // Without an earlier look, stamp and damage are read now. For an older stamp FindDamageIfCurrent
  // gives an empty list, so ReportDamage returns and CheckVersion offers the conversion.
  if (!TakeDamageLook(GetDatabaseFolder(), &stamp, &damaged)) {
    stamp = ReadDataStamp();
    damaged = FindDamageIfCurrent(stamp);
  }
  ReportDamage(owner, damaged);
  CheckVersion(owner, stamp);
}

void RunConverter(HWND owner, int stamp) {
  std::string path;
  // StartConverter also fills in the path, which the message needs when the start fails.
  if (StartConverter(stamp, &path)) return;
  ShowNoticeById(owner, IDS_TOOL_MISSING, path.c_str());
}

void RunRepairTool(HWND owner) {
  // The repair keeps its progress in the clean-exit flag: a database without one gets it here,
  // marked "not closed cleanly", so that the repair starts from the beginning.
  if (CheckCleanExitFlag(GetDatabaseFolder()) != 1) CreateCleanExitFlag();
  // A failed start is only reported; the program ends either way, so callers can rely on nothing
  // after this call being run.
  if (!StartRepairTool()) {
    char text[1024];
    std::snprintf(text, sizeof text, LoadTextString(IDS_REPAIR_TOOL_MISSING).c_str(),
                  kRepairToolName, GetProgramFolderPath().c_str());
    ShowInfo(owner, text);
  }
  EndProgram(kExitAfterRepairStart);
}

void CheckFragmentation(HWND owner) {
  bool offer = false;
  if (TakeCompactionLook(GetDatabaseFolder(), &offer)) {
    UseDatabaseSettingsFile();
  } else {
    offer = ShouldOfferCompaction();
  }
  // After No the function returns and the database is used as it is.
  if (offer && AskYesNoById(owner, IDS_FRAGMENTED)) RunRepairTool(owner);
}
