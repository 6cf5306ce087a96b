// "History Types" with "New Type" and "Edit Type": the table of history type names in the
// history file. Entries keep their own copy of a type's text, so renaming or deleting a type
// changes no entry.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "address/contact_history.h"
#include "address/ui/history_dialog_ids.h"
#include "address/ui/history_dialogs.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "store/engine/fixed_text.h"

namespace {

// Edits the table of type names in a list box and writes it back as a whole on confirmation. The
// list box is the working copy: NewType, EditType and DeleteType change its rows and nothing else,
// so Cancel drops their work. ConfirmTypes reads the rows back, remembers the selected name in
// g_chosenType and writes the table. The two name dialogs share TypeNameProc, which takes its
// starting text from g_name and leaves the result there.
constexpr int kNameLimit = 29;

// Changed by ConfirmTypes alone, so cancelling the dialog leaves the name from the last
// confirmation in place.
std::string g_chosenType;     // selected when the types were last confirmed
char g_name[kNameLimit + 1];  // the name of "New Type" / "Edit Type"

INT_PTR CALLBACK TypeNameProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessageA(dialog, IDC_HISTORY_TYPE_NAME, EM_LIMITTEXT, kNameLimit, 0);
      SetDlgItemTextA(dialog, IDC_HISTORY_TYPE_NAME, g_name);
      // The button state is set here for the starting text: "New Type" begins empty with OK off,
      // while "Edit Type" begins with the old name and OK on.
      EnableItem(dialog, IDOK, g_name[0] != '\0');
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_HISTORY_TYPE_NAME:
          if (HIWORD(wParam) == EN_CHANGE)
            EnableItem(dialog, IDOK,
                       GetWindowTextLengthA(GetDlgItem(dialog, IDC_HISTORY_TYPE_NAME)) > 0);
          return TRUE;
        case IDOK:
          GetDlgItemTextA(dialog, IDC_HISTORY_TYPE_NAME, g_name, sizeof g_name);
          // An empty name keeps the dialog open, so AskTypeName does not hand back an empty string
          // as a confirmed name.
          if (g_name[0] != '\0') EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

// Runs "New Type" or "Edit Type" on the name; the new name, or none when cancelled.
bool AskTypeName(HWND owner, int dialogId, const std::string& name, std::string* result) {
  // g_name is the way in and out of the dialog procedure, so it must be filled before the dialog
  // runs and copied out before the next one.
  CopyFixedText(g_name, name.c_str());
  if (DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(dialogId), owner, TypeNameProc,
                      0) != IDOK)
    return false;
  *result = g_name;
  return true;
}

HWND TypesList(HWND dialog) {
  return GetDlgItem(dialog, IDC_HISTORY_TYPES_LIST);
}

