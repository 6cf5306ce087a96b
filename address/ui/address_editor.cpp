// The contact editor "Address Book" (dialog 3088): Title and Name on top, three owner-drawn page
// buttons over the Home, Work and user-defined fields, the group, the attached note and OK.
// A new contact is stored by OK itself; an edited one by the address window afterwards
// (StoreEditedAddress), so that the window decides what it shows.
#include "address/ui/address_editor.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "address/address_base.h"
#include "address/address_editor_fields.h"
#include "address/address_group_fields.h"
#include "address/address_groups.h"
#include "address/address_list.h"
#include "address/address_records.h"
#include "address/ui/address_editor_ids.h"
#include "address/ui/address_view_state.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/drawing.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/sections/pending_item_note.h"
#include "store/sections/ui/attached_note_dialog.h"

namespace {

constexpr int kHomeFirstField = 2;
constexpr int kWorkFirstField = 12;
constexpr int kEditLimit = kAddressFieldSize - 1;
constexpr DWORD kPagePauseMs = 10;
constexpr DWORD kUserPagePauseMs = 1;
constexpr int kPageShading = 30;
constexpr int kSquareSize = 5;

// One editor at a time: the record being edited, the one OK builds, and what the call asked.
struct EditorState {
  AddressRecord working{};
  AddressRecord result{};
  int editing = 0;
  char presetGroup[255] = "";
  ShowStoredContact show = nullptr;
  HWND caller = nullptr;  // the window that asked for the editor: it has the focus after OK
  // The edits that hold text, a bit each (EditBit), kept from their EN_CHANGE: OK reads only
  // those, and OK is enabled while any has text. Each read is a message, slow under Wine.
  std::uint64_t filledEdits = 0;
  // The multi-line edits (the streets): text set in them (WM_SETTEXT) sends no EN_CHANGE, so
  // they are always read.
  std::vector<int> multiLineEdits;
};
EditorState g_editor;
// The page shown: kept between edits, Home for every new contact.
int g_currentPage = -1;

struct PageControls {
  int labelFirst;
  int editFirst;
  int count;
};
constexpr PageControls kHomeControls = {IDC_EDITOR_HOME_LABEL, IDC_EDITOR_HOME_EDIT,
                                        IDC_EDITOR_HOME_COUNT};
constexpr PageControls kWorkControls = {IDC_EDITOR_WORK_LABEL, IDC_EDITOR_WORK_EDIT,
                                        IDC_EDITOR_WORK_COUNT};
constexpr PageControls kUserControls = {IDC_EDITOR_USER_LABEL, IDC_EDITOR_USER_EDIT,
                                        IDC_EDITOR_USER_COUNT};
constexpr PageControls kAllPages[] = {kHomeControls, kWorkControls, kUserControls};
// EditBit gives each page 16 bits of EditorState::filledEdits, after the title and the name.
static_assert(IDC_EDITOR_HOME_COUNT <= 16 && IDC_EDITOR_WORK_COUNT <= 16 &&
              IDC_EDITOR_USER_COUNT <= 16);

// Calls visit(control, field) for the edits of the fields that every group has (0..23).
template <typename Visit>
void ForEachFixedEdit(Visit visit) {
  visit(IDC_EDITOR_TITLE, 0);
  visit(IDC_EDITOR_NAME, 1);
  for (int k = 0; k < IDC_EDITOR_HOME_COUNT; ++k)
    visit(IDC_EDITOR_HOME_EDIT + k, kHomeFirstField + k);
  for (int k = 0; k < IDC_EDITOR_WORK_COUNT; ++k)
    visit(IDC_EDITOR_WORK_EDIT + k, kWorkFirstField + k);
}

void ShowNow(HWND control) {
  ShowWindow(control, SW_SHOW);
  UpdateWindow(control);
}

// The record index (0..5) of the group selected in the combo (exact name), or -1.
int SelectedGroupIndex(HWND dialog) {
  HWND combo = GetDlgItem(dialog, IDC_EDITOR_GROUP);
  const LRESULT entry = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  if (entry == CB_ERR || SendMessageA(combo, CB_GETLBTEXTLEN, entry, 0) >= kGroupNameSize) {
    return -1;
  }
  char name[kGroupNameSize] = "";
  SendMessageA(combo, CB_GETLBTEXT, entry, reinterpret_cast<LPARAM>(name));
  return FindAddressGroup(name);
}

// The number of the selected group's leading named fields (0..40), or -1 without a group.
int CountSelectedGroupFields(HWND dialog, int* groupIndex) {
  *groupIndex = SelectedGroupIndex(dialog);
  AddressGroup group{};
  if (*groupIndex < 0 || GetAddressGroup(*groupIndex, &group) != 1) return -1;
  return CountGroupFields(group);
}

void ShowUserFieldPage(HWND dialog, DWORD pause) {
  const int index = SelectedGroupIndex(dialog);
  AddressGroup group{};
  if (index < 0 || GetAddressGroup(index, &group) != 1) return;
  for (int pair = 0; pair < IDC_EDITOR_USER_COUNT; ++pair) {
    HWND label = GetDlgItem(dialog, IDC_EDITOR_USER_LABEL + pair);
    HWND edit = GetDlgItem(dialog, IDC_EDITOR_USER_EDIT + pair);
    const int field = UserFieldAtPair(index, pair);
    if (field >= 0 && group.slots[field].name[0] != '\0') {
      const std::string name(group.slots[field].name,
                             strnlen(group.slots[field].name, kGroupNameSize));
      SetWindowTextA(label, name.c_str());
      ShowNow(label);
      ShowNow(edit);
      if (pause) Sleep(pause);
    } else {
      SetWindowTextA(edit, "");
      ShowWindow(label, SW_HIDE);
      ShowWindow(edit, SW_HIDE);
    }
  }
}

void ShowEditorPage(HWND dialog, int page, bool animate) {
  for (const PageControls& controls : kAllPages) {
    for (int k = 0; k < controls.count; ++k) {
      ShowWindow(GetDlgItem(dialog, controls.labelFirst + k), SW_HIDE);
      ShowWindow(GetDlgItem(dialog, controls.editFirst + k), SW_HIDE);
    }
  }
  const int pageIndex = page - IDC_EDITOR_HOME_PAGE;
  SetDlgItemTextA(dialog, IDC_EDITOR_PAGE_BOX,
                  LoadTextString(IDS_ADDRESS_SECTION_FIRST + pageIndex).c_str());
  if (page == IDC_EDITOR_USER_PAGE) {
    ShowUserFieldPage(dialog, animate ? kUserPagePauseMs : 0);
  } else {
    const PageControls& controls = page == IDC_EDITOR_HOME_PAGE ? kHomeControls : kWorkControls;
    for (int first : {controls.labelFirst, controls.editFirst}) {
      for (int k = 0; k < controls.count; ++k) {
        ShowNow(GetDlgItem(dialog, first + k));
        if (animate) Sleep(kPagePauseMs);
      }
    }
  }
  SetFocus(GetDlgItem(dialog, IDC_EDITOR_TITLE));
}

void FillEditorGroupCombo(HWND dialog) {
  HWND combo = GetDlgItem(dialog, IDC_EDITOR_GROUP);
  for (int i = 0; i < kAddressGroupCount; ++i) {
    AddressGroup group{};
    if (GetAddressGroup(i, &group) != 1 || group.id == -1) continue;
    const std::string name(group.name, strnlen(group.name, kGroupNameSize));
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  ShowUserFieldPage(dialog, 0);
  if (g_editor.presetGroup[0] != '\0') {
    // The first entry that begins with the name, case ignored; "All" matches none.
    SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(g_editor.presetGroup));
    ShowUserFieldPage(dialog, 0);
  }
}

void SetFieldText(HWND dialog, int control, const char* field) {
  SetDlgItemTextA(dialog, control, std::string(field, strnlen(field, kAddressFieldSize)).c_str());
}

void FillEditorFields(HWND dialog) {
  if (!g_editor.editing) {
    EnableWindow(GetDlgItem(dialog, IDC_EDITOR_GROUP), TRUE);
    return;
  }
  // The group of a contact does not change here.
  EnableWindow(GetDlgItem(dialog, IDC_EDITOR_GROUP), FALSE);
  const AddressRecord& r = g_editor.working;
  ForEachFixedEdit([&](int control, int field) { SetFieldText(dialog, control, r.fields[field]); });
  for (int pair = 0; pair < IDC_EDITOR_USER_COUNT; ++pair) {
    const int field = UserFieldAtPair(r.group - 1, pair);
    if (field >= 0) SetFieldText(dialog, IDC_EDITOR_USER_EDIT + pair, r.fields[field]);
  }
}

// The bit of an edit in EditorState::filledEdits; 0 for another control.
std::uint64_t EditBit(int control) {
  int slot = -1;
  if (control == IDC_EDITOR_TITLE || control == IDC_EDITOR_NAME) slot = control - IDC_EDITOR_TITLE;
  for (int page = 0; page < 3 && slot < 0; ++page) {
    const int first = kAllPages[page].editFirst;
    if (control >= first && control < first + kAllPages[page].count)
      slot = 2 + 16 * page + control - first;
  }
  return slot < 0 ? 0 : std::uint64_t{1} << slot;
}

void NoteEditChanged(int control, HWND edit) {
  const std::uint64_t bit = EditBit(control);
  if (GetWindowTextLengthA(edit) > 0) {
    g_editor.filledEdits |= bit;
  } else {
    g_editor.filledEdits &= ~bit;
  }
}

bool IsMultiLineEdit(int control) {
  const std::vector<int>& edits = g_editor.multiLineEdits;
  return std::find(edits.begin(), edits.end(), control) != edits.end();
}

bool HasText(HWND dialog, int control) {
  return GetWindowTextLengthA(GetDlgItem(dialog, control)) > 0;
}

void UpdateEditorOk(HWND dialog) {
  bool any = g_editor.filledEdits != 0;
  for (int control : g_editor.multiLineEdits) any = any || HasText(dialog, control);
  EnableWindow(GetDlgItem(dialog, IDC_EDITOR_OK), any);
}

// An empty edit leaves its field as zeroed.
void ReadField(HWND dialog, int control, char* field) {
  if ((g_editor.filledEdits & EditBit(control)) != 0 || IsMultiLineEdit(control))
    GetDlgItemTextA(dialog, control, field, kAddressFieldSize);
}

// EndDialog under Wine gives the focus to the dialog, then activates the owner, whose frame
// hands the focus to its MDI client and on to the section's window: three hand-overs and a
// change of focus inside the dialog, 10-15 ms. Hidden first and the focus given straight to the
// window that asked, the frame is activated and the focus moved once; EndDialog then finds
// nothing left to do but end the loop.
void HandFocusBack(HWND dialog) {
  HWND owner = GetWindow(dialog, GW_OWNER);
  if (!owner || !g_editor.caller || !IsWindow(g_editor.caller)) return;
  EnableWindow(owner, TRUE);
  SetWindowPos(dialog, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  SetFocus(g_editor.caller);
}

// The OK step: builds the result record and, for a new contact, stores it with its note.
// False keeps the dialog open (a failed insert has told the user why).
bool ReadEditorFields(HWND dialog) {
  int index = -1;
  const int named = CountSelectedGroupFields(dialog, &index);
  if (named < 0) return false;
  AddressRecord& result = g_editor.result;
  std::memset(result.fields, 0, sizeof result.fields);
  ForEachFixedEdit(
      [&](int control, int field) { ReadField(dialog, control, result.fields[field]); });
  for (int pair = 0; pair < ReadableUserPairs(named); ++pair) {
    const int field = UserFieldAtPair(index, pair);
    if (field >= 0) ReadField(dialog, IDC_EDITOR_USER_EDIT + pair, result.fields[field]);
  }
  const auto group = static_cast<std::uint8_t>(index + 1);
  result.group = group;
  if (g_editor.editing) return true;
  InitSyncStamp(&result.stamp);
  if (InsertAddressIntoGroup(&result, group) != 1) return false;
  SaveItemNote(kSectionAddressBook, static_cast<std::uint32_t>(result.stamp.recordIdLow),
               result.stamp.recordIdHigh);
  return true;
}

void DrawEditorPageButton(const DRAWITEMSTRUCT* draw) {
  HDC dc = draw->hDC;
  const RECT item = draw->rcItem;
  FillRect(dc, &item, GetSysColorBrush(COLOR_BTNFACE));
  const RECT inner = {item.left, item.top, item.right - 1, item.bottom - 1};
  const auto face = static_cast<ColorValue>(GetSysColor(COLOR_BTNFACE));
  const auto shadow = static_cast<ColorValue>(GetSysColor(COLOR_BTNSHADOW));
  const auto highlight = static_cast<ColorValue>(GetSysColor(COLOR_BTNHIGHLIGHT));
  const bool pressed = (draw->itemState & ODS_SELECTED) != 0;
  if (!pressed && static_cast<int>(draw->CtlID) == g_currentPage) {
    FillRect(dc, &inner, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawRaisedFrame(dc, inner, shadow, shadow);
  } else {
    FillGradient(dc, inner, DarkenColor(face, kPageShading), face,
                 pressed ? kGradientTopDown : kGradientBottomUp);
    const ColorValue frame = pressed ? shadow : highlight;
    DrawRaisedFrame(dc, inner, frame, frame);
  }
  static constexpr COLORREF kSquares[] = {RGB(0xC8, 0, 0), RGB(0, 0xC8, 0), RGB(0x61, 0x70, 0xFF)};
  const RECT square = {item.left + 2, item.top + 2, item.left + 2 + kSquareSize,
                       item.top + 2 + kSquareSize};
  HBRUSH brush = CreateSolidBrush(kSquares[draw->CtlID - IDC_EDITOR_HOME_PAGE]);
  FillRect(dc, &square, brush);
  DeleteObject(brush);
  char text[64] = "";
  GetWindowTextA(draw->hwndItem, text, sizeof text);
  RECT box = item;
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColor = SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  HGDIOBJ oldFont =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(draw->hwndItem, WM_GETFONT, 0, 0)));
  DrawTextA(dc, text, -1, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  SelectObject(dc, oldFont);
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
}

void RepaintPageButtons(HWND dialog) {
  for (int id = IDC_EDITOR_HOME_PAGE; id <= IDC_EDITOR_USER_PAGE; ++id) {
    InvalidateRect(GetDlgItem(dialog, id), nullptr, FALSE);
    UpdateWindow(GetDlgItem(dialog, id));
  }
}

void PrepareEdit(HWND dialog, int control) {
  HWND edit = GetDlgItem(dialog, control);
  SendMessageA(edit, EM_LIMITTEXT, kEditLimit, 0);
  if (GetWindowLongA(edit, GWL_STYLE) & ES_MULTILINE) g_editor.multiLineEdits.push_back(control);
}

void OnInitDialog(HWND dialog) {
  FillEditorGroupCombo(dialog);
  for (int control : {IDC_EDITOR_TITLE, IDC_EDITOR_NAME}) PrepareEdit(dialog, control);
  for (const PageControls& controls : kAllPages) {
    for (int k = 0; k < controls.count; ++k) PrepareEdit(dialog, controls.editFirst + k);
  }
  ShowEditorPage(dialog, g_currentPage, false);
  FillEditorFields(dialog);
  UpdateEditorOk(dialog);
}

void OnCommand(HWND dialog, int id, int code, HWND control) {
  switch (id) {
    case IDC_EDITOR_HOME_PAGE:
    case IDC_EDITOR_WORK_PAGE:
    case IDC_EDITOR_USER_PAGE:
      if (id == g_currentPage) return;
      g_currentPage = id;
      RepaintPageButtons(dialog);
      ShowEditorPage(dialog, id, true);
      return;
    case IDC_EDITOR_GROUP:
      if (code != CBN_SELCHANGE) return;
      if (g_currentPage == IDC_EDITOR_USER_PAGE) ShowUserFieldPage(dialog, kPagePauseMs);
      UpdateEditorOk(dialog);
      return;
    case IDC_EDITOR_NOTES: {
      const SyncStamp& stamp = g_editor.working.stamp;
      if (g_editor.editing) {
        EditItemNote(dialog, static_cast<std::uint32_t>(stamp.recordIdLow), stamp.recordIdHigh);
      } else {
        EditItemNote(dialog, 0, 0);
      }
      return;
    }
    case IDC_EDITOR_CANCEL:
    case IDCANCEL:
      EndDialog(dialog, 0);
      return;
    case IDC_EDITOR_OK:
      if (!ReadEditorFields(dialog)) return;
      HandFocusBack(dialog);
      EndDialog(dialog, IDOK);  // hidden now, its owner enabled again
      if (!g_editor.editing && g_editor.show) {
        g_editor.show(g_editor.result);
        // What the editor covered is painted now too, not once the dialog is destroyed.
        if (HWND owner = GetWindow(dialog, GW_OWNER))
          RedrawWindow(owner, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      }
      return;
  }
  if (code == EN_CHANGE) {
    NoteEditChanged(id, control);
    UpdateEditorOk(dialog);
  }
}

INT_PTR CALLBACK AddressEditorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog(dialog);
      return FALSE;  // the Title edit has the focus
    case WM_DRAWITEM: {
      const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (draw->CtlID < IDC_EDITOR_HOME_PAGE || draw->CtlID > IDC_EDITOR_USER_PAGE) return FALSE;
      DrawEditorPageButton(draw);
      return TRUE;
    }
    case WM_PAINT:
      for (int id = IDC_EDITOR_HOME_PAGE; id <= IDC_EDITOR_USER_PAGE; ++id)
        InvalidateRect(GetDlgItem(dialog, id), nullptr, FALSE);
      return FALSE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return TRUE;
  }
  return FALSE;
}

}  // namespace

