// The key list works on the planner options held in memory (its colour reset changes them at
// once); the key editor on two working colours that only its OK stores. Both write the options
// to "planner2.op" and repaint the planner when they close, whatever the result.
#include "calendar/dialogs/ui/planner_key_dialogs.h"

#include <commdlg.h>

#include "calendar/dialogs/ui/planner_key_ids.h"
#include "calendar/planner_options.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/fixed_text.h"
#include "store/engine/section_codes.h"

namespace {

// The entries carry no text. The list is owner-drawn, and DrawPlannerKeyItem finds name and
// colours from the entry's index alone, so only the number of entries matters. Resetting the list
// also drops its selection, which is why the caller passes the entry to select again.
void FillKeyList(HWND dialog, int selected) {
  HWND list = GetDlgItem(dialog, IDC_PLANKEY_LIST);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (int key = 0; key < kPlannerKeyCount; ++key) SendMessageA(list, LB_ADDSTRING, 0, 0);
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// Counts from 0 and gives -1 (LB_ERR) when nothing is selected, so callers test for a negative
// value first.
int SelectedKey(HWND dialog) {
  return static_cast<int>(SendDlgItemMessageA(dialog, IDC_PLANKEY_LIST, LB_GETCURSEL, 0, 0));
}

void EditSelectedKey(HWND dialog) {
  const int entry = SelectedKey(dialog);
  if (entry < 0) return;
  // The list counts from 0 and the editor from 1: entry 0 opens key 1. After OK the list is filled
  // again to show the new name and colours, with the same entry selected.
  if (EditPlannerKey(dialog, entry + 1) == 1) FillKeyList(dialog, entry);
}

// The colours change in memory as soon as the question is answered with yes, so cancelling the key
// list afterwards does not restore them. Entries and selection stay the same, so a repaint is
// enough.
void ResetAllColours(HWND dialog) {
  if (!AskYesNoById(dialog, IDS_RESET_KEY_COLORS)) return;
  PlannerOptions options;
  GetPlannerOptions(&options);
  ResetPlannerKeyColors(&options, -1);
  SetPlannerOptions(options, 0);
  InvalidateRect(GetDlgItem(dialog, IDC_PLANKEY_LIST), nullptr, TRUE);
}

INT_PTR CALLBACK KeyListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // Keeps the caller's pointer so that IDOK can write the chosen entry through it. The int
      // must live until the dialog closes, which the modal call in ChoosePlannerKey ensures. A
      // starting key outside the list selects the first entry.
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      const int key = *reinterpret_cast<int*>(lParam);
      FillKeyList(dialog, key >= 0 && key < kPlannerKeyCount ? key : 0);
      return TRUE;
    }
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = kPlannerKeyItemHeight;
      return TRUE;
    case WM_DRAWITEM:
      DrawPlannerKeyItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_PLANKEY_LIST:
          // A double click runs the IDOK branch below, so it chooses the entry exactly as the
          // button does.
          if (HIWORD(wParam) == LBN_DBLCLK) SendMessageA(dialog, WM_COMMAND, IDOK, 0);
          return TRUE;
        case IDC_PLANKEY_EDIT:
          EditSelectedKey(dialog);
          return TRUE;
        case IDC_PLANKEY_RESET:
          ResetAllColours(dialog);
          return TRUE;
        case IDOK: {
          const int entry = SelectedKey(dialog);
          // Without a selection the caller's key keeps its value, although the dialog still ends
          // with 1.
          if (entry >= 0) *reinterpret_cast<int*>(GetWindowLongPtrA(dialog, DWLP_USER)) = entry;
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

// ---- The key editor

struct KeyEdit {
  int key;  // 1..18
  COLORREF background;
  COLORREF line;
};

// Null until InitKeyEditor has stored the pointer. Controls can send messages before that, so
// KeyEditorProc tests the result before using it.
KeyEdit* EditOf(HWND dialog) {
  return reinterpret_cast<KeyEdit*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// The system colour dialog, fully opened on the working colour; true when a colour was chosen.
bool PickColour(HWND dialog, COLORREF* colour) {
  // ChooseColorA requires room for sixteen custom colours. The array is local, so colours the user
  // mixes there are forgotten when the function returns.
  COLORREF custom[16];
  for (COLORREF& c : custom) c = RGB(255, 255, 255);
  CHOOSECOLORA choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = dialog;
  choose.rgbResult = *colour;
  choose.lpCustColors = custom;
  choose.Flags = CC_FULLOPEN | CC_ANYCOLOR | CC_RGBINIT;
  // Cancel and failure both end here with *colour untouched, so a caller may ignore the result.
  if (!ChooseColorA(&choose)) return false;
  *colour = choose.rgbResult;
  return true;
}

void RepaintPreview(HWND dialog) {
  // No background erase is needed, since DrawPreview fills the whole rectangle; this avoids
  // flicker.
  InvalidateRect(GetDlgItem(dialog, IDC_EDITKEY_PREVIEW), nullptr, FALSE);
}

// The bar as the planner draws it: the background, its % complete line across the left half.
void DrawPreview(const KeyEdit& edit, const DRAWITEMSTRUCT& item) {
  const RECT& r = item.rcItem;
  HBRUSH background = CreateSolidBrush(edit.background);
  FillRect(item.hDC, &r, background);
  DeleteObject(background);
  // Centres a line five pixels high. In a box from 0 to 20 high and 0 to 100 wide, top is (20 - 5)
  // / 2 = 7, and the line covers 7 to 12 down and 0 to 50 across.
  const int top = (r.top + r.bottom - 5) / 2;
  const RECT band = {r.left, top, (r.left + r.right) / 2, top + 5};
  HBRUSH line = CreateSolidBrush(edit.line);
  FillRect(item.hDC, &band, line);
  DeleteObject(line);
  DrawSunkenFrame(item.hDC, RECT{r.left, r.top, r.right - 1, r.bottom - 1});
}

// The pointer is stored first because setting the name sends EN_CHANGE back to KeyEditorProc,
// which ignores commands without it. With it in place, that notification sets the state of OK to
// match the name. The text limit leaves room for the terminating zero in a kPlannerKeyNameSize
// buffer.
void InitKeyEditor(HWND dialog, KeyEdit* edit) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(edit));
  char name[kPlannerKeyNameSize];
  GetPlannerKeyName(edit->key, name);
  SendDlgItemMessageA(dialog, IDC_EDITKEY_NAME, EM_LIMITTEXT, kPlannerKeyNameSize - 1, 0);
  SetDlgItemTextA(dialog, IDC_EDITKEY_NAME, name);
  edit->background = GetPlannerKeyColor(edit->key);
  edit->line = GetPlannerKeyLineColor(edit->key);
  SetFocus(GetDlgItem(dialog, IDC_EDITKEY_NAME));
}

// Takes the two colours from a freshly made set of defaults, where key 18 is at index 17. Only the
// working colours change: the name stays, and Cancel still drops the reset.
void ResetKeyColour(HWND dialog, KeyEdit* edit) {
  if (!AskYesNoById(dialog, IDS_RESET_KEY_COLOR)) return;
  PlannerOptions defaults = MakeDefaultPlannerOptions();
  edit->background = defaults.keyColors[edit->key - 1];
  edit->line = defaults.keyLineColors[edit->key - 1];
  RepaintPreview(dialog);
}

// Fetches the current options just before changing them, so that only this key's name and two
// colours differ from what is in memory. The file is written later by SaveAndRepaint.
void StoreKey(HWND dialog, const KeyEdit& edit) {
  char name[kPlannerKeyNameSize] = {};
  GetDlgItemTextA(dialog, IDC_EDITKEY_NAME, name, sizeof name);
  PlannerOptions options;
  GetPlannerOptions(&options);
  CopyFixedText(options.keyNames[edit.key - 1], name);
  options.keyColors[edit.key - 1] = edit.background;
  options.keyLineColors[edit.key - 1] = edit.line;
  SetPlannerOptions(options, 0);
}

INT_PTR CALLBACK KeyEditorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitKeyEditor(dialog, reinterpret_cast<KeyEdit*>(lParam));
      return FALSE;  // the focus is set
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID != IDC_EDITKEY_PREVIEW || !EditOf(dialog)) return FALSE;
      DrawPreview(*EditOf(dialog), *item);
      return TRUE;
    }
    case WM_COMMAND: {
      KeyEdit* edit = EditOf(dialog);
      if (!edit) return FALSE;
      switch (LOWORD(wParam)) {
        case IDC_EDITKEY_NAME:
          // A key may not be stored without a name, so OK is available only while the box holds
          // text.
          if (HIWORD(wParam) == EN_CHANGE)
            EnableWindow(GetDlgItem(dialog, IDOK),
                         GetWindowTextLengthA(GetDlgItem(dialog, IDC_EDITKEY_NAME)) > 0);
          return TRUE;
        case IDC_EDITKEY_BACKGROUND:
        case IDC_EDITKEY_LINE:
          PickColour(dialog,
                     LOWORD(wParam) == IDC_EDITKEY_BACKGROUND ? &edit->background : &edit->line);
          RepaintPreview(dialog);
          return TRUE;
        case IDC_EDITKEY_RESET:
          ResetKeyColour(dialog, edit);
          return TRUE;
        case IDOK:
          StoreKey(dialog, *edit);
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

// Runs after the dialog has ended, so an OK has already put its changes into the options. Saving
// comes before the planner is told.
void SaveAndRepaint() {
  SavePlannerOptions();
  TellOptionsChanged(kSectionPlanner);
}

}  // namespace

void DrawPlannerKeyItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) return;
  const RECT& r = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  // An entry that gains the selection skips this block and only gets the frame on top. One that
  // loses it must be drawn whole, because that is how the old frame is removed.
  if (item.itemAction == ODA_DRAWENTIRE || !selected) {
    // A whole entry, or one losing the selection: cleared in the window colour and drawn again.
    FillRect(item.hDC, &r, GetSysColorBrush(COLOR_WINDOW));
    const int key = static_cast<int>(item.itemID) + 1;
    // The swatch is as wide as the entry is high: with 15 pixels it covers 0 to 15, and the name
    // starts at 17.
    const RECT swatch = {r.left, r.top, r.left + (r.bottom - r.top), r.bottom};
    HBRUSH colour = CreateSolidBrush(GetPlannerKeyColor(key));
    FillRect(item.hDC, &swatch, colour);
    DeleteObject(colour);
    char name[kPlannerKeyNameSize];
    GetPlannerKeyName(key, name);
    RECT text = {swatch.right + 2, r.top, r.right, r.bottom};
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_WINDOWTEXT));
    HGDIOBJ oldFont = SelectObject(item.hDC, Shell().fonts.small9);
    DrawTextA(item.hDC, name, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (oldFont) SelectObject(item.hDC, oldFont);
  }
  if (selected)
    DrawPatternFrame(item.hDC, RECT{r.left, r.top, r.right - 1, r.bottom - 1}, kDefaultColor);
}

int ChoosePlannerKey(HWND owner, int* key) {
  const INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_OPCIJE_PLANER_KEY", owner,
                                         KeyListProc, reinterpret_cast<LPARAM>(key));
  SaveAndRepaint();
  return result == 1 ? 1 : 0;
}

// The range is checked before anything else because the key minus one indexes the option arrays. A
// key outside it returns 0 without a dialog and without saving. The KeyEdit lives on this stack
// frame, which is enough since the dialog is modal.
int EditPlannerKey(HWND owner, int key) {
  if (key < 1 || key > kPlannerKeyCount) return 0;
  KeyEdit edit{key, 0, 0};
  const INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), "DLG_OPCIJE_PLANER_EDIT_KEY",
                                         owner, KeyEditorProc, reinterpret_cast<LPARAM>(&edit));
  SaveAndRepaint();
  return result == 1 ? 1 : 0;
}
