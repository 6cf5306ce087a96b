/*
 * Runs the two dialogs that edit the pick lists and the expense types. "Pick List" changes the
 * file-wide copy g_lists and writes it on OK. "Expenses Options" keeps its working state in the
 * list box: each type's item carries the index the type had in the file, and OK rebuilds the type
 * list from the items and then renumbers the stored expenses to match. Both dialogs find things by
 * place in a box, so the field box and the type box must stay unsorted.
 */
#include "sections/ui/expense_list_dialogs.h"

#include <string>
#include <vector>

#include "sections/ui/expense_texts.h"
#include "sections/ui/expenses_ids.h"
#include "shell/common/string_ids.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/shell_state.h"
#include "store/sections/expense_store.h"

namespace {

// The separator follows the default types. Items before it cannot be deleted, and a type after it
// stands one place further down than its index.
constexpr int kOptionsSeparatorPlace = kDefaultExpenseTypes;
// The count includes the separator. At 44 items one more type may still be added; at 45, which is
// 44 types and the separator, "New" beeps.
constexpr int kMostTypeItems = 44;  // with more items "New" beeps

// "Pick List" works on this copy.
ExpensePickList g_lists;

// The place in the field box serves as the list number; without a selection it is list 0.
int CurrentList(HWND dialog) {
  LRESULT list = SendDlgItemMessageA(dialog, IDC_PICK_FIELD, CB_GETCURSEL, 0, 0);
  return list == CB_ERR ? 0 : static_cast<int>(list);
}

void ShowPickEntries(HWND dialog) {
  HWND entries = GetDlgItem(dialog, IDC_PICK_ENTRIES);
  SendMessageA(entries, LB_RESETCONTENT, 0, 0);
  for (const std::string& entry : PickListEntries(g_lists, CurrentList(dialog))) {
    SendMessageA(entries, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  }
  // Refilling the box drops its selection, so there is nothing to delete until an entry is clicked
  // again.
  EnableWindow(GetDlgItem(dialog, IDC_PICK_DELETE), FALSE);
}

void DeleteSelectedEntry(HWND dialog) {
  HWND entries = GetDlgItem(dialog, IDC_PICK_ENTRIES);
  LRESULT selected = SendMessageA(entries, LB_GETCURSEL, 0, 0);
  if (selected == LB_ERR || !AskYesNoById(dialog, IDS_DELETE_THIS)) return;
  char text[kPickEntrySize] = "";
  // LB_GETTEXT takes no buffer size, so the length is checked first. It excludes the terminator,
  // hence less than and not equal.
  if (SendMessageA(entries, LB_GETTEXTLEN, selected, 0) < kPickEntrySize) {
    SendMessageA(entries, LB_GETTEXT, selected, reinterpret_cast<LPARAM>(text));
  }
  // The entry is identified by its text, so its place in the box does not matter.
  DeletePickListEntries(&g_lists, CurrentList(dialog), text);
  ShowPickEntries(dialog);
}

INT_PTR CALLBACK PickListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      // Read again at every opening, which also drops changes left in g_lists by a cancelled run.
      ReadPickLists(&g_lists);
      HWND field = GetDlgItem(dialog, IDC_PICK_FIELD);
      for (int list = 0; list < kPickListCount; ++list) {
        // The name strings must have consecutive ids in the order of the list numbers, because
        // CurrentList uses the place as the number.
        std::string name = ExpenseText(IDS_EXPENSE_LIST_NAME_FIRST + list);
        SendMessageA(field, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
      }
      SendMessageA(field, CB_SETCURSEL, 0, 0);
      ShowPickEntries(dialog);
      SetFocus(field);
      return FALSE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_PICK_FIELD:
          if (HIWORD(wParam) == CBN_SELCHANGE) ShowPickEntries(dialog);
          return TRUE;
        case IDC_PICK_ENTRIES:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            EnableWindow(GetDlgItem(dialog, IDC_PICK_DELETE), TRUE);
          }
          return TRUE;
        case IDC_PICK_ADD: {
          std::string name;
          if (!AskForName(dialog, IDD_NEW_PICK_ITEM, kPickEntrySize - 1, &name)) return TRUE;
          // A refused entry beeps; the box is refilled in both cases.
          if (!AddPickListEntry(&g_lists, CurrentList(dialog), name.c_str())) MessageBeep(0);
          ShowPickEntries(dialog);
          return TRUE;
        }
        case IDC_PICK_DELETE:
          DeleteSelectedEntry(dialog);
          return TRUE;
        case IDOK:
          SavePickLists(g_lists);
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

// "Expenses Options": each item's data is the type's index in the file (-1 for a new type,
// the separator's is never read).
void AddTypeItem(HWND list, const char* name, int oldIndex) {
  // The place returned by the box is the one that gets the item data, which ties the old index to
  // this very item.
  LRESULT item = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  SendMessageA(list, LB_SETITEMDATA, item, oldIndex);
}

void FillTypeItems(HWND list) {
  ExpenseTypeList types;
  ReadExpenseTypes(&types);
  std::vector<std::string> names = ExpenseTypeNames(types);
  const std::string separator(90, '-');
  int items = 0;
  for (int i = 0; i < static_cast<int>(names.size()) && items < kExpenseTypeCapacity; ++i) {
    // The separator goes in just before the first type beyond the defaults and uses up one item of
    // the capacity.
    if (i == kOptionsSeparatorPlace) {
      AddTypeItem(list, separator.c_str(), -1);
      ++items;
    }
    AddTypeItem(list, names[i].c_str(), i);
    ++items;
  }
  // With no types beyond the defaults the loop ends before it reaches the separator's place, so
  // the separator is appended here. SaveTypeItems skips that place in either case.
  if (names.size() <= static_cast<std::size_t>(kOptionsSeparatorPlace)) {
    AddTypeItem(list, separator.c_str(), -1);
  }
}

// Expenses of a type that moved follow it; those of a deleted type become Miscellaneous.
void MoveStoredTypes(const std::vector<int>& kept) {
  ExpenseStore* store = TheExpenseStore();
  if (!store || !store->GetExpenseRecords()) return;
  // kept maps new index to old, remap old to new. If old type 21 now stands at 20, kept[20] is 21
  // and remap[21] is 20, so its expenses are changed from 21 to 20.
  std::vector<int> remap = ExpenseTypeRemap(kept);
  // Changed records are gathered first, so the store is not updated while its record array is
  // being walked.
  std::vector<ExpenseRecord> changed;
  for (int i = 0; i < store->GetExpenseCount(); ++i) {
    const ExpenseRecord& record = store->GetExpenseRecords()[i];
    int type = record.typeIndex;
    // An index outside the capacity is left as it is; it would also read past the end of remap.
    if (type >= 0 && type < kExpenseTypeCapacity && remap[type] != type) {
      changed.push_back(record);
      changed.back().typeIndex = remap[type];
    }
  }
  int current = store->GetCurrentExpenseIndex();
  // The current expense is remembered by id, not by index, and selected again after the updates;
  // -1 means there was none.
  std::int32_t currentId = current >= 0 ? store->GetExpenseRecords()[current].id : -1;
  for (const ExpenseRecord& record : changed) store->UpdateExpense(record.id, record);
  if (currentId >= 0) store->SelectExpenseById(currentId);
}

void SaveTypeItems(HWND list) {
  ExpenseTypeList types{};
  std::vector<int> kept;
  int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  // names and kept grow together, so kept[n] is the old index of names[n]. Skipped items leave no
  // gap, which is how types after a deleted one move up.
  for (int item = 0; item < count && kept.size() < kExpenseTypeCapacity; ++item) {
    if (item == kOptionsSeparatorPlace) continue;
    char name[256] = "";
    if (SendMessageA(list, LB_GETTEXTLEN, item, 0) >= static_cast<LRESULT>(sizeof name)) continue;
    SendMessageA(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(name));
    std::snprintf(types.names[kept.size()], kExpenseTypeNameSize, "%s", name);
    kept.push_back(static_cast<int>(SendMessageA(list, LB_GETITEMDATA, item, 0)));
  }
  // Expenses are renumbered only once the new type list is saved; otherwise they would follow an
  // order the file does not have.
  if (SaveExpenseTypes(types)) MoveStoredTypes(kept);
}

INT_PTR CALLBACK ExpensesOptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  HWND list = GetDlgItem(dialog, IDC_OPTIONS_TYPES);
  switch (message) {
    case WM_INITDIALOG:
      FillTypeItems(list);
      EnableWindow(GetDlgItem(dialog, IDC_EXPENSE_OPTIONS_DELETE), FALSE);
      SetFocus(list);
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_OPTIONS_TYPES:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            LRESULT item = SendMessageA(list, LB_GETCURSEL, 0, 0);
            EnableWindow(GetDlgItem(dialog, IDC_EXPENSE_OPTIONS_DELETE),
                         item != LB_ERR && item > kOptionsSeparatorPlace);
          }
          return TRUE;
        case IDC_EXPENSE_OPTIONS_NEW: {
          if (SendMessageA(list, LB_GETCOUNT, 0, 0) > kMostTypeItems) {
            MessageBeep(0);
            return TRUE;
          }
          std::string name;
          if (AskForName(dialog, IDD_NEW_EXPENSE_TYPE, kExpenseTypeNameSize - 1, &name)) {
            // The -1 tells MoveStoredTypes that no stored expense belongs to this type yet.
            AddTypeItem(list, name.c_str(), -1);
          }
          return TRUE;
        }
        case IDC_EXPENSE_OPTIONS_DELETE: {
          LRESULT item = SendMessageA(list, LB_GETCURSEL, 0, 0);
          if (item == LB_ERR || item <= kOptionsSeparatorPlace) return TRUE;
          if (!AskYesNoById(dialog, IDS_DELETE_THIS)) return TRUE;
          SendMessageA(list, LB_DELETESTRING, item, 0);
          // Deleting the selected item leaves the box without a selection.
          EnableWindow(GetDlgItem(dialog, IDC_EXPENSE_OPTIONS_DELETE), FALSE);
          return TRUE;
        }
        case IDC_OPTIONS_PICK_LIST:
          // "Pick List" saves on its own OK, so cancelling the options afterwards does not undo
          // it.
          EditPickLists(dialog);
          return TRUE;
        case IDOK:
          SaveTypeItems(list);
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

INT_PTR EditPickLists(HWND owner) {
  return DialogBoxParamA(Shell().instance, MAKEINTRESOURCEA(IDD_PICK_LIST), owner,
                         PickListDialogProc, 0);
}

void ShowExpensesOptionsDialog(HWND owner) {
  DialogBoxParamA(Shell().instance, MAKEINTRESOURCEA(IDD_EXPENSES_OPTIONS), owner,
                  ExpensesOptionsDialogProc, 0);
}
