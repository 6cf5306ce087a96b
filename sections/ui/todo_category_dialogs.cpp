// "Edit Categories", "New Category" and "Edit Category": the list of to-do categories.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "sections/todo_categories.h"
#include "sections/ui/todo_dialogs.h"
#include "sections/ui/todo_view_ids.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/message_box.h"

namespace {

constexpr int kNameLimit = kTodoCategoryTextSize - 1;

// The name the dialogs share: the one to start with, and the one chosen on OK.
char g_name[kTodoCategoryTextSize] = {};

// Serves both the New and the Edit template. The caller puts the starting name into g_name and
// reads the result there after IDOK; on Cancel g_name keeps the starting name.
INT_PTR CALLBACK NameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessageA(dialog, IDC_CATEGORY_NAME, EM_LIMITTEXT, kNameLimit, 0);
      SetDlgItemTextA(dialog, IDC_CATEGORY_NAME, g_name);
      EnableWindow(GetDlgItem(dialog, IDOK), g_name[0] != '\0');
      FocusItem(dialog, IDC_CATEGORY_NAME);
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_CATEGORY_NAME:
          if (HIWORD(wParam) == EN_CHANGE) {
            EnableWindow(GetDlgItem(dialog, IDOK),
                         GetWindowTextLengthA(GetDlgItem(dialog, IDC_CATEGORY_NAME)) > 0);
          }
          return TRUE;
        case IDOK:
          GetDlgItemTextA(dialog, IDC_CATEGORY_NAME, g_name, sizeof g_name);
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

HWND List(HWND dialog) {
  return GetDlgItem(dialog, IDC_CATEGORY_LIST);
}

void EnableEditDelete(HWND dialog, bool on) {
  EnableItems(dialog, {IDC_CATEGORY_EDIT, IDC_CATEGORY_DELETE}, on);
}

// Returns an empty string when nothing is selected or the entry is too long; the callers treat
// both as no selection.
std::string SelectedName(HWND dialog) {
  const LRESULT index = SendMessageA(List(dialog), LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return {};
  char text[kTodoCategoryTextSize + 1] = {};
  // LB_GETTEXT takes no buffer size, so the length is checked first. The extra byte in text holds
  // the NUL.
  if (SendMessageA(List(dialog), LB_GETTEXTLEN, index, 0) > kTodoCategoryTextSize) return {};
  SendMessageA(List(dialog), LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
  return text;
}

// Finds the entry by its text, since its index may differ after the refill. When it is missing,
// index is LB_ERR (-1), LB_SETCURSEL clears the selection and returns LB_ERR, and Edit and Delete
// are disabled.
void RefillAndSelect(HWND dialog, const char* name) {
  FillTodoCategoryList(List(dialog), 1, true);
  const LRESULT index = SendMessageA(List(dialog), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(name));
  EnableEditDelete(dialog, SendMessageA(List(dialog), LB_SETCURSEL, index, 0) != LB_ERR);
}

void NewCategory(HWND dialog) {
  if (SendMessageA(List(dialog), LB_GETCOUNT, 0, 0) >= kTodoCategorySlots) {
    char text[64];
    std::snprintf(text, sizeof text, "Maximum number of Category is limited to %d",
                  kTodoCategorySlots);
    ShowInfo(dialog, text);
    return;
  }
  g_name[0] = '\0';
  if (DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_TODO_NEW_CATEGORY), dialog,
                      NameDialogProc, 0) != IDOK) {
    return;
  }
  if (TodoCategoryExists(g_name)) {
    ShowInfoById(dialog, IDS_TODO_CATEGORY_EXISTS);
  } else if (AddTodoCategory(g_name) == 1) {
    RefillAndSelect(dialog, g_name);
  }
}

void EditCategory(HWND dialog) {
  const std::string selected = SelectedName(dialog);
  if (selected.empty()) {
    MessageBeep(0);
    return;
  }
  // The old name stays in selected because the dialog overwrites g_name. Comparing the two
  // afterwards ends an unchanged OK quietly; otherwise the name would be found as existing
  // already.
  std::snprintf(g_name, sizeof g_name, "%s", selected.c_str());
  if (DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_TODO_EDIT_CATEGORY), dialog,
                      NameDialogProc, 0) != IDOK ||
      selected == g_name) {
    return;
  }
  if (TodoCategoryExists(g_name)) {
    ShowInfoById(dialog, IDS_TODO_CATEGORY_EXISTS);
  } else if (RenameTodoCategory(selected, g_name) == 1) {
    RefillAndSelect(dialog, g_name);
  }
}

