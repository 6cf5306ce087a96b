/*
 * Runs the two modal password boxes of a database folder: one asks for the password, the other
 * sets, changes or deletes it. Each box gets a pointer to a string of its caller through the init
 * parameter and keeps it in DWLP_USER. The password functions called here make the decisions; a
 * nonzero result from those that change or delete is the id of the message to show, and the box
 * then stays open.
 */
#include "app/frame/ui/password_dialogs.h"

#include "app/frame/database_admin.h"
#include "app/frame/ui/database_dialogs.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/database_password.h"

namespace {

void LimitPasswordEdits(HWND dialog, std::initializer_list<int> ids) {
  for (int id : ids) SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, kMaxPasswordLength, 0);
}

// "LOZINKA" hands the typed text back through its user data.
INT_PTR CALLBACK PasswordProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      LimitPasswordEdits(dialog, {IDC_PASSWORD});
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        // Points to the local string of AskPassword, which outlives the box because
        // DialogBoxParamA returns only after the box has closed.
        auto* typed = reinterpret_cast<std::string*>(GetWindowLongPtrA(dialog, DWLP_USER));
        *typed = GetItemText(dialog, IDC_PASSWORD, kPasswordCapacity);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

// The reference leads to the caller's own string, not to a copy. It holds only after OnChangeInit
// has stored the pointer and while the modal call runs.
const std::string& FolderOf(HWND dialog) {
  return *reinterpret_cast<const std::string*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void OnChangeInit(HWND dialog, LPARAM folder) {
  // Must come first: FolderOf reads this value a few lines below.
  SetWindowLongPtrA(dialog, DWLP_USER, folder);
  LimitPasswordEdits(dialog, {IDC_CHANGE_OLD, IDC_CHANGE_NEW, IDC_CHANGE_CONFIRMATION});
  // With no password set there is nothing to prove or delete, so the old field and the Delete
  // button are switched off and the label says why. OK still works and then sets a first password.
  if (!HasDatabasePassword(FolderOf(dialog))) {
    SetDlgItemTextA(dialog, IDC_CHANGE_OLD_LABEL, LoadTextString(IDS_NO_OLD_PASSWORD).c_str());
    EnableItems(dialog, {IDC_CHANGE_OLD, IDC_CHANGE_DELETE}, false);
  }
}

void OnChangeOk(HWND dialog) {
  int refusal = ChangeDatabasePassword(
      FolderOf(dialog), GetItemText(dialog, IDC_CHANGE_OLD, kPasswordCapacity),
      GetItemText(dialog, IDC_CHANGE_NEW, kPasswordCapacity),
      GetItemText(dialog, IDC_CHANGE_CONFIRMATION, kPasswordCapacity));
  if (refusal) {
    ShowInfoById(dialog, refusal);
    return;
  }
  EndDialog(dialog, IDOK);
}

void OnChangeDelete(HWND dialog) {
  const std::string& folder = FolderOf(dialog);
  // The old password is checked before the question, so the user is asked to confirm only a
  // deletion that will be carried out.
  int refusal =
      CheckPasswordForDeletion(folder, GetItemText(dialog, IDC_CHANGE_OLD, kPasswordCapacity));
  if (refusal) {
    ShowInfoById(dialog, refusal);
    return;
  }
  // Answering No returns to the open box with the typed text still in place.
  if (!AskYesNoById(dialog, IDS_DELETE_THIS)) return;
  BrisiISifru(folder);
  EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK ChangePasswordProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnChangeInit(dialog, lParam);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          OnChangeOk(dialog);
          return TRUE;
        case IDC_CHANGE_DELETE:
          OnChangeDelete(dialog);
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

// The password is checked after the box has closed, so the message about a wrong one belongs to
// the owner window. A box that cannot be made gives -1, which counts as cancelled.
PasswordAnswer AskPassword(HWND owner, const std::string& folder) {
  std::string typed;
  if (DialogBoxParamA(GetModuleHandleA(nullptr), "LOZINKA", owner, PasswordProc,
                      reinterpret_cast<LPARAM>(&typed)) != IDOK)
    return PasswordAnswer::kCancelled;
  if (ProveriSifru(folder, typed)) return PasswordAnswer::kAccepted;
  ShowInfoById(owner, IDS_INCORRECT_PASSWORD);
  return PasswordAnswer::kWrong;
}

PasswordAnswer AskPasswordUntilRight(HWND owner, const std::string& folder) {
  // Only kWrong goes round again: two wrong entries and then the right one show three boxes and
  // two messages, and return kAccepted. Since a box that cannot be made answers kCancelled, that
  // failure cannot loop forever.
  for (;;) {
    PasswordAnswer answer = AskPassword(owner, folder);
    if (answer != PasswordAnswer::kWrong) return answer;
  }
}

void ShowChangePasswordDialog(HWND owner, const std::string& folder) {
  DialogBoxParamA(GetModuleHandleA(nullptr), "IZMENALOZINKE", owner, ChangePasswordProc,
                  reinterpret_cast<LPARAM>(&folder));
}
