/*
 * Runs the modal dialog that fills in a link item and notes the link project picked with it.
 * ShowLinkItemDialog keeps a LinkDialogState on its stack and passes its address to
 * LinkDialogProc, which stores it in DWLP_USER for the later messages. OnInitDialog shapes the
 * controls for the item's kind and opens the project store behind the combo box. OnOk writes the
 * texts into the caller's item and the project into g_chosen, which GetChosenLinkProject reads
 * once the dialog is gone.
 */
#include "links/ui/link_item_dialog.h"

#include <cstring>
#include <memory>

#include "links/ui/link_dialog_ids.h"
#include "links/ui/link_project_combo.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/file_dialog.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"

namespace {

constexpr int kStretchBelowPath = 10;

struct LinkDialogState {
  LinkItemRecord* item;
  int mode;
  std::unique_ptr<LinkProjectStore> projects;
};

// Outlives the dialog: Cancel leaves the previous choice standing, and OK in edit mode replaces it
// too. Until the first OK it is id 0, index 0.
ChosenLinkProject g_chosen;

RECT ChildRect(HWND dialog, int id) {
  RECT rect;
  GetWindowRect(GetDlgItem(dialog, id), &rect);
  // GetWindowRect answers in screen coordinates; the rectangle is mapped as two points into the
  // dialog's client area, which MoveWindow expects for a child.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void EnableOkForDescription(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, IDOK),
               GetWindowTextLengthA(GetDlgItem(dialog, IDC_LINK_DESCRIPTION)) > 0);
}

BOOL OnInitDialog(HWND dialog, LinkDialogState* state) {
  LinkItemRecord* item = state->item;
  // A kind out of range is shown as a file link, which keeps the caption id, counted up from
  // IDS_LINK_CAPTION, within the known kinds.
  int kind = item->kind >= 0 && item->kind < kLinkItemKindCount ? item->kind : kLinkItemFile;
  SetWindowTextA(dialog, LoadTextString(IDS_LINK_CAPTION + kind).c_str());
  if (kind == kLinkItemUrl) {
    SetDlgItemTextA(dialog, IDC_LINK_PATH_LABEL, LoadTextString(IDS_LINK_PATH_URL).c_str());
    if (state->mode == kLinkDialogNew) {
      SetDlgItemTextA(dialog, IDC_LINK_PATH, LoadTextString(IDS_LINK_URL_START).c_str());
    }
  }
  if (kind == kLinkItemComment) {
    RECT path = ChildRect(dialog, IDC_LINK_PATH);
    RECT description = ChildRect(dialog, IDC_LINK_DESCRIPTION);
    for (int id : {IDC_LINK_PATH, IDC_LINK_BROWSE, IDC_LINK_PATH_LABEL}) {
      ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
    }
    // The description grows over the space of the hidden path controls: with its top at 20 and the
    // path's bottom at 90 it becomes 90 + 10 - 20 = 80 high.
    MoveWindow(GetDlgItem(dialog, IDC_LINK_DESCRIPTION), description.left, description.top,
               description.right - description.left,
               path.bottom + kStretchBelowPath - description.top, TRUE);
  }
  // One less than each field leaves room for the terminating zero. The limit holds for typing, not
  // for SetDlgItemTextA; GetDlgItemTextA in OnOk cuts a longer text to its buffer.
  SendDlgItemMessageA(dialog, IDC_LINK_DESCRIPTION, EM_LIMITTEXT, kLinkDescriptionSize - 1, 0);
  SendDlgItemMessageA(dialog, IDC_LINK_PATH, EM_LIMITTEXT, kLinkPathSize - 1, 0);
  EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
  if (state->mode == kLinkDialogEdit) {
    SetDlgItemTextA(dialog, IDC_LINK_DESCRIPTION,
                    std::string(FixedTextView(item->description)).c_str());
    SetDlgItemTextA(dialog, IDC_LINK_PATH, std::string(FixedTextView(item->path)).c_str());
    EnableOkForDescription(dialog);
  }
  state->projects = std::make_unique<LinkProjectStore>();
  state->projects->OpenLinkProjectStore();
  HWND combo = GetDlgItem(dialog, IDC_LINK_PROJECT);
  FillLinkProjectCombo(state->projects.get(), combo);
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  SetFocus(GetDlgItem(dialog, IDC_LINK_DESCRIPTION));
  return FALSE;  // the focus is set
}

void OnOk(HWND dialog, LinkDialogState* state) {
  char description[kLinkDescriptionSize] = {};
  char path[kLinkPathSize] = {};
  GetDlgItemTextA(dialog, IDC_LINK_DESCRIPTION, description, sizeof description);
  GetDlgItemTextA(dialog, IDC_LINK_PATH, path, sizeof path);
  CopyFixedText(state->item->description, description);
  // A comment's path is stored empty, and the empty path is what makes OpenLinkItem show this
  // dialog instead of calling the shell.
  CopyFixedText(state->item->path, state->item->kind == kLinkItemComment ? "" : path);
  int index = 0;
  std::int32_t project = ReadChosenLinkProject(GetDlgItem(dialog, IDC_LINK_PROJECT), &index);
  g_chosen = ChosenLinkProject{project, index < 0 ? 0 : index};
  state->projects.reset();
  EndDialog(dialog, 1);
}

INT_PTR CALLBACK LinkDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<LinkDialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      return OnInitDialog(dialog, reinterpret_cast<LinkDialogState*>(lParam));
    // An owner-drawn combo box asks for its measures before WM_INITDIALOG, when DWLP_USER is still
    // null, so this case must not use state.
    case WM_MEASUREITEM:
      if (wParam == IDC_LINK_PROJECT) {
        MeasureLinkProjectItem(GetDlgItem(dialog, IDC_LINK_PROJECT),
                               reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
      }
      return FALSE;
    case WM_DRAWITEM:
      if (wParam == IDC_LINK_PROJECT && state && state->projects) {
        DrawLinkProjectItem(*state->projects, reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_LINK_DESCRIPTION:
          if (HIWORD(wParam) == EN_CHANGE) EnableOkForDescription(dialog);
          return TRUE;
        case IDC_LINK_BROWSE: {
          char path[kFilePathCapacity] = "*.*";
          if (ChooseAnyFile(dialog, path)) SetDlgItemTextA(dialog, IDC_LINK_PATH, path);
          return TRUE;
        }
        case IDOK:
          if (state) OnOk(dialog, state);
          return TRUE;
        case IDCANCEL:
          if (state) state->projects.reset();
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

int ShowLinkItemDialog(HWND parent, LinkItemRecord* item, int mode) {
  LinkDialogState state{item, mode, nullptr};
  INT_PTR result = DialogBoxParamA(Shell().instance ? Shell().instance : GetModuleHandleA(nullptr),
                                   MAKEINTRESOURCEA(IDD_LINK_ITEM), parent, LinkDialogProc,
                                   reinterpret_cast<LPARAM>(&state));
  // DialogBoxParamA gives -1 when the dialog cannot be created; that counts as Cancel here.
  return result == 1 ? 1 : 0;
}

ChosenLinkProject GetChosenLinkProject() {
  return g_chosen;
}
