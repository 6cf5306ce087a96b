/*
 * Runs the modal dialog in which the user gives each old field of one address group a target
 * field, marks it as ignored, or ignores the whole group. ShowMappingDialog keeps the state on its
 * stack and hands it over through WM_INITDIALOG; later messages fetch it from DWLP_USER. The
 * choices live in the AddressMapping, and Refresh rebuilds the old fields and the rows from it
 * after a change. Row numbers in the two combo boxes serve as field numbers, so both lists must
 * keep the order in which they are filled.
 */
#include "tools/maintenance/ui/mapping_dialog.h"

#include <cstdio>
#include <string>

#include "shell/common/text_utils.h"
#include "tools/maintenance/ui/tool_ids.h"
#include "tools/maintenance/ui/util_dialog.h"

namespace {

constexpr int kBannerHeight = 30;
constexpr int kMaxFieldName = 19;

// Valid just while the modal dialog runs. The mapping belongs to the caller; the banner font is
// created in OnInit and deleted in OnDone.
struct MappingState {
  AddressMapping* mapping;
  int group;
  HFONT banner = nullptr;
};

// Null until OnInit has stored the pointer, and Windows sends a dialog some messages before
// WM_INITDIALOG, so callers test the result.
MappingState* MappingStateOf(HWND dialog) {
  return reinterpret_cast<MappingState*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

std::string DisplayName(const std::string& stored) {
  char shown[64] = {};
  ExpandTypeMarkerNoGeneral(stored.c_str(), shown, sizeof shown);
  return shown;
}

int Selected(HWND dialog, int control) {
  return static_cast<int>(SendDlgItemMessageA(dialog, control, CB_GETCURSEL, 0, 0));
}

void AddItem(HWND dialog, int control, UINT message, const std::string& text) {
  SendDlgItemMessageA(dialog, control, message, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void FillTargets(HWND dialog, const MappingState& s) {
  SendDlgItemMessageA(dialog, IDC_MAP_TARGET_FIELDS, CB_RESETCONTENT, 0, 0);
  for (const std::string& name : s.mapping->TargetFields(s.group))
    AddItem(dialog, IDC_MAP_TARGET_FIELDS, CB_ADDSTRING, DisplayName(name));
  // The ignore entry comes after the real targets, so its row equals their count: with 10 targets
  // it is row 10. OnRowSelected and OnNewField rely on this place.
  AddItem(dialog, IDC_MAP_TARGET_FIELDS, CB_ADDSTRING, LoadToolString(IDS_MAP_IGNORE_FIELD));
}

// The old fields, those with a choice marked; the rows of the chosen ones; Done when all chose.
void Refresh(HWND dialog, const MappingState& s, int old) {
  std::vector<std::string> fields = s.mapping->OldFields(s.group);
  SendDlgItemMessageA(dialog, IDC_MAP_OLD_FIELDS, CB_RESETCONTENT, 0, 0);
  SendDlgItemMessageA(dialog, IDC_MAP_ROWS, LB_RESETCONTENT, 0, 0);
  std::string mapped = LoadToolString(IDS_MAP_MAPPED);
  for (int k = 0; k < static_cast<int>(fields.size()); ++k) {
    bool chosen = s.mapping->Choice(s.group, k) != kNotMapped;
    char text[128];
    // The loaded text is itself the format and takes the field name; a long result is cut to 127
    // characters.
    std::snprintf(text, sizeof text, mapped.c_str(), fields[k].c_str());
    AddItem(dialog, IDC_MAP_OLD_FIELDS, CB_ADDSTRING, chosen ? text : fields[k]);
    if (!chosen) continue;
    // A row holds just the old field's number as text, which DrawRow turns into two names. With
    // fields 0 and 2 chosen, row 1 holds "2", so the selection below needs the returned row, not
    // k.
    auto row = SendDlgItemMessageA(dialog, IDC_MAP_ROWS, LB_ADDSTRING, 0,
                                   reinterpret_cast<LPARAM>(std::to_string(k).c_str()));
    if (k == old) SendDlgItemMessageA(dialog, IDC_MAP_ROWS, LB_SETCURSEL, row, 0);
  }
  // Emptying the list dropped its selection, so it is set again here.
  SendDlgItemMessageA(dialog, IDC_MAP_OLD_FIELDS, CB_SETCURSEL, old < 0 ? 0 : old, 0);
  bool ignoring = IsDlgButtonChecked(dialog, IDC_MAP_IGNORE_GROUP) == BST_CHECKED;
  EnableWindow(GetDlgItem(dialog, IDOK), ignoring || s.mapping->AllMapped(s.group));
}

void OnInit(HWND dialog, MappingState* s) {
  // Stored before the controls are filled, since drawing the rows needs the state.
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(s));
  s->banner = CreateFontA(kBannerHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                          "Times New Roman");
  SendDlgItemMessageA(dialog, IDC_MAP_BANNER, WM_SETFONT, reinterpret_cast<WPARAM>(s->banner), 0);
  char banner[128];
  std::snprintf(banner, sizeof banner, LoadToolString(IDS_MAP_GROUP).c_str(),
                s->mapping->OldGroupName(s->group).c_str());
  SetDlgItemTextA(dialog, IDC_MAP_BANNER, banner);
  FillTargets(dialog, *s);
  // Refresh leaves the target list alone, so its first selection is made here and later ones
  // survive a mapping.
  SendDlgItemMessageA(dialog, IDC_MAP_TARGET_FIELDS, CB_SETCURSEL, 0, 0);
  Refresh(dialog, *s, 0);
}

void OnMap(HWND dialog, MappingState* s) {
  int old = Selected(dialog, IDC_MAP_OLD_FIELDS), target = Selected(dialog, IDC_MAP_TARGET_FIELDS);
  // A combo box without a selection reports -1.
  if (old < 0 || target < 0) return;
  s->mapping->Map(s->group, old, target);
  Refresh(dialog, *s, old);
}

void OnRowSelected(HWND dialog, MappingState* s) {
  auto row = SendDlgItemMessageA(dialog, IDC_MAP_ROWS, LB_GETCURSEL, 0, 0);
  if (row < 0) return;
  char text[16] = {};
  SendDlgItemMessageA(dialog, IDC_MAP_ROWS, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
  int old = std::atoi(text);
  std::int32_t choice = s->mapping->Choice(s->group, old);
  // The ignored choice has no row number of its own, so it is translated to the last row, one past
  // the real targets.
  int ignore = static_cast<int>(s->mapping->TargetFields(s->group).size());
  SendDlgItemMessageA(dialog, IDC_MAP_OLD_FIELDS, CB_SETCURSEL, old, 0);
  SendDlgItemMessageA(dialog, IDC_MAP_TARGET_FIELDS, CB_SETCURSEL,
                      choice == kIgnoredField ? ignore : choice, 0);
}

void DrawRow(const DRAWITEMSTRUCT* item, const MappingState& s) {
  // An empty list box with the focus asks for item -1 to be drawn.
  if (item->itemID == static_cast<UINT>(-1)) return;
  char text[16] = {};
  SendMessageA(item->hwndItem, LB_GETTEXT, item->itemID, reinterpret_cast<LPARAM>(text));
  int old = std::atoi(text);
  std::vector<std::string> olds = s.mapping->OldFields(s.group);
  std::vector<std::string> targets = s.mapping->TargetFields(s.group);
  std::int32_t choice = s.mapping->Choice(s.group, old);
  std::string left = old < static_cast<int>(olds.size()) ? olds[old] : std::string();
  // A choice outside the range of the targets is shown with the ignore text.
  std::string right = choice >= 0 && choice < static_cast<int>(targets.size())
                          ? DisplayName(targets[choice])
                          : LoadToolString(IDS_MAP_IGNORE_FIELD);
  bool selected = item->itemState & ODS_SELECTED, disabled = item->itemState & ODS_DISABLED;
  FillRect(item->hDC, &item->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  SetBkMode(item->hDC, TRANSPARENT);
  // Disabled wins over selected, so the rows turn grey while the whole group is ignored.
  SetTextColor(item->hDC, GetSysColor(disabled   ? COLOR_GRAYTEXT
                                      : selected ? COLOR_HIGHLIGHTTEXT
                                                 : COLOR_WINDOWTEXT));
  RECT half = item->rcItem;
  // Each name gets half the row: in a row from 0 to 200 the old name is drawn from 2 to 100, the
  // target from 100 to 200. Longer names end in an ellipsis, and DT_NOPREFIX keeps an ampersand as
  // it is.
  half.right = (item->rcItem.left + item->rcItem.right) / 2;
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
  half.left += 2;
  DrawTextA(item->hDC, left.c_str(), -1, &half, format);
  half.left = half.right;
  half.right = item->rcItem.right;
  DrawTextA(item->hDC, right.c_str(), -1, &half, format);
}

// Works on a std::string owned by OnNewField, passed as lParam. It is written on OK alone; the
// dialog then returns 1, and 0 on Cancel.
INT_PTR CALLBACK NewFieldProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      SendDlgItemMessageA(dialog, IDC_NEW_FIELD_NAME, EM_LIMITTEXT, kMaxFieldName, 0);
      // The edit field starts empty, and EN_CHANGE enables OK as soon as it holds text, so an
      // empty name can't be confirmed.
      EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_NEW_FIELD_NAME:
          if (HIWORD(wParam) == EN_CHANGE)
            EnableWindow(GetDlgItem(dialog, IDOK),
                         GetWindowTextLengthA(GetDlgItem(dialog, IDC_NEW_FIELD_NAME)) > 0);
          return TRUE;
        case IDOK: {
          auto* name = reinterpret_cast<std::string*>(GetWindowLongPtrA(dialog, DWLP_USER));
          char text[kMaxFieldName + 1] = {};
          GetDlgItemTextA(dialog, IDC_NEW_FIELD_NAME, text, sizeof text);
          *name = text;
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

void OnNewField(HWND dialog, MappingState* s) {
  std::string name;
  if (DialogBoxParamA(GetModuleHandleA(nullptr), "NEWFIELD", dialog, NewFieldProc,
                      reinterpret_cast<LPARAM>(&name)) != 1)
    return;
  int added = s->mapping->AddTargetField(s->group, name);
  if (added != 1) {
    char text[128];
    // The field limit is passed for both messages; a format without a placeholder leaves it
    // unused.
    std::snprintf(
        text, sizeof text,
        LoadToolString(added == 0 ? IDS_MAP_FIELD_EXISTS : IDS_MAP_TOO_MANY_FIELDS).c_str(),
        kGroupFieldCount);
    MessageBoxA(dialog, text, LoadToolString(IDS_UTIL_CAPTION).c_str(), MB_OK);
    return;
  }
  // The new field is the last target, so it goes in where the ignore entry stood. From 10 to 11
  // targets, it takes row 10 and the ignore entry moves to 11.
  int before = static_cast<int>(s->mapping->TargetFields(s->group).size()) - 1;
  SendDlgItemMessageA(dialog, IDC_MAP_TARGET_FIELDS, CB_INSERTSTRING, before,
                      reinterpret_cast<LPARAM>(name.c_str()));
  SendDlgItemMessageA(dialog, IDC_MAP_TARGET_FIELDS, CB_SETCURSEL, before, 0);
}

// The choices stay in the mapping while the group is ignored, so clearing the box brings them
// back, and Done again depends on AllMapped.
void OnIgnoreGroup(HWND dialog, MappingState* s) {
  bool ignoring = IsDlgButtonChecked(dialog, IDC_MAP_IGNORE_GROUP) == BST_CHECKED;
  for (int control :
       {IDC_MAP_OLD_FIELDS, IDC_MAP_TO, IDC_MAP_TARGET_FIELDS, IDC_MAP_ROWS, IDC_MAP_NEW_FIELD})
    EnableWindow(GetDlgItem(dialog, control), !ignoring);
  EnableWindow(GetDlgItem(dialog, IDOK), ignoring || s->mapping->AllMapped(s->group));
}

void OnDone(HWND dialog, MappingState* s) {
  s->mapping->Finish(s->group, IsDlgButtonChecked(dialog, IDC_MAP_IGNORE_GROUP) == BST_CHECKED);
  if (s->banner) DeleteObject(s->banner);
  s->banner = nullptr;
  EndDialog(dialog, 1);
}

INT_PTR CALLBACK MappingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  MappingState* s = MappingStateOf(dialog);
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<MappingState*>(lParam));
      return TRUE;
    case WM_CTLCOLORSTATIC:
      // For this message the return value of the dialog procedure is itself the brush. A stock
      // brush needs no deleting.
      if (reinterpret_cast<HWND>(lParam) == GetDlgItem(dialog, IDC_MAP_BANNER)) {
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
      }
      return FALSE;
    case WM_DRAWITEM:
      if (s && wParam == IDC_MAP_ROWS) DrawRow(reinterpret_cast<DRAWITEMSTRUCT*>(lParam), *s);
      return TRUE;
    case WM_COMMAND:
      if (!s) return FALSE;
      switch (LOWORD(wParam)) {
        case IDC_MAP_TO:
          OnMap(dialog, s);
          return TRUE;
        case IDC_MAP_ROWS:
          // LB_SETCURSEL sends no such notification, so the selection made in Refresh does not
          // lead back here.
          if (HIWORD(wParam) == LBN_SELCHANGE) OnRowSelected(dialog, s);
          return TRUE;
        case IDC_MAP_NEW_FIELD:
          OnNewField(dialog, s);
          return TRUE;
        case IDC_MAP_IGNORE_GROUP:
          OnIgnoreGroup(dialog, s);
          return TRUE;
        case IDOK:
          OnDone(dialog, s);
          return TRUE;
        case IDCANCEL:
          // Escape and the close box arrive as IDCANCEL too.
          MessageBeep(MB_OK);  // only Done ends the dialog
          return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

// Returns once the dialog has ended, which is why the state can live on the stack.
void ShowMappingDialog(HWND owner, AddressMapping* mapping, int group) {
  MappingState state{mapping, group};
  DialogBoxParamA(GetModuleHandleA(nullptr), "MapAddressFields", owner, MappingProc,
                  reinterpret_cast<LPARAM>(&state));
  // Repaints at once what the dialog had covered, without waiting for the owner's message loop.
  if (owner) UpdateWindow(owner);
}
