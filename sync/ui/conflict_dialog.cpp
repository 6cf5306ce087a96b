/*
 * Shows both versions of a record side by side and turns the selected radio button into 1 for the
 * device's or 0 for the desktop's. The two record pointers travel through the dialog's creation
 * parameter and are read once, while the texts are filled in. The sync console is hidden when the
 * dialog opens and shown again before it ends.
 */
#include "sync/ui/conflict_dialog.h"

#include <windows.h>

#include <string>

#include "shell/common/regional_format.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/sync_stamp.h"
#include "sync/conflict_texts.h"
#include "sync/sync_merge.h"
#include "sync/sync_session.h"
#include "sync/ui/sync_console.h"
#include "sync/ui/sync_ui_ids.h"

namespace {

// Borrowed pointers; the records must outlive the modal dialog.
struct ConflictRecords {
  int section;
  const void* exchange;
  const void* device;
};

void FillTexts(HWND dialog, const ConflictRecords& records) {
  const RegionalTexts regional{FormatPaddedDate, FormatTime, FormatShortDate, FormatPaddedDayMonth};
  const int kind = CurrentSyncKind();
  // The exchange record is a stamp followed by the record in device form. Past the stamp it has
  // the layout of the device's record, so one function words both sides.
  const auto* desktopDevicePart = static_cast<const char*>(records.exchange) + sizeof(SyncStamp);
  const SyncTextLoader text = [](int id) { return LoadTextString(id); };
  SetWindowTextA(dialog, SyncConflictCaption(records.section, text).c_str());
  SetDlgItemTextA(dialog, IDC_CONFLICT_DEVICE_TEXT,
                  SyncConflictText(kind, records.section, records.device, regional, text).c_str());
  SetDlgItemTextA(
      dialog, IDC_CONFLICT_DESKTOP_TEXT,
      SyncConflictText(kind, records.section, desktopDevicePart, regional, text).c_str());
}

INT_PTR CALLBACK ConflictProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // The desktop's record is preselected, so a plain OK keeps it.
      CheckRadioButton(dialog, IDC_CONFLICT_TAKE_DEVICE, IDC_CONFLICT_TAKE_DESKTOP,
                       IDC_CONFLICT_TAKE_DESKTOP);
      FillTexts(dialog, *reinterpret_cast<const ConflictRecords*>(lParam));
      HideSyncConsole(true);
      SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(dialog, &paint);
      PaintSyncSidePicture(dialog, dc, IDC_SYNC_PICTURE);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        // Undoes the hiding at the start; without it the console would stay hidden for the rest of
        // the run.
        HideSyncConsole(false);
        EndDialog(dialog,
                  IsDlgButtonChecked(dialog, IDC_CONFLICT_TAKE_DEVICE) == BST_CHECKED ? 1 : 0);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

int RunConflictDialog(int section, const void* exchange, const void* device) {
  ConflictRecords records{section, exchange, device};
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SYNC_CONFLICT),
                                   Shell().frame, ConflictProc, reinterpret_cast<LPARAM>(&records));
  // A dialog that could not be created gives -1, which counts as 0: the desktop's record stays.
  return result == 1 ? 1 : 0;
}
