// "Address Book (Groups and Fields )": new, renamed and deleted groups, new, renamed and
// deleted user-defined fields of the shown group, and its field order. Every action is stored
// at once; the address window is reset afterwards when a group changed.
#include <cstring>
#include <string>

#include "address/address_delete.h"
#include "address/address_group_edit.h"
#include "address/address_group_fields.h"
#include "address/address_groups.h"
#include "address/field_order.h"
#include "address/ui/address_window.h"
#include "address/ui/address_window_ids.h"
#include "address/ui/contact_dialogs.h"
#include "address/ui/fields_order_dialog.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/ui/text_resources.h"
#include "shell/frame/ui/shell_state.h"

namespace {

// Lets the user edit address groups and their user-defined fields in one modal dialog.
// ShowGroupsAndFieldsDialog keeps a GroupsDialog on its stack and passes its address to
// GroupsDialogProc, which stores it in DWLP_USER and hands it to the button handlers. FillGroups
// rebuilds the group combo and ends in ShowGroupFields, which sets current, the record number the
// handlers work on. A handler that changes groups or fields therefore refills the controls before
// the next command. Names are asked for through AskName, which runs NameDialogProc on a NameDialog
// of its own.
struct GroupsDialog {
  // Also the dialog's answer on OK. It keeps its last value when no record matches the selected
  // name.
  int current = 0;  // the group record shown
  // The beginning of the group name to select at opening; empty selects the first group.
  std::string preset;
  // Set by creating, renaming or deleting a group, not by field changes.
  bool groupsChanged = false;
};

// Carries the preset in and the typed name out; text is written on OK and stays empty on Cancel.
struct NameDialog {
  std::string preset;
  std::string text;
};

// A name may fill its array without a terminating zero, so its length is bounded by the array
// size.
std::string GroupName(const AddressGroup& group) {
  return std::string(group.name, strnlen(group.name, kGroupNameSize));
}

// Works for the combo (CB_GETLBTEXT) and the list box (LB_GETTEXT), which both take the index in
// wParam and the buffer in lParam. Neither message takes a buffer size, so an item may have at
// most kGroupNameSize characters; the fill functions cut names to that. A negative index, such as
// CB_ERR for no selection, gives an empty string.
std::string ItemText(HWND control, UINT getText, int index) {
  char text[kGroupNameSize + 1] = {};
  if (index >= 0) SendMessageA(control, getText, index, reinterpret_cast<LPARAM>(text));
  return text;
}

INT_PTR CALLBACK NameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* d = reinterpret_cast<NameDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      d = reinterpret_cast<NameDialog*>(lParam);
      // One less than the array size leaves room for the terminating zero in the buffer read at
      // IDOK.
      SendDlgItemMessageA(dialog, IDC_NAME_EDIT, EM_LIMITTEXT, kGroupNameSize - 1, 0);
      SetDlgItemTextA(dialog, IDC_NAME_EDIT, d->preset.c_str());
      // Must come after the text is set: a single-line edit control reports EN_CHANGE for that
      // too, which would enable OK for a preset name. This way OK stays off until the user changes
      // something.
      EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
      SetFocus(GetDlgItem(dialog, IDC_NAME_EDIT));
      // FALSE tells the dialog manager that the focus has been set here; TRUE would let it move
      // the focus to its own default control.
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_NAME_EDIT:
          if (HIWORD(wParam) == EN_CHANGE) {
            // An empty name cannot be confirmed: OK follows the length of the text.
            EnableWindow(GetDlgItem(dialog, IDOK),
                         GetWindowTextLengthA(GetDlgItem(dialog, IDC_NAME_EDIT)) > 0);
          }
          return TRUE;
        case IDOK: {
          char text[kGroupNameSize] = {};
          GetDlgItemTextA(dialog, IDC_NAME_EDIT, text, sizeof text);
          d->text = text;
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

// Asks for a name in one of the four name dialogs; false on Cancel.
bool AskName(HWND owner, int templateId, const std::string& preset, std::string* text) {
  NameDialog d{preset, ""};
  // Compared with 1 and not just with nonzero, because DialogBoxParamA answers -1 when the dialog
  // cannot be created. In that case, as on Cancel, *text is left as it was.
  if (DialogBoxParamA(ShellInstance(), MAKEINTRESOURCEA(templateId), owner, NameDialogProc,
                      reinterpret_cast<LPARAM>(&d)) != 1) {
    return false;
  }
  *text = d.text;
  return true;
}

INT_PTR CALLBACK NewGroupNoteProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemTextA(dialog, IDC_NAME_EDIT, LoadTextString(IDS_NEW_GROUP_FIELDS, 2048).c_str());
      return TRUE;
    case WM_COMMAND:
      // Either way of closing ends with the same result, which NewGroup does not look at.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 1);
      return TRUE;
  }
  return FALSE;
}

// Edit and Delete need a selected field, so they go off whenever the list is refilled and on when
// a row is selected.
void EnableFieldButtons(HWND dialog, bool on) {
  EnableWindow(GetDlgItem(dialog, IDC_EDIT_FIELD), on);
  EnableWindow(GetDlgItem(dialog, IDC_DELETE_FIELD), on);
}

