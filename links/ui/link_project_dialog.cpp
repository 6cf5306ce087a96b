// The "Link Project" dialog "DLG_LINKPROJECT": new, renamed, rewritten and deleted link projects.
#include <memory>
#include <string>
#include <vector>

#include "links/link_operations.h"
#include "links/linking_mode.h"
#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_dialogs.h"
#include "links/ui/link_project_combo.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
#include "store/sections/link_project_store.h"

namespace {

// The resource name reaches DialogBoxParamA as a string, so the template has to keep exactly this
// name.
constexpr char kLinkProjectDialog[] = "DLG_LINKPROJECT";
// EM_LIMITTEXT holds back typing and pasting beyond the limit; it does not shorten text that the
// program itself sets with SetDlgItemTextA.
constexpr int kNameLimit = 49;
constexpr int kNotesLimit = 15000;

// The dialog procedure is a plain function, so its state lives in one file-level object.
// ShowLinkProjectDialog replaces the whole object before each run, which leaves room for one open
// dialog at a time.
struct ProjectDialogState {
  int startIndex = 0;
  // The record last shown, not necessarily the selected one: OnNewProject removes the list
  // selection but leaves this record in place. Change and Delete work on it, which is why both are
  // disabled while a new project is typed.
  LinkProjectRecord selected{};
  std::int32_t position = -1;
  bool newProject = false;
  bool nameChanged = false;
  bool notesChanged = false;
  bool showing = false;  // the change notices of showing a project do not count
  // Stays 0 until an add, a change or a delete has run, then holds IDOK to the end. The caller
  // gets it from EndDialog, so leaving with Cancel after a change still answers IDOK.
  int result = 0;
  std::unique_ptr<LinkProjectStore> projects;
};
ProjectDialogState g_projectDialog;

HWND ProjectList(HWND dialog) {
  return GetDlgItem(dialog, IDC_PROJECT_LIST);
}

void Enable(HWND dialog, int id, bool on) {
  EnableWindow(GetDlgItem(dialog, id), on);
}

// The buffer has one byte more than the text, because GetWindowTextA writes a NUL as well; the
// byte is cut off afterwards. For "abc" the length is 3, the buffer 4 bytes and the returned
// string 3 characters.
std::string TextOf(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
  GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
  text.resize(text.size() - 1);
  return text;
}

void ClearFlags() {
  g_projectDialog.newProject = g_projectDialog.nameChanged = g_projectDialog.notesChanged = false;
}

// Brings the record, its position and the two edit fields in line with the list's selection. The
// position found here is the key for reading the notes, so the selection has to be set before the
// call.
void ShowProject(HWND dialog) {
  int index = 0;
  ReadChosenLinkProject(ProjectList(dialog), &index, &g_projectDialog.selected,
                        &g_projectDialog.position);
  std::string notes;
  std::int32_t length =
      g_projectDialog.projects->ReadLinkProjectTextLength(g_projectDialog.position);
  if (length > 0) {
    // One byte beyond the stored length stays zero, so the text ends in a NUL even when the store
    // fills the whole length. A length of zero or less, or a failed read, leaves the notes empty.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    if (g_projectDialog.projects->ReadLinkProjectText(g_projectDialog.position, buffer.data(),
                                                      length) > 0) {
      notes = buffer.data();
    }
  }
  // Setting an edit field's text can send EN_CHANGE to LinkProjectProc before the call returns.
  // Without this flag OnEdited would take that for typing, mark the project as changed and enable
  // Change.
  g_projectDialog.showing = true;
  SetDlgItemTextA(dialog, IDC_PROJECT_NAME,
                  std::string(FixedTextView(g_projectDialog.selected.name,
                                            sizeof g_projectDialog.selected.name))
                      .c_str());
  SetDlgItemTextA(dialog, IDC_PROJECT_NOTES, notes.c_str());
  g_projectDialog.showing = false;
}

