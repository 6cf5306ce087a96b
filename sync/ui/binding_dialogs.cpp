/*
 * Shows the dialogs that tie a handheld's name to a database, and ends the process's open dialogs
 * on request. The state of a dialog lives on the caller's stack while the modal dialog runs; its
 * procedure gets the pointer with WM_INITDIALOG and keeps it in the window's user data for later
 * messages. Bindings are changed as soon as the user confirms, not when the outer dialog closes.
 * After a change the bindings list is filled again, because a line is matched to its binding by
 * index alone.
 */
#include "sync/ui/binding_dialogs.h"

#include <cstdio>
#include <vector>

#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/device_binding.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/database_paths.h"
#include "sync/ui/sync_console.h"
#include "sync/ui/sync_ui_ids.h"

namespace {

// "Database Configuration".
struct ConfigState {
  // The caller sets the device name; the database is filled in at OK.
  std::string deviceName;
  std::string database;
};

INT_PTR CALLBACK ConfigProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null for messages that arrive before WM_INITDIALOG, so the state may be used only in the cases
  // below.
  auto* state = reinterpret_cast<ConfigState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      state = reinterpret_cast<ConfigState*>(lParam);
      SetDlgItemTextA(dialog, IDC_CONFIG_DEVICE, state->deviceName.c_str());
      HWND list = GetDlgItem(dialog, IDC_CONFIG_DATABASES);
      for (const std::string& name : ListFreeDatabases())
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
      // Preselects the first database. An empty list stays without a selection, and OK then does
      // nothing.
      SendMessageA(list, LB_SETCURSEL, 0, 0);
      SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      SetFocus(list);
      SetForegroundWindow(dialog);
      // The focus was set by hand above; TRUE would let the dialog manager move it to its default
      // control.
      return FALSE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          HWND list = GetDlgItem(dialog, IDC_CONFIG_DATABASES);
          LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
          if (selected == LB_ERR) return TRUE;  // nothing chosen: the dialog stays
          // The reported length leaves out the terminating zero: a name of 6 characters needs 7
          // bytes.
          std::vector<char> name(
              static_cast<std::size_t>(SendMessageA(list, LB_GETTEXTLEN, selected, 0)) + 1);
          SendMessageA(list, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(name.data()));
          state->database = name.data();
          // Kind 2 is Pocket PC. The binding is made before the dialog ends, so a result of 1
          // means that it has been requested already.
          BindDeviceToDatabase(2, state->deviceName, state->database);
          EndDialog(dialog, 1);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

// "Users/Databases" and "Assign".
struct BindingsState {
  int kind = 0;
  // Element n belongs to line n of the list box.
  std::vector<DeviceBinding> remembered;
  // Points into remembered, so it is valid only until the list is filled again; null outside the
  // Assign dialog.
  const DeviceBinding* chosen = nullptr;
};

// Rebuilds the list box and the vector together, so that their indexes agree. This needs a list
// box that keeps the order in which lines are added.
void FillBindings(HWND dialog, BindingsState* state) {
  HWND list = GetDlgItem(dialog, IDC_BINDINGS_LIST);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  state->remembered.clear();
  // The text must take exactly two strings, first the device name and then the database.
  const std::string format = LoadTextString(IDS_SYNC_BINDING_LINE);
  for (const DeviceBinding& binding : ListDeviceBindings(state->kind)) {
    char line[600];
    // A line too long for the buffer is cut. Only the display suffers, as the full names are kept
    // in remembered.
    std::snprintf(line, sizeof line, format.c_str(), binding.deviceName.c_str(),
                  binding.database.c_str());
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    state->remembered.push_back(binding);  // every line can be assigned or removed
  }
  // Emptying the list has dropped the selection, so both buttons wait for the next LBN_SELCHANGE.
  EnableWindow(GetDlgItem(dialog, IDC_BINDINGS_ASSIGN), FALSE);
  EnableWindow(GetDlgItem(dialog, IDC_BINDINGS_REMOVE), FALSE);
}

// Null when nothing is selected. The pointer leads into remembered and ends with the next
// FillBindings.
const DeviceBinding* SelectedBinding(HWND dialog, const BindingsState& state) {
  LRESULT selected = SendDlgItemMessageA(dialog, IDC_BINDINGS_LIST, LB_GETCURSEL, 0, 0);
  if (selected == LB_ERR || static_cast<std::size_t>(selected) >= state.remembered.size())
    return nullptr;
  return &state.remembered[static_cast<std::size_t>(selected)];
}

INT_PTR CALLBACK AssignProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<BindingsState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      state = reinterpret_cast<BindingsState*>(lParam);
      EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
      // Without a chosen binding the fields stay empty and OK stays disabled.
      if (!state->chosen) return TRUE;
      HWND combo = GetDlgItem(dialog, IDC_ASSIGN_DATABASE);
      // Added ahead of the free databases, so that the selection of item 0 below shows the present
      // one, provided the combo box does not sort.
      SendMessageA(combo, CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(state->chosen->database.c_str()));
      for (const std::string& name : ListFreeDatabases())
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
      SendMessageA(combo, CB_SETCURSEL, 0, 0);
      SetDlgItemTextA(dialog, IDC_ASSIGN_DEVICE, state->chosen->deviceName.c_str());
      EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: {
          const std::string database = GetItemText(dialog, IDC_ASSIGN_DATABASE, 501);
          const std::string device = GetItemText(dialog, IDC_ASSIGN_DEVICE, 501);
          // An empty field makes no binding: the dialog beeps and stays open for a correction.
          if (database.empty() || device.empty()) {
            MessageBeep(0);
            return TRUE;
          }
          // The device name is taken from the field, so a name changed in the dialog is the one
          // that gets bound.
          BindDeviceToDatabase(state->kind, device, database);
          EndDialog(dialog, 1);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

void AssignSelected(HWND dialog, BindingsState* state) {
  state->chosen = SelectedBinding(dialog, *state);
  if (!state->chosen) return;
  if (DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SYNC_ASSIGN), dialog,
                      AssignProc, reinterpret_cast<LPARAM>(state)) == 1)
    FillBindings(dialog, state);
  // After an assignment the vector has been rebuilt and this pointer no longer leads to a valid
  // element.
  state->chosen = nullptr;
}