// Reads the rows in list order, so that a row number from the list box is also an index into the
// result; EditType and ConfirmTypes rely on this.
std::vector<std::string> ListedNames(HWND dialog) {
  std::vector<std::string> names;
  const int count = static_cast<int>(SendMessageA(TypesList(dialog), LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char name[kNameLimit + 1] = "";
    // LB_GETTEXT takes no buffer size, so the length is checked first: 29 characters and the
    // terminator just fill the 30 bytes. A longer row is not fetched and goes in as an empty
    // string, which keeps the later indexes in step.
    if (SendMessageA(TypesList(dialog), LB_GETTEXTLEN, i, 0) <= kNameLimit)
      SendMessageA(TypesList(dialog), LB_GETTEXT, i, reinterpret_cast<LPARAM>(name));
    names.push_back(name);
  }
  return names;
}

// Type names compare exactly: a name that differs only in case is another type.
bool IsListed(HWND dialog, const std::string& name) {
  for (const std::string& listed : ListedNames(dialog))
    if (listed == name) return true;
  return false;
}

// "Ok", "Edit" and "Delete" need a selected type.
void EnableChoice(HWND dialog, bool on) {
  for (int id : {IDOK, IDC_HISTORY_TYPES_EDIT, IDC_HISTORY_TYPES_DELETE})
    EnableItem(dialog, id, on);
}

// LB_SETCURSEL sends no LBN_SELCHANGE, so the buttons have to be switched on here.
void Select(HWND dialog, int row) {
  SendMessageA(TypesList(dialog), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  EnableChoice(dialog, true);
}

void InitTypesDialog(HWND dialog) {
  // Room for the full table, since ReadHistoryTypes gets no size and returns how many slots are in
  // use.
  std::vector<HistoryTypeSlot> slots(kHistoryTypeCount);
  const int count = ReadHistoryTypes(slots.data());
  for (int i = 0; i < count; ++i) {
    const std::string name(FixedTextView(slots[static_cast<std::size_t>(i)].name));
    SendMessageA(TypesList(dialog), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  EnableChoice(dialog, false);
}

void NewType(HWND dialog) {
  // The table has kHistoryTypeCount slots, so a full list is refused before a name is asked for.
  if (SendMessageA(TypesList(dialog), LB_GETCOUNT, 0, 0) >= kHistoryTypeCount) {
    char message[128];
    std::snprintf(message, sizeof message, LoadTextString(IDS_HISTORY_TYPES_MAXIMUM).c_str(),
                  kHistoryTypeCount);
    ShowInfo(dialog, message);
    return;
  }
  std::string name;
  if (!AskTypeName(dialog, IDD_HISTORY_TYPE_NEW, "", &name)) return;
  // A name that is already listed is turned down with a beep and the list stays as it was.
  if (IsListed(dialog, name)) {
    MessageBeep(MB_OK);
    return;
  }
  // LB_ADDSTRING returns the row the name landed on, and that row becomes the selection.
  Select(dialog, static_cast<int>(SendMessageA(TypesList(dialog), LB_ADDSTRING, 0,
                                               reinterpret_cast<LPARAM>(name.c_str()))));
}

void EditType(HWND dialog) {
  const LRESULT row = SendMessageA(TypesList(dialog), LB_GETCURSEL, 0, 0);
  if (row == LB_ERR) return;
  std::string name;
  // The comparison covers the edited row too, so confirming the old name unchanged ends here
  // without touching the list.
  if (!AskTypeName(dialog, IDD_HISTORY_TYPE_EDIT, ListedNames(dialog)[static_cast<size_t>(row)],
                   &name) ||
      IsListed(dialog, name))
    return;
  // A list box cannot change a row's text in place, so the row is removed and the new name
  // inserted at the same position, which keeps the table order. Removing it also loses the
  // selection, hence the Select that follows.
  SendMessageA(TypesList(dialog), LB_DELETESTRING, static_cast<WPARAM>(row), 0);
  SendMessageA(TypesList(dialog), LB_INSERTSTRING, static_cast<WPARAM>(row),
               reinterpret_cast<LPARAM>(name.c_str()));
  Select(dialog, static_cast<int>(row));
}

void DeleteType(HWND dialog) {
  const LRESULT row = SendMessageA(TypesList(dialog), LB_GETCURSEL, 0, 0);
  if (row == LB_ERR || !AskYesNoById(dialog, IDS_HISTORY_TYPE_DELETE_QUESTION)) return;
  SendMessageA(TypesList(dialog), LB_DELETESTRING, static_cast<WPARAM>(row), 0);
  // The row above takes over the selection: deleting row 3 selects row 2. After row 0 nothing is
  // selected, so Edit and Delete go off, while OK is left alone so that the deletion can still be
  // confirmed.
  if (row > 0) {
    Select(dialog, static_cast<int>(row - 1));
    return;
  }
  EnableItem(dialog, IDC_HISTORY_TYPES_EDIT, false);
  EnableItem(dialog, IDC_HISTORY_TYPES_DELETE, false);
}

// Saves the listed names as the new table, in list order; a table that cannot be written
// leaves the file as it was.
void ConfirmTypes(HWND dialog) {
  const std::vector<std::string> names = ListedNames(dialog);
  const LRESULT row = SendMessageA(TypesList(dialog), LB_GETCURSEL, 0, 0);
  // With no row selected the chosen type becomes empty, but the table is still written.
  g_chosenType = row == LB_ERR ? "" : names[static_cast<std::size_t>(row)];
  std::vector<HistoryTypeSlot> table(kHistoryTypeCount);
  MakeHistoryTypeTable(names, table.data());
  WriteHistoryTypes(table.data());
  EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK HistoryTypesProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      InitTypesDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_HISTORY_TYPES_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE)
            EnableChoice(dialog, SendMessageA(TypesList(dialog), LB_GETCURSEL, 0, 0) != LB_ERR);
          // A double click counts as OK: it selects the type and also saves the changes made to
          // the list.
          if (HIWORD(wParam) == LBN_DBLCLK) ConfirmTypes(dialog);
          return TRUE;
        case IDC_HISTORY_TYPES_NEW:
          NewType(dialog);
          return TRUE;
        case IDC_HISTORY_TYPES_EDIT:
          EditType(dialog);
          return TRUE;
        case IDC_HISTORY_TYPES_DELETE:
          DeleteType(dialog);
          return TRUE;
        case IDOK:
          ConfirmTypes(dialog);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

int ShowHistoryTypesDialog(HWND owner) {
  return static_cast<int>(DialogBoxParamA(
      GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_HISTORY_TYPES), owner, HistoryTypesProc, 0));
}

// The pointer leads into g_chosenType and is good only until the next confirmation changes that
// string; a caller that needs the text longer must copy it.
const char* GetChosenHistoryType() {
  return g_chosenType.c_str();
}