// Rebuilds the list after the store has changed and selects a row. The order matters: ShowProject
// reads the selected row, and LB_SETCURSEL sends no LBN_SELCHANGE that would call it. The flags
// and buttons end as after a click on a row, with only Delete available.
void Refill(HWND dialog, int index) {
  FillLinkProjectCombo(g_projectDialog.projects.get(), ProjectList(dialog));
  SendMessageA(ProjectList(dialog), LB_SETCURSEL, index, 0);
  ClearFlags();
  ShowProject(dialog);
  Enable(dialog, IDC_PROJECT_ADD, false);
  Enable(dialog, IDC_PROJECT_CHANGE, false);
  Enable(dialog, IDC_PROJECT_DELETE, true);
}

// DestroyWindow runs the window's WM_DESTROY handling before it returns: the project index of its
// combo is saved as the last one, and linking is switched off. Its combo was filled when it opened
// and would not follow the changes made here.
void CloseLinkingWindow() {
  if (HWND window = Shell().modeless[kLinkPlayDialog]) DestroyWindow(window);
}

// Row 0 is the fixed default project. No selection gives LB_ERR, which is not 0, and so counts as
// not the default.
bool DefaultSelected(HWND dialog) {
  if (SendMessageA(ProjectList(dialog), LB_GETCURSEL, 0, 0) != 0) return false;
  ShowInfoById(dialog, IDS_DEFAULT_PROJECT_FIXED);
  return true;
}

void OnChange(HWND dialog) {
  if (DefaultSelected(dialog)) return;
  std::string name = TextOf(dialog, IDC_PROJECT_NAME);
  // Starting from a copy of the shown record keeps its id and other fields; only the name is
  // replaced.
  LinkProjectRecord project = g_projectDialog.selected;
  CopyFixedText(project.name, name.c_str());
  // The notes are tested first because the update also takes the record with its new name, so one
  // call covers a change of both. The size passed counts the NUL: notes of 3 characters give 4.
  if (g_projectDialog.notesChanged) {
    std::string notes = TextOf(dialog, IDC_PROJECT_NOTES);
    g_projectDialog.projects->UpdateLinkProject(project, notes.c_str(),
                                                static_cast<std::int32_t>(notes.size()) + 1);
  } else if (g_projectDialog.nameChanged) {
    g_projectDialog.projects->RenameLinkProject(project, name.c_str());
  }
  // Refill clears the change flags and loads another record, so it has to come after the store
  // call that depends on both.
  Refill(dialog, 0);
  CloseLinkingWindow();
  g_projectDialog.result = IDOK;
}

void OnAdd(HWND dialog) {
  CloseLinkingWindow();
  LinkProjectRecord project{};
  std::string name = TextOf(dialog, IDC_PROJECT_NAME);
  std::string notes = TextOf(dialog, IDC_PROJECT_NOTES);
  CopyFixedText(project.name, name.c_str());
  // Only kLinkProjectsFull is reported to the user. The refill below runs in either case and puts
  // the first project in place of the typed name and notes.
  if (g_projectDialog.projects->InsertLinkProject(&project, notes.c_str(),
                                                  static_cast<std::int32_t>(notes.size()) + 1,
                                                  -1) == kLinkProjectsFull) {
    ShowInfoById(dialog, IDS_PROJECTS_FULL);
  }
  Refill(dialog, 0);
  g_projectDialog.result = IDOK;
}

void OnDelete(HWND dialog) {
  // The default project is tested first, so for row 0 the user gets the notice and is not asked to
  // confirm.
  if (DefaultSelected(dialog) || !AskYesNoById(dialog, IDS_DELETE_PROJECT_ASK)) return;
  CloseLinkingWindow();
  HCURSOR old = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  DeleteProjectLinks(g_projectDialog.projects.get(), g_projectDialog.selected.id);
  SetCursor(old);
  // This has to follow CloseLinkingWindow, since closing that window saves its own combo index.
  // Row numbers shift when a project goes, so the last index returns to row 0.
  SetLastLinkProjectIndex(0);
  Refill(dialog, 0);
  g_projectDialog.result = IDOK;
}

