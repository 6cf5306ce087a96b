/*
 * Supplies the string table's texts to the list loaders and moves text between strings and dialog
 * controls. ReadPickLists and ReadExpenseTypes hand ExpenseText on as the source of texts.
 * AskForName passes a NameRequest to NameDialogProc, which writes the typed name straight into the
 * caller's string.
 */
#include "sections/ui/expense_texts.h"

#include "sections/ui/expenses_ids.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"

std::string ExpenseText(int id) {
  return LoadTextString(id, kPickEntrySize);
}

void ReadPickLists(ExpensePickList* lists) {
  LoadPickLists(lists, ExpenseText);
}

void ReadExpenseTypes(ExpenseTypeList* types) {
  LoadExpenseTypes(types, ExpenseText);
}

void FillComboBox(HWND combo, const std::vector<std::string>& entries) {
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (const std::string& entry : entries) {
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  }
}

std::string ControlText(HWND dialog, int id, int capacity) {
  std::string text(capacity, '\0');
  int length = GetDlgItemTextA(dialog, id, text.data(), capacity);
  // The returned length leaves out the terminating null; a failed read gives 0 and so an empty
  // string.
  text.resize(length > 0 ? length : 0);
  return text;
}

namespace {

// Lives on AskForName's stack, which lasts long enough because the modal call returns only after
// the dialog has ended.
struct NameRequest {
  int limit;
  std::string* name;
};

INT_PTR CALLBACK NameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      SendDlgItemMessageA(dialog, IDC_EXPENSE_NEW_NAME, EM_LIMITTEXT,
                          reinterpret_cast<NameRequest*>(lParam)->limit, 0);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_EXPENSE_NEW_NAME:
          if (HIWORD(wParam) == EN_CHANGE) {
            EnableWindow(GetDlgItem(dialog, IDOK),
                         GetWindowTextLengthA(GetDlgItem(dialog, IDC_EXPENSE_NEW_NAME)) > 0);
          }
          return TRUE;
        case IDOK: {
          // The extra place is for the terminating null: a limit of 20 reads with a capacity of
          // 21. The caller's string is overwritten even if Cancel follows, so it counts only when
          // AskForName returns true.
          auto* request = reinterpret_cast<NameRequest*>(GetWindowLongPtrA(dialog, DWLP_USER));
          *request->name = ControlText(dialog, IDC_EXPENSE_NEW_NAME, request->limit + 1);
          if (request->name->empty()) return TRUE;
          EndDialog(dialog, IDOK);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

bool AskForName(HWND owner, int dialogId, int limit, std::string* name) {
  NameRequest request{limit, name};
  return DialogBoxParamA(Shell().instance, MAKEINTRESOURCEA(dialogId), owner, NameDialogProc,
                         reinterpret_cast<LPARAM>(&request)) == IDOK;
}
