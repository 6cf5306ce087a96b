/*
 * Runs the modal dialog in which the user picks, creates, deletes, protects or compacts a
 * database. A ChooserState owned by RunDatabaseChooser is reached through DWLP_USER; OnSelect
 * fills it from the list, and the button handlers work from it rather than from the list. Code
 * that changes the list must therefore call OnSelect or reset the state. Opening and compacting
 * first pass IsSelectionFree and IsPasswordGiven, then make the selection the current database.
 * The dialog ends with 1 after Open and with 0 otherwise.
 */
#include "app/frame/ui/database_chooser.h"

#include <cstdio>
#include <string>

#include "app/frame/database_admin.h"
#include "app/frame/ui/data_checks.h"
#include "app/frame/ui/database_dialogs.h"
#include "app/frame/ui/new_database_dialog.h"
#include "app/frame/ui/password_dialogs.h"
#include "app/frame/ui/reminder_program.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/database_folders.h"
#include "shell/frame/database_names.h"
#include "shell/frame/database_password.h"
#include "shell/frame/frame_string_ids.h"
#include "shell/frame/opengl_setting.h"
#include "shell/frame/tool_launch.h"
#include "shell/frame/users_file.h"
#include "store/engine/database_paths.h"

namespace {

// While set, OnInit goes straight to the new database dialog, and a database created there is
// opened at once. It is cleared when that dialog returns, whether or not a database was created.
bool g_newDatabaseSwitch = false;

// The chooser's selection: the name and the folder it stands for (empty for a listed name that
// cannot be a database folder).
struct ChooserState {
  std::string name;
  std::string folder;
};

ChooserState& StateOf(HWND dialog) {
  // Valid only after OnInit has stored the pointer.
  return *reinterpret_cast<ChooserState*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

bool IsDefaultDatabase(const std::string& name) {
  std::string marked;
  return FindDefaultDatabase(&marked) == 1 && SameDatabaseName(marked, name);
}

HWND List(HWND dialog) {
  return GetDlgItem(dialog, IDC_CHOOSER_LIST);
}

void EnableDatabaseButtons(HWND dialog, bool enable) {
  EnableItems(dialog, {IDOK, IDC_CHOOSER_COMPACT, IDC_CHOOSER_DELETE, IDC_CHOOSER_PASSWORD},
              enable);
}

void FillList(HWND dialog) {
  // Emptying the list also drops its selection but sends no LBN_SELCHANGE, so the state keeps the
  // old name until OnSelect runs.
  SendMessageA(List(dialog), LB_RESETCONTENT, 0, 0);
  for (const std::string& name : ListDatabases())
    SendMessageA(List(dialog), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

void OnSelect(HWND dialog) {
  ChooserState& state = StateOf(dialog);
  LRESULT index = SendMessageA(List(dialog), LB_GETCURSEL, 0, 0);
  // LB_ERR for "nothing selected" is carried over into length, so the one test below covers both
  // failures.
  LRESULT length = index == LB_ERR ? LB_ERR : SendMessageA(List(dialog), LB_GETTEXTLEN, index, 0);
  if (length == LB_ERR) {
    state = {};
    EnableDatabaseButtons(dialog, false);
    return;
  }
  // LB_GETTEXT also writes a terminator: a name of 4 characters needs a buffer of 5 and is then
  // cut back to 4.
  std::string name(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(List(dialog), LB_GETTEXT, index, reinterpret_cast<LPARAM>(name.data()));
  name.resize(static_cast<std::size_t>(length));
  state.name = name;
  // An empty folder marks a name that can't be used. The buttons are still enabled for it, so that
  // its entry can be deleted.
  if (!GetDatabaseFolderFor(name, &state.folder)) state.folder.clear();
  EnableDatabaseButtons(dialog, true);
  CheckDlgButton(dialog, IDC_CHOOSER_DEFAULT,
                 IsDefaultDatabase(name) ? BST_CHECKED : BST_UNCHECKED);
}

void SelectName(HWND dialog, const std::string& name) {
  // The start index -1 searches the whole list. A name that isn't found clears the selection, and
  // OnSelect then empties the state. LB_SETCURSEL sends no LBN_SELCHANGE, hence the direct call.
  LRESULT index = SendMessageA(List(dialog), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(name.c_str()));
  SendMessageA(List(dialog), LB_SETCURSEL, index == LB_ERR ? static_cast<WPARAM>(-1) : index, 0);
  OnSelect(dialog);
}

// The selected database may be worked on: it has a usable folder and nobody else has it open.
bool IsSelectionFree(HWND dialog, int inUseMessage) {
  const ChooserState& state = StateOf(dialog);
  // Nothing selected fails silently; each later failure shows its own message. The folder must be
  // known to be usable before the checks that look into it.
  if (state.name.empty()) return false;
  if (state.folder.empty()) {
    ShowInfoById(dialog, IDS_NAME_NOT_USABLE);
    return false;
  }
  if (IsDatabaseOpen(state.folder)) {
    ShowInfoById(dialog, inUseMessage);
    return false;
  }
  return !ReportDeniedDatabaseFile(dialog, state.folder);
}

// The password of a protected database, asked once (a wrong one is reported).
bool IsPasswordGiven(HWND dialog) {
  const std::string& folder = StateOf(dialog).folder;
  return !HasDatabasePassword(folder) || AskPassword(dialog, folder) == PasswordAnswer::kAccepted;
}

void MakeSelectionCurrent(HWND dialog) {
  // Name and folder are set together, because the data checks and the tools work on the current
  // database and take no folder from here.
  SetDatabaseName(StateOf(dialog).name);
  SetDatabaseFolder(StateOf(dialog).folder);
}

BOOL OnInit(HWND dialog, LPARAM state) {
  SetWindowLongPtrA(dialog, DWLP_USER, state);
  if (!UsersFileExists()) {
    ShowInfoById(dialog, IDS_USERS_FILE_MISSING);
    // Ending the dialog during WM_INITDIALOG keeps it from being shown, and the caller gets 0 as
    // after Cancel.
    EndDialog(dialog, 0);
    return TRUE;
  }
  LocateProgramFolder();
  FillList(dialog);
  EnableItems(dialog, {IDC_CHOOSER_PASSWORD}, false);
  bool empty = SendMessageA(List(dialog), LB_GETCOUNT, 0, 0) <= 0;
  if (empty) {
    EnableDatabaseButtons(dialog, false);
  } else {
    SendMessageA(List(dialog), LB_SETCURSEL, 0, 0);
    OnSelect(dialog);
  }
  // The default mark stays as the user set it: "Set as Default Database" shows it for the
  // selected database, and only Open changes it.
  if (IsTollbelAutostarted()) EnableItems(dialog, {IDC_CHOOSER_BACKGROUND}, false);
  // The box appears only while OpenGL is in use. Otherwise it stays hidden and unchecked, so that
  // OnOpen writes 0 again: here OpenGL can be switched off but not on.
  if (IsOpenGlUsed() == 1)
    CheckDlgButton(dialog, IDC_CHOOSER_OPENGL, BST_CHECKED);
  else
    ShowWindow(GetDlgItem(dialog, IDC_CHOOSER_OPENGL), SW_HIDE);
  // Posted rather than sent, so the new database dialog opens only after this one has finished its
  // initialisation.
  if (empty || g_newDatabaseSwitch) PostMessageA(dialog, WM_COMMAND, IDC_CHOOSER_NEW, 0);
  SetFocus(List(dialog));
  return FALSE;
}

void OnOpen(HWND dialog) {
  if (!IsSelectionFree(dialog, IDS_DATABASE_IN_USE) || !IsPasswordGiven(dialog)) return;
  // Needed to tell two unticked cases apart: unticking the default database removes the mark,
  // while opening another one with the box unticked leaves the mark where it is.
  const bool wasDefault = IsDefaultDatabase(StateOf(dialog).name);
  MakeSelectionCurrent(dialog);
  if (IsDlgButtonChecked(dialog, IDC_CHOOSER_DEFAULT) == BST_CHECKED) {
    ClearDefaultDatabase(0);
  } else if (wasDefault) {
    ClearDefaultDatabase(-1);
  }
  SetOpenGlUsing(IsDlgButtonChecked(dialog, IDC_CHOOSER_OPENGL) == BST_CHECKED ? 1 : 0);
  EndDialog(dialog, 1);
}

void OnNewDatabase(HWND dialog) {
  // Checked before the dialog opens, so the user doesn't fill it in for nothing.
  if (CountDatabases() >= kMaxDatabases) {
    char text[128];
    std::snprintf(text, sizeof text, LoadTextString(IDS_TOO_MANY_DATABASES).c_str(), kMaxDatabases);
    ShowInfo(dialog, text);
    return;
  }
  std::string name;
  bool created = ShowNewDatabaseDialog(dialog, &name);
  if (created) {
    FillList(dialog);
    SelectName(dialog, name);
    // Open is posted after SelectName has filled the state, and OnOpen makes its usual checks.
    if (g_newDatabaseSwitch) PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  }
  g_newDatabaseSwitch = false;
}

void OnDelete(HWND dialog) {
  const ChooserState& state = StateOf(dialog);
  if (state.name.empty()) return;
  // A listed name that cannot be a folder has no files there: only its entry goes.
  if (!state.folder.empty() &&
      (!IsSelectionFree(dialog, IDS_DATABASE_IN_USE_NO_DELETE) || !IsPasswordGiven(dialog)))
    return;
  if (!AskYesNoById(dialog, IDS_DELETE_DATABASE)) return;
  // Copied because the state is reset before DeleteDatabase needs the name.
  std::string name = StateOf(dialog).name;
  LRESULT index = SendMessageA(List(dialog), LB_GETCURSEL, 0, 0);
  SendMessageA(List(dialog), LB_DELETESTRING, index, 0);
  // Deleting the selected entry leaves the list without a selection, so the state is emptied and
  // the buttons are disabled to match.
  StateOf(dialog) = {};
  EnableDatabaseButtons(dialog, false);
  DeleteDatabase(name);
  // The button just pressed is now disabled and can't keep the keyboard focus.
  FocusItem(dialog, IDC_CHOOSER_NEW);
}

void OnPassword(HWND dialog) {
  const ChooserState& state = StateOf(dialog);
  if (state.folder.empty()) {
    if (!state.name.empty()) ShowInfoById(dialog, IDS_NAME_NOT_USABLE);
    return;
  }
  ShowChangePasswordDialog(dialog, state.folder);
}

void OnBackground(HWND dialog) {
  if (StartInstalledProgram(kReminderProgramName, {}))
    EnableItems(dialog, {IDC_CHOOSER_BACKGROUND}, false);
  else
    ShowNoticeById(dialog, IDS_REMINDER_MISSING);
}

void OnCompact(HWND dialog) {
  if (!IsSelectionFree(dialog, IDS_DATABASE_IN_USE) || !IsPasswordGiven(dialog)) return;
  MakeSelectionCurrent(dialog);
  // Returns only for data of the current version; older data goes to its converter instead.
  // RunRepairTool then ends the program, so the dialog needs no EndDialog here.
  CheckDataVersion(dialog);
  RunRepairTool(dialog);
}

BOOL OnCommand(HWND dialog, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case IDC_CHOOSER_LIST:
      if (HIWORD(wParam) == LBN_SELCHANGE) OnSelect(dialog);
      // The name is empty when a double click hits a list without a selection.
      if (HIWORD(wParam) == LBN_DBLCLK && !StateOf(dialog).name.empty()) OnOpen(dialog);
      return TRUE;
    case IDOK:
      OnOpen(dialog);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    case IDC_CHOOSER_NEW:
      OnNewDatabase(dialog);
      return TRUE;
    case IDC_CHOOSER_DELETE:
      OnDelete(dialog);
      return TRUE;
    case IDC_CHOOSER_PASSWORD:
      OnPassword(dialog);
      return TRUE;
    case IDC_CHOOSER_BACKGROUND:
      OnBackground(dialog);
      return TRUE;
    case IDC_CHOOSER_COMPACT:
      OnCompact(dialog);
      return TRUE;
  }
  return FALSE;
}

INT_PTR CALLBACK ChooserProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInit(dialog, lParam);
    case WM_COMMAND:
      return OnCommand(dialog, wParam);
  }
  return FALSE;
}

}  // namespace

void SetNewDatabaseSwitch(bool on) {
  g_newDatabaseSwitch = on;
}
bool GetNewDatabaseSwitch() {
  return g_newDatabaseSwitch;
}

bool ReportDeniedDatabaseFile(HWND owner, const std::string& folder) {
  return ReportDeniedFile(owner, FindDeniedDatabaseFile(folder));
}

bool ReportDeniedFile(HWND owner, const std::string& denied) {
  // An empty path means that no file was denied. True tells the caller that the user has already
  // seen the message.
  if (denied.empty()) return false;
  char text[1024];
  std::snprintf(text, sizeof text, LoadTextString(IDS_DATABASE_FILE_DENIED).c_str(),
                denied.c_str());
  ShowInfo(owner, text);
  return true;
}

int RunDatabaseChooser(HWND owner) {
  // The state can live on the stack because DialogBoxParamA returns only after the dialog has
  // closed.
  ChooserState state;
  return static_cast<int>(DialogBoxParamA(GetModuleHandleA(nullptr), "Upis", owner, ChooserProc,
                                          reinterpret_cast<LPARAM>(&state)));
}