void OnNewProject(HWND dialog) {
  g_projectDialog.showing = true;
  SetDlgItemTextA(dialog, IDC_PROJECT_NAME, "");
  SetDlgItemTextA(dialog, IDC_PROJECT_NOTES, "");
  g_projectDialog.showing = false;
  // ClearFlags also resets newProject, so the flag is set after it.
  ClearFlags();
  g_projectDialog.newProject = true;
  for (int id : {IDC_PROJECT_ADD, IDC_PROJECT_DELETE, IDC_PROJECT_CHANGE})
    Enable(dialog, id, false);
  SendMessageA(ProjectList(dialog), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  SetFocus(GetDlgItem(dialog, IDC_PROJECT_NAME));
}

// Text in the name field decides whether a button is enabled. While a new project is typed, the
// first letter enables Add and deleting it disables Add again. For an existing project an edit of
// the notes alone enables Change, provided the name is not empty.
void OnEdited(HWND dialog, int id) {
  if (g_projectDialog.showing) return;
  const bool named = GetWindowTextLengthA(GetDlgItem(dialog, IDC_PROJECT_NAME)) > 0;
  if (g_projectDialog.newProject) {
    Enable(dialog, IDC_PROJECT_ADD, named);
    return;
  }
  (id == IDC_PROJECT_NAME ? g_projectDialog.nameChanged : g_projectDialog.notesChanged) = true;
  Enable(dialog, IDC_PROJECT_CHANGE, named);
}

INT_PTR CALLBACK LinkProjectProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      g_projectDialog.projects = std::make_unique<LinkProjectStore>();
      g_projectDialog.projects->OpenLinkProjectStore();
      SendDlgItemMessageA(dialog, IDC_PROJECT_NAME, EM_LIMITTEXT, kNameLimit, 0);
      SendDlgItemMessageA(dialog, IDC_PROJECT_NOTES, EM_LIMITTEXT, kNotesLimit, 0);
      Refill(dialog, g_projectDialog.startIndex < 0 ? 0 : g_projectDialog.startIndex);
      return TRUE;
    case WM_MEASUREITEM:
      MeasureLinkProjectItem(ProjectList(dialog), reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      // Drawing needs the store, which exists only from WM_INITDIALOG until IDCANCEL. The
      // measuring case above can arrive before WM_INITDIALOG and therefore does without it.
      if (g_projectDialog.projects) {
        DrawLinkProjectItem(*g_projectDialog.projects, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      }
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_PROJECT_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            // Choosing another row drops edits that were not stored with Change.
            ClearFlags();
            ShowProject(dialog);
            Enable(dialog, IDC_PROJECT_ADD, false);
            Enable(dialog, IDC_PROJECT_CHANGE, false);
            Enable(dialog, IDC_PROJECT_DELETE, true);
          }
          return TRUE;
        case IDC_PROJECT_NAME:
        case IDC_PROJECT_NOTES:
          if (HIWORD(wParam) == EN_CHANGE) OnEdited(dialog, LOWORD(wParam));
          return TRUE;
        case IDC_PROJECT_NEW:
          OnNewProject(dialog);
          return TRUE;
        case IDC_PROJECT_CHANGE:
          OnChange(dialog);
          return TRUE;
        case IDC_PROJECT_ADD:
          OnAdd(dialog);
          return TRUE;
        case IDC_PROJECT_DELETE:
          OnDelete(dialog);
          return TRUE;
        // Esc and the close box also arrive here as IDCANCEL. There is nothing left to write,
        // because each button has stored its work at once.
        case IDCANCEL:
          g_projectDialog.projects.reset();
          EndDialog(dialog, g_projectDialog.result);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

// Runs modally and returns when the dialog has closed: IDOK after an add, a change or a delete,
// otherwise 0. When Windows cannot create the dialog, the value is that of DialogBoxParamA, such
// as -1. A negative index selects row 0.
int ShowLinkProjectDialog(HWND parent, int index) {
  g_projectDialog = ProjectDialogState{};
  g_projectDialog.startIndex = index;
  return static_cast<int>(
      DialogBoxParamA(Shell().instance, kLinkProjectDialog, parent, LinkProjectProc, 0));
}