// The binding is removed by its database name. The list is filled again only after that, since the
// selected binding is an element of the vector that the refill clears.
void RemoveSelected(HWND dialog, BindingsState* state) {
  if (AskYesNo(dialog, LoadTextString(IDS_SYNC_REMOVE_BINDING).c_str()) != IDYES) return;
  if (const DeviceBinding* binding = SelectedBinding(dialog, *state))
    RemoveDeviceBinding(binding->database);
  FillBindings(dialog, state);
}

INT_PTR CALLBACK BindingsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<BindingsState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      state = reinterpret_cast<BindingsState*>(lParam);
      char title[256];
      GetWindowTextA(dialog, title, sizeof title);
      // The dialog's own title is completed with the text for the device kind: 1 takes the Palm
      // text, any other value the Pocket PC text.
      std::string caption =
          std::string(title) +
          LoadTextString(state->kind == 1 ? IDS_SYNC_TITLE_PALM : IDS_SYNC_TITLE_POCKET);
      SetWindowTextA(dialog, caption.c_str());
      FillBindings(dialog, state);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_BINDINGS_LIST:
          // Other notifications of the list box leave the buttons as they are.
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            EnableWindow(GetDlgItem(dialog, IDC_BINDINGS_ASSIGN), TRUE);
            EnableWindow(GetDlgItem(dialog, IDC_BINDINGS_REMOVE), TRUE);
          }
          return TRUE;
        case IDC_BINDINGS_ASSIGN:
          AssignSelected(dialog, state);
          return TRUE;
        case IDC_BINDINGS_REMOVE:
          RemoveSelected(dialog, state);
          return TRUE;
        case IDCANCEL:
          // The dialog has no other way to end, so 1 simply means closed.
          EndDialog(dialog, 1);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

// Handed through EnumWindows: whose windows to look for, which one to leave out, and the dialogs
// found.
struct CloseSearch {
  DWORD processId;
  HWND console;
  std::vector<HWND> dialogs;
};

BOOL CALLBACK CollectDialog(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<CloseSearch*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char className[16] = {};
  // "#32770" is the system's window class for dialogs. A class name too long for the buffer is cut
  // and cannot match.
  if (owner == search->processId && window != search->console &&
      GetClassNameA(window, className, sizeof className) && std::string(className) == "#32770")
    search->dialogs.push_back(window);
  // TRUE keeps the enumeration going to the last top-level window.
  return TRUE;
}

}  // namespace

int CheckDeviceBinding(int kind) {
  const int bound = GetDeviceBinding(GetDatabaseName(), nullptr);
  // A null refusal means that the database may be used with this kind of device.
  if (const char* refusal = DeviceBindingRefusal(bound, kind)) {
    ShowInfo(Shell().frame, refusal);
    return 0;
  }
  return 1;
}

int ShowDatabaseConfiguration(HWND owner, const std::string& deviceName, std::string* database) {
  ConfigState state{deviceName, {}};
  // Cancel and a dialog that could not be created both give 0 and leave the caller's database as
  // it was.
  if (DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SYNC_DATABASE_CONFIG), owner,
                      ConfigProc, reinterpret_cast<LPARAM>(&state)) != 1)
    return 0;
  if (database) *database = state.database;
  return 1;
}

int ShowUserDatabasesDialog(HWND owner, int kind) {
  BindingsState state;
  state.kind = kind;
  return static_cast<int>(DialogBoxParamA(GetModuleHandleA(nullptr),
                                          MAKEINTRESOURCEA(IDD_SYNC_USER_DATABASES), owner,
                                          BindingsProc, reinterpret_cast<LPARAM>(&state)));
}

void CloseProcessDialogs() {
  // Collected first: closing one dialog may end the modal loop that owns another.
  CloseSearch search{GetCurrentProcessId(), GetSyncConsoleWindow(), {}};
  EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&search));
  for (HWND dialog : search.dialogs) {
    // Closing an earlier dialog may have destroyed this one, for example when it owned it.
    if (!IsWindow(dialog)) continue;
    // Same message as a click on Cancel. SendMessageA returns only after the dialog has handled
    // it, so the check below sees the result.
    SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    // A dialog that Cancel ended is hidden until its loop gets control back; one that is still
    // shown has no Cancel (a Yes/No question) and is answered No.
    if (IsWindow(dialog) && IsWindowVisible(dialog)) SendMessageA(dialog, WM_COMMAND, IDNO, 0);
  }
}
