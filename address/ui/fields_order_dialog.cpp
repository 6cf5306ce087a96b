/*
 * Lets the user reorder a group's own fields in a list box and stores the new display positions.
 * Fill lists the fields in their present order with the slot number as item data, Move shifts an
 * entry together with that number, and Store turns the list order into positions on OK. The list
 * box itself holds the order being edited, so Cancel simply drops the moves.
 */
#include "address/ui/fields_order_dialog.h"

#include <cstring>
#include <string>

#include "address/address_groups.h"
#include "address/field_order.h"
#include "address/ui/address_window_ids.h"
#include "shell/frame/ui/shell_state.h"

namespace {

// Lives on the stack of ShowFieldsOrderDialog while the modal dialog runs. Without haveGroup the
// list stays empty and OK stores nothing.
struct FieldsOrderDialog {
  int group;
  AddressGroup fields;
  bool haveGroup;
};

HWND List(HWND dialog) {
  return GetDlgItem(dialog, IDC_FIELDS_ORDER_LIST);
}

// The group's user fields in display order: one per named user slot, looked up by position.
void Fill(HWND dialog, const FieldsOrderDialog& d) {
  HWND list = List(dialog);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  if (!d.haveGroup) return;
  // Stops at the first unnamed slot, so a name behind a gap adds no entry.
  for (int p = kFirstUserField; p < kGroupFieldCount && d.fields.slots[p].name[0]; ++p) {
    const int slot = FindFieldAtPosition(d.group, p);
    if (slot < 0) continue;
    // A name may fill its whole slot without a terminator, so its length is bounded before the
    // copy.
    const std::string name(d.fields.slots[slot].name,
                           strnlen(d.fields.slots[slot].name, kGroupNameSize));
    const LRESULT index =
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(index), slot);
  }
  SendMessageA(list, LB_SETCURSEL, 0, 0);
}

// Must run after each change of list or selection, since Move relies on these limits. Of three
// entries the first can only go down, the last only up. Without a selection the index is -1 and
// both buttons are off.
void UpdateButtons(HWND dialog) {
  HWND list = List(dialog);
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  const int selected = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
  const bool movable = selected >= 0 && count > 1;
  EnableWindow(GetDlgItem(dialog, IDC_FIELDS_ORDER_UP), movable && selected > 0);
  EnableWindow(GetDlgItem(dialog, IDC_FIELDS_ORDER_DOWN), movable && selected < count - 1);
}

void Move(HWND dialog, int step) {
  HWND list = List(dialog);
  const int selected = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
  if (selected < 0) return;
  char text[kGroupNameSize + 1] = {};
  SendMessageA(list, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(text));
  // Slot and text are read before the deletion, which discards both.
  const LRESULT slot = SendMessageA(list, LB_GETITEMDATA, selected, 0);
  SendMessageA(list, LB_DELETESTRING, selected, 0);
  // The index counts in the list without the entry: moving B down in A, B, C leaves A, C, and
  // inserting at 2 gives A, C, B. A step above the top would pass -1, which the list box takes as
  // its end.
  SendMessageA(list, LB_INSERTSTRING, selected + step, reinterpret_cast<LPARAM>(text));
  SendMessageA(list, LB_SETITEMDATA, selected + step, slot);
  SendMessageA(list, LB_SETCURSEL, selected + step, 0);
}

// Each entry carries its slot: the slot gets the entry's index as its display position. (Names
// may differ only by case, which a search by text would not tell apart.)
void Store(HWND dialog, const FieldsOrderDialog& d) {
  HWND list = List(dialog);
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    const int slot = static_cast<int>(SendMessageA(list, LB_GETITEMDATA, index, 0));
    if (slot >= kFirstUserField && slot < kGroupFieldCount) SetFieldPosition(d.group, slot, index);
  }
}

INT_PTR CALLBACK FieldsOrderProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG stores the pointer; messages that arrive earlier do not use it.
  auto* d = reinterpret_cast<FieldsOrderDialog*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      d = reinterpret_cast<FieldsOrderDialog*>(lParam);
      Fill(dialog, *d);
      UpdateButtons(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_FIELDS_ORDER_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE) UpdateButtons(dialog);
          return TRUE;
        case IDC_FIELDS_ORDER_UP:
        case IDC_FIELDS_ORDER_DOWN:
          Move(dialog, LOWORD(wParam) == IDC_FIELDS_ORDER_UP ? -1 : 1);
          UpdateButtons(dialog);
          return TRUE;
        case IDC_FIELDS_ORDER_RESET:
          // The reset takes effect at once, and Fill reads the positions back; moves wait for OK.
          ResetFieldOrder(d->group);
          Fill(dialog, *d);
          UpdateButtons(dialog);
          return TRUE;
        case IDOK:
          if (d->haveGroup) Store(dialog, *d);
          EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

int ShowFieldsOrderDialog(HWND parent, int group) {
  // Groups count from 0 here; one out of range answers 0, the same as Cancel.
  if (group < 0 || group >= kAddressGroupCount) return 0;
  FieldsOrderDialog d{group, {}, false};
  d.haveGroup = GetAddressGroup(group, &d.fields) == 1;
  HINSTANCE instance = Shell().instance ? Shell().instance : GetModuleHandleA(nullptr);
  return static_cast<int>(DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_FIELDS_ORDER), parent,
                                          FieldsOrderProc, reinterpret_cast<LPARAM>(&d)));
}
