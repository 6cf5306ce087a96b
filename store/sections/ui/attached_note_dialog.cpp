/*
 * Runs a modal text editor over a buffer that the caller owns. The pointer travels from
 * ShowAttachedNoteDialog through the dialog's creation parameter into its DWLP_USER slot, where
 * the OK handler picks it up again. The buffer must therefore hold kAttachedNoteBufferSize bytes
 * and stay valid until the dialog has closed.
 */
#include "store/sections/ui/attached_note_dialog.h"

#include <cstring>

#include "store/sections/attached_note_store.h"
#include "store/sections/pending_item_note.h"
#include "store/sections/ui/attached_note_dialog_ids.h"

namespace {

void OnInit(HWND dialog, char* buffer) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(buffer));
  HWND edit = GetDlgItem(dialog, IDC_ATTACHED_NOTE_TEXT);
  // The limit counts characters without the terminating zero, so one byte of the buffer stays free
  // for it.
  SendMessageA(edit, EM_LIMITTEXT, kAttachedNoteBufferSize - 1, 0);
  buffer[kAttachedNoteBufferSize - 1] = '\0';
  SetWindowTextA(edit, buffer);
  SetFocus(edit);
}

void OnOk(HWND dialog) {
  auto* buffer = reinterpret_cast<char*>(GetWindowLongPtrA(dialog, DWLP_USER));
  // Clears the tail too, so that nothing of a longer earlier text stays behind a shorter new one.
  std::memset(buffer, 0, kAttachedNoteBufferSize);
  GetDlgItemTextA(dialog, IDC_ATTACHED_NOTE_TEXT, buffer, kAttachedNoteBufferSize);
  EndDialog(dialog, 1);
}

INT_PTR CALLBACK AttachedNoteProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<char*>(lParam));
      return FALSE;  // the focus is set
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        OnOk(dialog);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

int ShowAttachedNoteDialog(HWND parent, char* buffer) {
  if (!buffer) return 0;
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ATTACHED_NOTE),
                                   parent, AttachedNoteProc, reinterpret_cast<LPARAM>(buffer));
  // DialogBoxParamA answers -1 when the dialog cannot be created; that counts as Cancel here.
  return result == 1 ? 1 : 0;
}

int EditItemNote(HWND owner, std::uint32_t idLow, std::int32_t idHigh) {
  return EditPendingItemNote(
      [owner](char* buffer) { return ShowAttachedNoteDialog(owner, buffer); }, idLow, idHigh);
}