int EditAddressRecord(HWND owner, AddressRecord* record, int mode, const char* groupName,
                      ShowStoredContact show) {
  if (RefusedWhileLinking(Shell().frame)) return 0;
  g_editor = EditorState{};
  g_editor.show = show;
  g_editor.caller = owner;
  ClearPendingItemNote();  // a note left by an earlier item dialog
  if (mode == 1 && record) {
    g_editor.working = *record;
    BlankLineBreaksForEditing(&g_editor.working);
    g_editor.editing = 1;
  }
  if (groupName) {
    std::strncpy(g_editor.presetGroup, groupName, sizeof g_editor.presetGroup - 1);
  }
  if (g_currentPage == -1 || !g_editor.editing) g_currentPage = IDC_EDITOR_HOME_PAGE;
  HINSTANCE instance = Shell().instance ? Shell().instance : GetModuleHandleA(nullptr);
  const INT_PTR result =
      DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_ADDRESS_EDITOR), owner, AddressEditorProc, 0);
  if (result != IDOK) {
    ClearPendingItemNote();
    return 0;
  }
  PlayEventSound(1);
  if (record) *record = g_editor.result;
  return 1;
}

int StoreEditedAddress(HWND, const AddressRecord& edited) {
  AddressViewState& v = AddressView();
  AddressRecord stored{};
  AddressGroup group{};
  if (ReadSelectedAddress(&stored) != 1 || stored.group < 1 ||
      GetAddressGroup(stored.group - 1, &group) != 1) {
    ClearPendingItemNote();
    return -1;
  }
  CopyEditedFields(&stored, edited, CountGroupFields(group));
  SetSyncStampState(&stored.stamp, kStampEdited);
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const int result = UpdateSelectedAddress(&stored);
  SetCursor(old);
  // The note belongs to a contact only once the contact is stored.
  if (result == -1) {
    ClearPendingItemNote();
    return -1;
  }
  v.current = stored;
  SaveItemNote(kSectionAddressBook, static_cast<std::uint32_t>(stored.stamp.recordIdLow),
               stored.stamp.recordIdHigh);
  return result;
}
