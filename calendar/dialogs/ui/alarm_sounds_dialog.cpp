/*
 * Shows one path field and one browse button for each alarm sound kind and moves the paths between
 * these fields and the settings. Browsing changes only the field; the paths are written together
 * on OK. Field, button and kind are tied together by their offset from the first of each.
 */
#include "calendar/dialogs/ui/alarm_sounds_dialog.h"

#include <string>

#include "calendar/dialogs/ui/appointment_dialog_ids.h"
#include "shell/common/ui/alarm_sound_files.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/file_dialog.h"

namespace {

// Counts the NUL, so the fields accept 259 characters.
constexpr int kSoundPathCapacity = 260;

// Field 100 + i and button 1000 + i belong to kind i + 3.
void FillAlarmSoundFields(HWND dialog) {
  for (int kind = kFirstAlarmSoundKind; kind <= kLastAlarmSoundKind; ++kind) {
    int field = IDC_SOUND_FIELD_FIRST + kind - kFirstAlarmSoundKind;
    SendDlgItemMessageA(dialog, field, EM_LIMITTEXT, kSoundPathCapacity - 1, 0);
    std::string path;
    // A result of 0 still leaves a path to use, which is stored at once and then shown like any
    // other.
    if (ReadAlarmSound(&path, kind) == 0) WriteAlarmSound(path.c_str(), kind);
    SetDlgItemTextA(dialog, field, path.c_str());
  }
}

// Writes every field as it stands, whether changed, unchanged or emptied.
void StoreAlarmSoundFields(HWND dialog) {
  for (int kind = kFirstAlarmSoundKind; kind <= kLastAlarmSoundKind; ++kind) {
    int field = IDC_SOUND_FIELD_FIRST + kind - kFirstAlarmSoundKind;
    WriteAlarmSound(GetItemText(dialog, field, kSoundPathCapacity).c_str(), kind);
  }
}

INT_PTR CALLBACK AlarmSoundsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      FillAlarmSoundFields(dialog);
      return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      // The button's offset picks the field: button 1002 fills field 102. When no file is chosen
      // the field keeps its text.
      if (id >= IDC_SOUND_BROWSE_FIRST && id < IDC_SOUND_BROWSE_FIRST + 5) {
        char path[MAX_PATH] = {};
        if (ChooseSoundFile(dialog, path) == 1)
          SetDlgItemTextA(dialog, IDC_SOUND_FIELD_FIRST + id - IDC_SOUND_BROWSE_FIRST, path);
        return TRUE;
      }
      if (id == IDOK) {
        StoreAlarmSoundFields(dialog);
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

int ShowAlarmSoundsDialog(HWND owner) {
  // A dialog that could not be created returns -1, which counts as a cancel.
  return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ALARM_SOUNDS), owner,
                         AlarmSoundsDialogProc, 0) == 1
             ? 1
             : 0;
}
