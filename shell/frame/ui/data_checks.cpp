/*
 * Checks the database's stamp and fragmentation and hands the database over to another program
 * where needed. CheckDataVersion turns the answer of the modal ConvertDataProc into a converter
 * start or none, and CheckFragmentation leads to RunRepairTool. Both hand-overs finish with
 * EndProgram.
 */
#include "shell/frame/ui/data_checks.h"

#include <string>

#include "shell/common/program_exit.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/data_version.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/tool_launch.h"
#include "shell/frame/ui/database_dialogs.h"

namespace {

constexpr int kConvertAnswer = 0;
constexpr int kExitAfterConversionCheck = -1;
constexpr int kExitAfterRepairStart = 1;

void OnBackup(HWND dialog) {
  if (StartInstalledProgram(kBackupProgramName, {"start_Orvane"})) {
    HWND frame = reinterpret_cast<HWND>(GetWindowLongPtrA(dialog, DWLP_USER));
    // Posted rather than sent, so the frame does not handle the close inside this dialog
    // procedure.
    if (frame) PostMessageA(frame, WM_CLOSE, 0, 0);
  } else {
    ShowNoticeById(dialog, IDS_BACKUP_MISSING);
  }
  // Success and failure both answer IDCANCEL, so choosing the backup never starts the converter as
  // well.
  EndDialog(dialog, IDCANCEL);
}

INT_PTR CALLBACK ConvertDataProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // Keeps the owner window for OnBackup, which sends the close request there.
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
        case IDOK:  // Enter
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

void CheckDataVersion(HWND owner) {
  std::int32_t stamp = ReadDataStamp();
  if (stamp == kCurrentDataStamp) return;
  INT_PTR answer = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_CONVERT_DATA),
                                   owner, ConvertDataProc, reinterpret_cast<LPARAM>(owner));
  if (answer != IDCANCEL) RunConverter(owner, stamp);
  EndProgram(kExitAfterConversionCheck);
}

void RunConverter(HWND owner, int stamp) {
  std::string path;
  if (StartConverter(stamp, &path)) return;
  ShowNoticeById(owner, IDS_TOOL_MISSING, path.c_str());
}

void RunRepairTool(HWND owner) {
  if (!StartRepairTool()) ShowInfoById(owner, IDS_REPAIR_TOOL_MISSING);
  // Reached even when the tool could not be started, since the function is declared never to
  // return.
  EndProgram(kExitAfterRepairStart);
}

void CheckFragmentation(HWND owner) {
  // The question appears only if compaction is worth offering, and a No simply returns.
  if (ShouldOfferCompaction() && AskYesNoById(owner, IDS_FRAGMENTED)) RunRepairTool(owner);
}