// The current group from the selected name; its user fields in slot order.
void ShowGroupFields(HWND dialog, GroupsDialog& d) {
  HWND combo = GetDlgItem(dialog, IDC_GROUPS_LIST);
  // With no selection the name is empty.
  const std::string name =
      ItemText(combo, CB_GETLBTEXT, static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)));
  HWND list = GetDlgItem(dialog, IDC_GROUP_FIELDS);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  AddressGroup group;
  for (int g = 0; g < kAddressGroupCount; ++g) {
    // The record is found by name because a combo position is not a record number: free records
    // (id -1) are left out. With records 0 and 2 in use and 1 free, the second entry is record 2.
    if (GetAddressGroup(g, &group) != 1 || group.id == -1 || GroupName(group) != name) continue;
    d.current = g;
    // The loop ends at the first empty slot, so user fields have to lie without gaps from
    // kFirstUserField on. List row r then stands for slot kFirstUserField + r, which EditField and
    // DeleteField rely on; the list box must keep the order of insertion for that.
    for (int slot = kFirstUserField; slot < kGroupFieldCount && group.slots[slot].name[0]; ++slot) {
      const std::string field(group.slots[slot].name,
                              strnlen(group.slots[slot].name, kGroupNameSize));
      SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(field.c_str()));
    }
    break;
  }
  // Emptying the list has also dropped its selection.
  EnableFieldButtons(dialog, false);
}

// The groups in use, in record order; the entry beginning with select (case ignored) is
// selected, else the first.
void FillGroups(HWND dialog, GroupsDialog& d, const std::string& select) {
  HWND combo = GetDlgItem(dialog, IDC_GROUPS_LIST);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  int chosen = 0;
  bool found = false;
  AddressGroup group;
  for (int g = 0; g < kAddressGroupCount; ++g) {
    if (GetAddressGroup(g, &group) != 1 || group.id == -1) continue;
    const std::string name = GroupName(group);
    const int index = static_cast<int>(
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str())));
    // An empty select is excluded because comparing zero characters would match any name. The
    // found flag keeps the first match when several names begin alike.
    if (!found && !select.empty() && _strnicmp(name.c_str(), select.c_str(), select.size()) == 0) {
      chosen = index;
      found = true;
    }
  }
  // CB_SETCURSEL sends no CBN_SELCHANGE, so the fields have to be shown by a direct call.
  SendMessageA(combo, CB_SETCURSEL, chosen, 0);
  ShowGroupFields(dialog, d);
}

// Looks for a free record first, so that the user is not asked for a name that could not be
// stored.
void NewGroup(HWND dialog, GroupsDialog& d) {
  AddressGroup group;
  bool anyFree = false;
  for (int g = 0; g < kAddressGroupCount; ++g) {
    // An id of -1 marks a free record.
    if (GetAddressGroup(g, &group) == 1 && group.id == -1) anyFree = true;
  }
  if (!anyFree) {
    ShowInfoById(dialog, IDS_NO_MORE_GROUPS);
    return;
  }
  std::string name;
  if (!AskName(dialog, IDD_NEW_GROUP, "", &name)) return;
  const int created = CreateAddressGroup(name.c_str());
  if (created == kNameTaken) {
    ShowInfoById(dialog, IDS_GROUP_EXISTS);
    return;
  }
  if (created < 0) return;
  FillGroups(dialog, d, name);
  d.groupsChanged = true;
  // The note comes last, when the new group is already selected behind it.
  DialogBoxParamA(ShellInstance(), MAKEINTRESOURCEA(IDD_NEW_GROUP_FIELDS), dialog, NewGroupNoteProc,
                  0);
}

void EditGroup(HWND dialog, GroupsDialog& d) {
  AddressGroup group;
  if (GetAddressGroup(d.current, &group) != 1) return;
  const std::string old = GroupName(group);
  std::string name;
  // Confirming the unchanged name counts as Cancel. The old name comes from the record, not from
  // the combo.
  if (!AskName(dialog, IDD_EDIT_GROUP, old, &name) || name == old) return;
  if (FindAddressGroup(name.c_str()) >= 0) {
    ShowInfoById(dialog, IDS_GROUP_EXISTS);
    return;
  }
  RenameAddressGroup(old.c_str(), name.c_str());
  FillGroups(dialog, d, name);
  d.groupsChanged = true;
}

// Deletes the group's addresses first and frees the record after that has succeeded. On failure
// the group keeps its record, so addresses that remain still have their group.
void DeleteGroup(HWND dialog, GroupsDialog& d) {
  if (!AskYesNoById(dialog, IDS_DELETE_GROUP_QUESTION)) return;
  AddressGroup group;
  if (GetAddressGroup(d.current, &group) != 1) return;
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const int deleted = DeleteGroupAddresses(GroupName(group).c_str());
  SetCursor(old);
  if (deleted != 1) {
    MessageBeep(0);
    ShowInfoById(dialog, IDS_DELETE_GROUP_FAILED);
    return;
  }
  FreeAddressGroupRecord(d.current);
  // The current group is gone, so the empty name selects the first one left.
  FillGroups(dialog, d, "");
  d.groupsChanged = true;
}