void DeleteCategory(HWND dialog) {
  const std::string selected = SelectedName(dialog);
  if (selected.empty()) {
    MessageBeep(0);
    return;
  }
  if (AskYesNoById(dialog, IDS_DELETE_TODO_CATEGORY) != 1) return;
  // Remembered before the refill drops the selection, so that the entry moving into the gap is
  // selected. Deleting the last of five (index 4) leaves a count of 4 and selects index 3;
  // deleting the only one gives -1, and both buttons stay disabled.
  LRESULT index = SendMessageA(List(dialog), LB_GETCURSEL, 0, 0);
  DeleteTodoCategory(selected);
  FillTodoCategoryList(List(dialog), 1, true);
  const LRESULT count = SendMessageA(List(dialog), LB_GETCOUNT, 0, 0);
  if (index >= count) index = count - 1;
  EnableEditDelete(dialog, false);
  if (index >= 0 && SendMessageA(List(dialog), LB_SETCURSEL, index, 0) != LB_ERR) {
    EnableEditDelete(dialog, true);
  }
}

// The list dialog changes the categories at once through New, Edit and Delete, so Cancel does not
// undo them; it only withholds the chosen name.
INT_PTR CALLBACK CategoriesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* name = reinterpret_cast<const char*>(lParam);
      FillTodoCategoryList(List(dialog), 1, true);
      EnableEditDelete(dialog, false);
      LRESULT index = LB_ERR;
      if (name && name[0]) {
        // LB_FINDSTRING matches the beginning of an entry, so a partly typed name selects the
        // first entry that starts with it. No match falls back to the first entry.
        index = SendMessageA(List(dialog), LB_FINDSTRING, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(name));
      }
      if (index == LB_ERR) index = 0;
      // Fails on an empty list, which leaves Edit and Delete disabled.
      if (SendMessageA(List(dialog), LB_SETCURSEL, index, 0) != LB_ERR) {
        EnableEditDelete(dialog, true);
      }
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_CATEGORY_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE) EnableEditDelete(dialog, true);
          // A double click takes the same path as the OK button; posting lets the list box finish
          // its notification first.
          if (HIWORD(wParam) == LBN_DBLCLK) PostMessageA(dialog, WM_COMMAND, IDOK, 0);
          return TRUE;
        case IDC_CATEGORY_NEW:
          NewCategory(dialog);
          return TRUE;
        case IDC_CATEGORY_EDIT:
          EditCategory(dialog);
          return TRUE;
        case IDC_CATEGORY_DELETE:
          DeleteCategory(dialog);
          return TRUE;
        case IDOK:
          // With nothing selected this makes g_name empty, and OK then returns an empty name.
          std::snprintf(g_name, sizeof g_name, "%s", SelectedName(dialog).c_str());
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

// name is both the entry to select at the start and the result, so it must point to
// kTodoCategoryTextSize writable bytes.
INT_PTR EditTodoCategories(HWND owner, char* name) {
  const INT_PTR result =
      DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_TODO_CATEGORIES), owner,
                      CategoriesDialogProc, reinterpret_cast<LPARAM>(name));
  // Copied only on OK: after Cancel g_name may still hold a name left by the New or Edit dialog.
  if (result == IDOK) std::snprintf(name, kTodoCategoryTextSize, "%s", g_name);
  return result;
}

// Kind 1 means a list box; any other value is treated as a combo box, as the two take different
// messages. With reset false the names are added to those already there.
void FillTodoCategoryList(HWND control, int kind, bool reset) {
  const UINT resetMessage = kind == 1 ? LB_RESETCONTENT : CB_RESETCONTENT;
  const UINT add = kind == 1 ? LB_ADDSTRING : CB_ADDSTRING;
  if (reset) SendMessageA(control, resetMessage, 0, 0);
  for (const std::string& name : ListTodoCategories()) {
    SendMessageA(control, add, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
}

void LoadTodoCategoryTexts() {
  std::vector<std::string> names;
  for (int i = 0; i < kTodoDefaultCategoryCount; ++i) {
    // Zeroed for each string, so one that cannot be loaded gives an empty name and the later names
    // keep their positions.
    char text[64] = {};
    LoadStringA(GetModuleHandleA(nullptr), IDS_TODO_DEFAULT_CATEGORY_FIRST + i, text, sizeof text);
    names.emplace_back(text);
  }
  SetTodoDefaultCategoryNames(names);
}
