/*
 * Prints, exports and imports the text of an edit box that the caller passes, without touching any
 * stored note. Print and export first refuse an empty box. Print then asks for a confirmation and
 * hands over to PrintTextThroughShell, while export writes the box's bytes to a chosen file and
 * import goes the other way. Errors are shown to the user here.
 */
#include "sections/ui/note_files.h"

#include <cstdio>
#include <string>
#include <vector>

#include "sections/note_import.h"
#include "sections/ui/notes_ids.h"
#include "sections/ui/print_text.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/file_dialog.h"
#include "shell/common/ui/message_box.h"
#include "store/engine/database_paths.h"

namespace {

bool RefuseEmptyText(HWND owner, HWND textBox) {
  if (GetWindowTextLengthA(textBox) > 0) return false;
  ShowInfo(owner, "There is no text to print or export.");
  return true;
}

INT_PTR CALLBACK PrintNoteProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    char text[512];
    LoadStringA(GetModuleHandleA(nullptr), IDS_PRINT_NOTE_EXPLAINED, text, sizeof text);
    SetDlgItemTextA(dialog, IDC_PRINT_NOTE_TEXT, text);
    SetFocus(GetDlgItem(dialog, IDOK));
    // FALSE keeps the focus just set on OK; TRUE would let Windows choose the control.
    return FALSE;
  }
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    // The button's id becomes the dialog's result, which PrintNoteText compares with IDOK.
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

}  // namespace

void PrintNoteText(HWND owner, HWND textBox) {
  if (RefuseEmptyText(owner, textBox)) return;
  if (DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PRINT_NOTE), owner,
                      PrintNoteProc, 0) != IDOK)
    return;
  const std::string path = MakeDatabasePath("PintNote.txt");
  if (!PrintTextThroughShell(owner, textBox, path.c_str()))
    ShowInfo(owner, "The note could not be printed.");
}

void ExportNoteText(HWND owner, HWND textBox) {
  if (RefuseEmptyText(owner, textBox)) return;
  char path[MAX_PATH] = "";
  if (!ChooseTextFileToSave(owner, path)) return;
  const int length = GetWindowTextLengthA(textBox);
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  const int got = GetWindowTextA(textBox, text.data(), length + 1);
  // Binary mode keeps the box's CR LF line ends; text mode would write them as CR CR LF.
  FILE* file = std::fopen(path, "wb");
  if (!file) {
    ShowInfoById(owner, IDS_FILE_CREATE_ERROR);
    return;
  }
  const bool written =
      std::fwrite(text.data(), 1, static_cast<std::size_t>(got), file) == static_cast<size_t>(got);
  // Closing flushes the buffer, so a full disk may show only here. The close comes first in the
  // test so that it happens after a failed write too.
  if (std::fclose(file) != 0 || !written) ShowInfoById(owner, IDS_FILE_CREATE_ERROR);
}

bool ImportNoteText(HWND owner, HWND textBox) {
  char path[MAX_PATH] = "";
  if (!ChooseTextFileToOpen(owner, path)) return false;
  std::string text;
  switch (ReadNoteImportFile(path, &text)) {
    case NoteImportResult::kCannotRead:
      ShowInfoById(owner, IDS_FILE_OPEN_ERROR);
      return false;
    case NoteImportResult::kTooBig:
      ShowInfoById(owner, IDS_FILE_TOO_BIG);
      return false;
    case NoteImportResult::kRead:
      break;
  }
  // Reached only after a complete read; a cancel or an error leaves the box's text in place.
  SetWindowTextA(textBox, text.c_str());
  return true;
}