void NewField(HWND dialog, GroupsDialog& d) {
  HWND list = GetDlgItem(dialog, IDC_GROUP_FIELDS);
  // The list holds one row per user field, so its count can be compared with the number of user
  // slots before a name is asked for.
  if (SendMessageA(list, LB_GETCOUNT, 0, 0) >= kGroupFieldCount - kFirstUserField) {
    ShowInfoById(dialog, IDS_NO_MORE_FIELDS);
    return;
  }
  std::string name;
  if (!AskName(dialog, IDD_NEW_FIELD, "", &name)) return;
  const int slot = AddGroupField(d.current, name.c_str());
  if (slot == kNameTaken) {
    ShowInfoById(dialog, IDS_FIELD_EXISTS);
  } else if (slot == kGroupFull) {
    ShowInfoById(dialog, IDS_NO_MORE_FIELDS);
  }
  // Refilled after a refusal as well, so the list shows what the record holds.
  ShowGroupFields(dialog, d);
}

void EditField(HWND dialog, GroupsDialog& d) {
  HWND list = GetDlgItem(dialog, IDC_GROUP_FIELDS);
  const int index = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
  if (index < 0) return;
  const std::string old = ItemText(list, LB_GETTEXT, index);
  std::string name;
  if (!AskName(dialog, IDD_EDIT_FIELD, old, &name) || name == old) return;
  // Row 2, for example, renames slot kFirstUserField + 2.
  const int renamed = RenameGroupField(d.current, kFirstUserField + index, name.c_str());
  if (renamed == kNameTaken) {
    ShowInfoById(dialog, IDS_FIELD_EXISTS);
    return;
  }
  if (renamed != 1) return;
  ShowGroupFields(dialog, d);
  // The refill cleared the selection and switched the buttons off. A rename leaves the field in
  // its slot, so the same row is selected again; LB_SETCURSEL sends no notification, hence the
  // direct call for the buttons.
  SendMessageA(list, LB_SETCURSEL, index, 0);
  EnableFieldButtons(dialog, true);
}

void DeleteField(HWND dialog, GroupsDialog& d) {
  HWND list = GetDlgItem(dialog, IDC_GROUP_FIELDS);
  const int index = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
  if (index < 0 || !AskYesNoById(dialog, IDS_DELETE_FIELD_QUESTION)) return;
  HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const int deleted = DeleteGroupFieldData(d.current, kFirstUserField + index);
  SetCursor(old);
  if (deleted != 1) ShowInfoById(dialog, IDS_CANNOT_WRITE_FILE);
  // The rows after a deleted field move up, so the list is read again rather than patched.
  ShowGroupFields(dialog, d);
}

INT_PTR CALLBACK GroupsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG has stored the pointer, since some messages arrive before it.
  auto* d = reinterpret_cast<GroupsDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      d = reinterpret_cast<GroupsDialog*>(lParam);
      FillGroups(dialog, *d, d->preset);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_GROUPS_LIST:
          if (HIWORD(wParam) == CBN_SELCHANGE) ShowGroupFields(dialog, *d);
          return TRUE;
        case IDC_GROUP_FIELDS:
          if (HIWORD(wParam) == LBN_SELCHANGE) EnableFieldButtons(dialog, true);
          return TRUE;
        case IDC_NEW_GROUP:
          NewGroup(dialog, *d);
          return TRUE;
        case IDC_EDIT_GROUP:
          EditGroup(dialog, *d);
          return TRUE;
        case IDC_DELETE_GROUP:
          DeleteGroup(dialog, *d);
          return TRUE;
        case IDC_NEW_FIELD:
          NewField(dialog, *d);
          return TRUE;
        case IDC_EDIT_FIELD:
          EditField(dialog, *d);
          return TRUE;
        case IDC_DELETE_FIELD:
          DeleteField(dialog, *d);
          return TRUE;
        case IDC_FIELDS_ORDER:
          ShowFieldsOrderDialog(dialog, d->current);
          return TRUE;
        case IDOK:
          // Ends with the record number on OK and -1 on Cancel. Neither undoes anything, as each
          // handler has already stored its change.
          EndDialog(dialog, d->current);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, -1);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

// Answers the record number shown at OK, or -1 after Cancel or when the dialog could not be
// created. A null presetGroup is the same as an empty one.
int ShowGroupsAndFieldsDialog(HWND owner, const char* presetGroup) {
  GroupsDialog d;
  d.preset = presetGroup ? presetGroup : "";
  const INT_PTR result = DialogBoxParamA(ShellInstance(), MAKEINTRESOURCEA(IDD_GROUPS_FIELDS),
                                         owner, GroupsDialogProc, reinterpret_cast<LPARAM>(&d));
  // Tested regardless of the result, because a group changed before Cancel stays changed.
  if (d.groupsChanged) RefreshAddressView();
  return result >= 0 && result < kAddressGroupCount ? static_cast<int>(result) : -1;
}
