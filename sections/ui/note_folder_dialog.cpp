/*
 * Edits the name and colour of the current note folder in a modal dialog. The controls are filled
 * from the store at the start, the colour list is painted entry by entry, and OK checks the name
 * before both values go to RenameNoteFolder. Nothing is kept between messages: OK asks for the
 * current folder again.
 */
#include "sections/ui/note_folder_dialog.h"

#include "sections/ui/notes_ids.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/message_box.h"
#include "store/sections/note_folders.h"
#include "store/sections/note_store.h"

namespace {

INT_PTR CALLBACK EditFolderProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      HWND colours = GetDlgItem(dialog, IDC_FOLDER_COLOUR);
      SendMessageA(colours, CB_SETITEMHEIGHT, 0, 15);
      // Numbers are passed where string pointers usually go, which works only for an owner-drawn
      // list that holds no strings. Painting uses the entry's index.
      for (int i = 0; i < 10; ++i) SendMessageA(colours, CB_ADDSTRING, 0, i);
      // 19 characters and the NUL fill the 20 bytes that OK reads into.
      SendDlgItemMessageA(dialog, IDC_FOLDER_NAME, EM_LIMITTEXT, 19, 0);
      NoteFolder folder{};
      if (!AreNoteFoldersLoaded() || !GetNoteFolder(GetCurrentNoteFolder(), &folder)) {
        // Posted, so the dialog closes through its own Cancel branch after the initialisation has
        // returned.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
      }
      SetDlgItemTextA(dialog, IDC_FOLDER_NAME, folder.name);
      SendMessageA(colours, CB_SETCURSEL, folder.colour, 0);
      return TRUE;
    }
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 15;
      return TRUE;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item.itemID == static_cast<UINT>(-1)) return TRUE;
      const COLORREF colour = GetNoteFolderColor(static_cast<int>(item.itemID));
      HBRUSH brush = CreateSolidBrush(colour);
      FillRect(item.hDC, &item.rcItem, brush);
      DeleteObject(brush);
      if (item.itemState & ODS_SELECTED) DrawPatternFrame(item.hDC, item.rcItem, kDefaultColor);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        char name[20] = "";
        GetDlgItemTextA(dialog, IDC_FOLDER_NAME, name, sizeof name);
        const int current = GetCurrentNoteFolder();
        const int other = FindNoteFolder(name);
        if (!name[0]) {
          ShowInfo(dialog, "A folder needs a name.");
          return TRUE;
        }
        // Finding the folder itself is allowed, so the colour can be changed under the same name.
        if (other != -1 && other != current) {
          ShowInfo(dialog, "Folder with this name already exists.");
          return TRUE;
        }
        const int colour =
            static_cast<int>(SendDlgItemMessageA(dialog, IDC_FOLDER_COLOUR, CB_GETCURSEL, 0, 0));
        // With no colour selected the index is -1 and colour 0 is stored.
        RenameNoteFolder(current, name, colour < 0 ? 0 : colour);
        EndDialog(dialog, 1);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

int ShowEditFolderDialog(HWND owner) {
  return static_cast<int>(
      DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_IZMENA_TM", owner, EditFolderProc, 0));
}
