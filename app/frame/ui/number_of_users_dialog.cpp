/*
 * Lets the user choose between one user and more users, and keeps that choice as the presence or
 * absence of a default database. The buttons start from what FindDefaultDatabase reports, the note
 * follows the checked button, and only OK stores anything.
 */
#include "app/frame/ui/number_of_users_dialog.h"

#include <string>

#include "app/frame/ui/database_dialogs.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/users_file.h"

namespace {

void ShowNote(HWND dialog) {
  bool oneUser = IsDlgButtonChecked(dialog, IDC_ONE_USER) == BST_CHECKED;
  SetDlgItemTextA(dialog, IDC_NOTE,
                  LoadTextString(oneUser ? IDS_ONLY_ONE_USER_NOTE : IDS_MORE_USERS_NOTE).c_str());
}

void InitNumberOfUsersDialog(HWND dialog) {
  std::string marked;
  // Only the result of FindDefaultDatabase matters here, not the name it hands back.
  // CheckRadioButton clears the other buttons of the id range, so the two ids must enclose just
  // this group.
  CheckRadioButton(dialog, IDC_ONE_USER, IDC_MORE_USERS,
                   FindDefaultDatabase(&marked) ? IDC_ONE_USER : IDC_MORE_USERS);
  // Comes after CheckRadioButton, because ShowNote reads the button's state and setting a check by
  // code sends no click that would refresh the note.
  ShowNote(dialog);
}

void StoreNumberOfUsers(HWND dialog) {
  // One user: the current database becomes the default; more users: no default.
  ClearDefaultDatabase(IsDlgButtonChecked(dialog, IDC_ONE_USER) == BST_CHECKED ? 0 : -1);
  EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK NumberOfUsersProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      InitNumberOfUsersDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_ONE_USER:
        case IDC_MORE_USERS:
          ShowNote(dialog);
          return TRUE;
        case IDOK:
          StoreNumberOfUsers(dialog);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

void ShowNumberOfUsersDialog(HWND owner) {
  DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_INPUTUSER", owner, NumberOfUsersProc, 0);
}
