/*
 * Runs the modal "IME" box, in which a new database gets its name and an optional password. The
 * caller's string travels as the init parameter into DWLP_USER and is written only once
 * CreateDatabase has accepted the typed values, so a cancelled box leaves it untouched.
 */
#include "app/frame/ui/new_database_dialog.h"

#include "app/frame/database_admin.h"
#include "app/frame/ui/database_dialogs.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/database_names.h"
#include "shell/frame/database_password.h"

namespace {

constexpr int kNameCapacity = kMaxDatabaseNameLength + 1;

void InitNewDatabaseDialog(HWND dialog, LPARAM name) {
  SetWindowLongPtrA(dialog, DWLP_USER, name);
  SendDlgItemMessageA(dialog, IDC_NEW_NAME, EM_LIMITTEXT, kMaxDatabaseNameLength, 0);
  // The confirmation takes the same limit as the password, so that a password of full length can
  // be typed twice alike.
  for (int id : {IDC_NEW_PASSWORD, IDC_NEW_CONFIRMATION})
    SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, kMaxPasswordLength, 0);
}

void CreateTypedDatabase(HWND dialog) {
  std::string name = GetItemText(dialog, IDC_NEW_NAME, kNameCapacity);
  NewDatabaseOutcome outcome =
      CreateDatabase(name, GetItemText(dialog, IDC_NEW_PASSWORD, kPasswordCapacity),
                     GetItemText(dialog, IDC_NEW_CONFIRMATION, kPasswordCapacity));
  // A nonzero messageId is a refusal: its text is shown, the focus goes to the name or the
  // confirmation when the outcome names one of them, and the return keeps the box open for another
  // try.
  if (outcome.messageId) {
    ShowInfoById(dialog, outcome.messageId);
    if (outcome.focus == NewDatabaseField::kName) FocusItem(dialog, IDC_NEW_NAME);
    if (outcome.focus == NewDatabaseField::kConfirmation) FocusItem(dialog, IDC_NEW_CONFIRMATION);
    return;
  }
  *reinterpret_cast<std::string*>(GetWindowLongPtrA(dialog, DWLP_USER)) = name;
  EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK NewDatabaseProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitNewDatabaseDialog(dialog, lParam);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          CreateTypedDatabase(dialog);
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

// DialogBoxParamA gives -1 when the box cannot be made, so that counts as false just like Cancel.
bool ShowNewDatabaseDialog(HWND owner, std::string* name) {
  return DialogBoxParamA(GetModuleHandleA(nullptr), "IME", owner, NewDatabaseProc,
                         reinterpret_cast<LPARAM>(name)) == IDOK;
}
