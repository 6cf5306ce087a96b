/*
 * Runs the modal boxes around the suggestion lists. A picker fills its list box from the current
 * section and hands the chosen text back in one of two ways: copied into the caller's buffer after
 * OK, or sent to a registered callback at each selection. The add and delete steps work on that
 * same list box and also update the section's stored suggestions. All of them share the state in
 * Suggestions(): its section must be set before a list is filled, and its changed flag tells an
 * open picker that its list is out of date.
 */
#include "calendar/dialogs/ui/suggestion_dialogs.h"

#include <cstring>
#include <map>
#include <string>

#include "calendar/dialogs/suggestion_slots.h"
#include "calendar/dialogs/ui/item_dialog_ids.h"
#include "calendar/dialogs/ui/module_options_dialog.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"

namespace {

int g_itemDialogPickerSection = kSectionNone;

// Keyed by section number. Being a function-local static, the map is built on first use, so a
// target can be installed from anywhere without depending on static initialization order.
std::map<int, LiveSuggestionTarget>& LiveTargets() {
  static std::map<int, LiveSuggestionTarget> targets;
  return targets;
}

// Without a list font the control keeps the font it was created with.
void UseListFont(HWND dialog, int control) {
  if (HFONT font = Shell().fonts.list()) {
    SendDlgItemMessageA(dialog, control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
}

// The selected entry's text of list box 1000; empty when none is selected.
std::string SelectedSuggestion(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_SUGGESTION_LIST);
  LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return std::string();
  LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  // LB_GETTEXTLEN leaves out the NUL, so 199 is the longest text that fits. A longer one counts as
  // no selection instead of overrunning the array.
  if (length == LB_ERR || length >= kSuggestionBufferSize) return std::string();
  char text[kSuggestionBufferSize] = {};
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  return text;
}

// "New": the text goes into the buffer given at creation.
INT_PTR CALLBACK NewSuggestionProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // The buffer pointer from DialogBoxParamA is kept in the dialog's own slot, because lParam
      // carries it only in this message.
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      UseListFont(dialog, IDC_NEW_SUGGESTION_TEXT);
      // Typing stops at 199 characters, which leaves room for the NUL when IDOK reads the text.
      SendDlgItemMessageA(dialog, IDC_NEW_SUGGESTION_TEXT, EM_LIMITTEXT, kSuggestionBufferSize - 1,
                          0);
      EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_NEW_SUGGESTION_TEXT:
          if (HIWORD(wParam) == EN_CHANGE) {
            bool empty = GetWindowTextLengthA(GetDlgItem(dialog, IDC_NEW_SUGGESTION_TEXT)) == 0;
            EnableWindow(GetDlgItem(dialog, IDOK), !empty);
          }
          return TRUE;
        case IDOK: {
          auto* text = reinterpret_cast<char*>(GetWindowLongPtrA(dialog, DWLP_USER));
          std::memset(text, 0, kSuggestionBufferSize);
          GetDlgItemTextA(dialog, IDC_NEW_SUGGESTION_TEXT, text, kSuggestionBufferSize);
          if (text[0] == '\0') return TRUE;  // OK is enabled only with a text
          EndDialog(dialog, 1);
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// A selection makes OK available in both modes. In live mode the text also goes straight to the
// section's target; a section with no target, or an empty one, is skipped, since calling an empty
// std::function would throw.
void ChooseSelected(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
  if (!Suggestions().liveMode) return;
  auto it = LiveTargets().find(Suggestions().section);
  if (it != LiveTargets().end() && it->second) it->second(SelectedSuggestion(dialog).c_str());
}

// DWLP_USER holds ChooseSuggestion's local buffer, which stays valid because the modal call does
// not return before the dialog ends. The buffer is written only on OK.
INT_PTR CALLBACK PickerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      UseListFont(dialog, IDC_SUGGESTION_LIST);
      FillSuggestionList(dialog);
      EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_SUGGESTION_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE) ChooseSelected(dialog);
          // A double click counts as selecting and confirming: the OK case below runs inside this
          // SendMessageA call, with the same checks as the button.
          if (HIWORD(wParam) == LBN_DBLCLK) {
            ChooseSelected(dialog);
            SendMessageA(dialog, WM_COMMAND, IDOK, 0);
          }
          return TRUE;
        case IDOK: {
          std::string text = SelectedSuggestion(dialog);
          // Without a readable selection the dialog stays open.
          if (text.empty()) return TRUE;
          auto* picked = reinterpret_cast<char*>(GetWindowLongPtrA(dialog, DWLP_USER));
          std::memset(picked, 0, kSuggestionBufferSize);
          // The text has at most 199 bytes, so the zeros set just before always leave a
          // terminating NUL.
          std::memcpy(picked, text.data(), text.size());
          EndDialog(dialog, 1);
          return TRUE;
        }
        case IDC_SUGGESTION_OPTIONS: {
          int section = Suggestions().section;
          // Cleared first, so that after the options dialog a set flag means an add or delete made
          // while it was open.
          Suggestions().changed = false;
          ShowModuleOptions(dialog, section);
          Suggestions().section = section;  // the options dialog shows its own section
          if (Suggestions().changed) {
            FillSuggestionList(dialog);
            // Refilling drops the selection, so OK has to wait for a new one.
            EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
          }
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

// LB_RESETCONTENT comes first because a refill would otherwise append every text a second time. It
// also clears the selection, so callers disable the button that depends on one.
void FillSuggestionList(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_SUGGESTION_LIST);
  if (!IsWindow(dialog) || !list) return;
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& text : ReadSuggestions(Suggestions().section)) {
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

// The text buffer must hold kSuggestionBufferSize bytes, because the dialog clears that many
// before reading the text. A dialog that cannot be created returns -1, which is answered as 0,
// like Cancel.
int ShowNewSuggestionDialog(HWND parent, char* text) {
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_NOVITEKST", parent,
                                   NewSuggestionProc, reinterpret_cast<LPARAM>(text));
  return result == 1 ? 1 : 0;
}

// The list is refilled only after AddSuggestion has answered 1; any other answer leaves the list,
// the button and the changed flag as they were.
int AddSuggestionFromDialog(HWND dialog, int deleteButton) {
  char text[kSuggestionBufferSize] = {};
  if (ShowNewSuggestionDialog(dialog, text) != 1) return 0;
  if (AddSuggestion(Suggestions().section, text) != 1) return 0;
  FillSuggestionList(dialog);
  EnableWindow(GetDlgItem(dialog, deleteButton), FALSE);
  Suggestions().changed = true;
  return 1;
}

int DeleteSelectedSuggestion(HWND dialog, int deleteButton) {
  HWND list = GetDlgItem(dialog, IDC_SUGGESTION_LIST);
  LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR || !AskYesNoById(dialog, IDS_DELETE_THIS)) return 0;
  // The text must be read before the entry is deleted, since afterwards the index no longer refers
  // to it and DeleteSuggestion finds its slot by text.
  std::string text = SelectedSuggestion(dialog);
  SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  DeleteSuggestion(Suggestions().section, text.c_str());
  EnableWindow(GetDlgItem(dialog, deleteButton), FALSE);
  Suggestions().changed = true;
  return 1;
}

// The shared state is set before the dialog opens, because PickerProc fills its list from
// Suggestions().section while handling WM_INITDIALOG. The caller's buffer is touched only after
// OK, so a cancel leaves its old content in place.
int ChooseSuggestion(HWND parent, int section, char* buffer) {
  if (!SuggestionFileOf(section)) return -1;
  Suggestions().liveMode = buffer == nullptr;
  Suggestions().section = section;
  // Saved and put back instead of reset to kSectionNone, so a picker opened while another one runs
  // does not erase the outer one's section.
  const int outerPickerSection = g_itemDialogPickerSection;
  if (buffer) g_itemDialogPickerSection = section;
  char picked[kSuggestionBufferSize] = {};
  const char* name = section == kSectionPlanner ? "DLG_PREDLOG_PLANNER" : "DLG_PREDLOG_PODSETNIK";
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), name, parent, PickerProc,
                                   reinterpret_cast<LPARAM>(picked));
  g_itemDialogPickerSection = outerPickerSection;
  Suggestions().liveMode = false;
  if (result != 1) return 0;
  if (buffer) std::memcpy(buffer, picked, kSuggestionBufferSize);
  return 1;
}

int ItemDialogPickerSection() {
  return g_itemDialogPickerSection;
}

LiveSuggestionTarget SetLiveSuggestionTarget(int section, LiveSuggestionTarget target) {
  // The index operator creates an empty target for a section that had none, so the caller then
  // gets an empty function back. Passing that back later switches live updates off again, as
  // ChooseSelected skips empty targets.
  LiveSuggestionTarget previous = LiveTargets()[section];
  LiveTargets()[section] = std::move(target);
  return previous;
}
