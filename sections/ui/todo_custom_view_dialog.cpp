// "Custom View": the sort keys, date window, priorities, categories and text of the custom view.
#include <cstdio>
#include <cstring>
#include <string>

#include "sections/ui/todo_dialogs.h"
#include "sections/ui/todo_view_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/ui/message_box.h"
#include "shell/frame/ui/date_picker.h"
#include "store/engine/dates.h"
#include "store/sections/todo_filter.h"
#include "store/sections/todo_global.h"

namespace {

constexpr int kDateChoices = 5;

// The options are borrowed from the caller; from and to hold the range until Store writes it to
// them.
struct DialogState {
  TodoViewOptions* options;
  DateRecord from, to;
};

// Turns a date into one number, so that PickRangeDate can compare two dates with a plain
// less-than.
int Index(const DateRecord& date) {
  return GetDayIndex(date.year, date.month, date.day);
}

void ShowDates(HWND dialog, const DialogState& state) {
  char text[32];
  FormatShortDate(text, sizeof text, state.from.day, state.from.month, state.from.year);
  SetDlgItemTextA(dialog, IDC_CUSTOM_FROM, text);
  FormatShortDate(text, sizeof text, state.to.day, state.to.month, state.to.year);
  SetDlgItemTextA(dialog, IDC_CUSTOM_TO, text);
}

void EnableRange(HWND dialog, bool on) {
  EnableWindow(GetDlgItem(dialog, IDC_CUSTOM_FROM), on);
  EnableWindow(GetDlgItem(dialog, IDC_CUSTOM_TO), on);
}

// Runs at start and again after a reset, so both kinds of list are emptied before they are filled.
void Load(HWND dialog, DialogState* state) {
  const TodoViewOptions& o = *state->options;
  for (int box = 0; box < 3; ++box) {
    HWND combo = GetDlgItem(dialog, IDC_CUSTOM_SORT_1 + box);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (int key = 0; key < 6; ++key) {
      SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(TodoSortKeyName(key)));
    }
    SendMessageA(combo, CB_SETCURSEL, o.sortKeys[box], 0);
  }
  // A stored window outside 0 to 4 falls back to 4, the date range; 7 or -1, for instance, checks
  // the range button and enables both date controls.
  const int choice = o.dateWindow >= 0 && o.dateWindow < kDateChoices ? o.dateWindow : 4;
  CheckRadioButton(dialog, IDC_CUSTOM_DATE_ALL, IDC_CUSTOM_DATE_RANGE,
                   IDC_CUSTOM_DATE_ALL + choice);
  EnableRange(dialog, choice == 4);
  for (int i = 0; i < kTodoPriorityCount; ++i) {
    CheckDlgButton(dialog, IDC_CUSTOM_PRIORITY_1 + i, o.priorityAllowed[i] ? BST_CHECKED : 0);
  }
  CheckDlgButton(dialog, IDC_CUSTOM_COMPLETED, o.completedAllowed ? BST_CHECKED : 0);
  CheckDlgButton(dialog, IDC_CUSTOM_ALL_CATEGORIES, o.allCategories ? BST_CHECKED : 0);
  HWND list = GetDlgItem(dialog, IDC_CUSTOM_CATEGORIES);
  EnableWindow(list, !o.allCategories);
  SendDlgItemMessageA(dialog, IDC_CUSTOM_TEXT, EM_LIMITTEXT, kTodoSearchTextSize - 1, 0);
  char text[kTodoSearchTextSize] = {};
  // Copies one byte less than the buffer holds, so the zero at its end stays and the text is
  // terminated even when the stored field is full.
  std::memcpy(text, o.searchText, sizeof text - 1);
  SetDlgItemTextA(dialog, IDC_CUSTOM_TEXT, text);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kUncategorized));
  // The reset argument must be false here, or the entry for items without a category, added just
  // before, would be removed again.
  FillTodoCategoryList(list, 1, false);
  for (const auto& category : o.categories) {
    char name[kTodoCategoryTextSize + 1] = {};
    std::memcpy(name, category, kTodoCategoryTextSize);
    // Unused slots are empty and may lie between used ones, so the loop skips them instead of
    // stopping.
    if (!name[0]) continue;
    const LRESULT index = SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(name));
    // A stored category that is no longer in the list is passed over, and the next Store then
    // drops it from the options.
    if (index != LB_ERR) SendMessageA(list, LB_SETSEL, TRUE, index);
  }
  // DateRecord is filled day first, while GetDayIndex and PickDate take the year first.
  state->from = {o.fromDay, o.fromMonth, o.fromYear};
  state->to = {o.toDay, o.toMonth, o.toYear};
  ShowDates(dialog, *state);
}

// Checks the sort keys before it writes anything, so a refused OK leaves the options unchanged and
// the dialog open.
bool Store(HWND dialog, DialogState* state) {
  int keys[3];
  for (int box = 0; box < 3; ++box) {
    keys[box] =
        static_cast<int>(SendDlgItemMessageA(dialog, IDC_CUSTOM_SORT_1 + box, CB_GETCURSEL, 0, 0));
  }
  const std::string repeated = CheckTodoSortKeys(keys);
  if (!repeated.empty()) {
    ShowInfo(dialog, repeated.c_str());
    return false;
  }
  TodoViewOptions& o = *state->options;
  for (int box = 0; box < 3; ++box) o.sortKeys[box] = keys[box];
  for (int choice = 0; choice < kDateChoices; ++choice) {
    if (IsDlgButtonChecked(dialog, IDC_CUSTOM_DATE_ALL + choice) == BST_CHECKED) {
      o.dateWindow = choice;
      break;
    }
  }
  // The range is stored whichever date window is chosen, so it is there again when the user
  // returns to the range.
  o.fromDay = state->from.day, o.fromMonth = state->from.month, o.fromYear = state->from.year;
  o.toDay = state->to.day, o.toMonth = state->to.month, o.toYear = state->to.year;
  for (int i = 0; i < kTodoPriorityCount; ++i) {
    o.priorityAllowed[i] = IsDlgButtonChecked(dialog, IDC_CUSTOM_PRIORITY_1 + i) == BST_CHECKED;
  }
  o.completedAllowed = IsDlgButtonChecked(dialog, IDC_CUSTOM_COMPLETED) == BST_CHECKED;
  std::memset(o.searchText, 0, sizeof o.searchText);
  GetDlgItemTextA(dialog, IDC_CUSTOM_TEXT, o.searchText, sizeof o.searchText);
  o.allCategories = IsDlgButtonChecked(dialog, IDC_CUSTOM_ALL_CATEGORIES) == BST_CHECKED;
  // Clears every slot first, since the loop below fills no more slots than there are selected
  // rows.
  std::memset(o.categories, 0, sizeof o.categories);
  HWND list = GetDlgItem(dialog, IDC_CUSTOM_CATEGORIES);
  int selected[kTodoCustomCategoryCount];
  const LRESULT count = SendMessageA(list, LB_GETSELITEMS, kTodoCustomCategoryCount,
                                     reinterpret_cast<LPARAM>(selected));
  // LB_GETSELITEMS returns LB_ERR, which is negative, on failure; the loop then does not run and
  // the categories stay empty.
  for (int i = 0; i < count && i < kTodoCustomCategoryCount; ++i) {
    // LB_GETTEXT also writes a terminating zero, so a name must be shorter than the slot. A longer
    // one is skipped and its slot stays empty, which Load allows for.
    if (SendMessageA(list, LB_GETTEXTLEN, selected[i], 0) >= kTodoCategoryTextSize) continue;
    SendMessageA(list, LB_GETTEXT, selected[i], reinterpret_cast<LPARAM>(o.categories[i]));
  }
  return true;
}

// Keeps the range in order by moving the other end along. With a range of 10 to 20 March, picking
// 25 March as the start makes both ends 25 March; picking 5 March as the end makes both 5 March.
void PickRangeDate(HWND dialog, DialogState* state, bool from) {
  DateRecord date = from ? state->from : state->to;
  if (PickDate(dialog, &date.year, &date.month, &date.day, nullptr, 0, 0) != 1) return;
  if (from) {
    state->from = date;
    if (Index(state->to) < Index(date)) state->to = date;
  } else {
    state->to = date;
    if (Index(date) < Index(state->from)) state->from = date;
  }
  ShowDates(dialog, *state);
}

INT_PTR CALLBACK CustomViewProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG has stored the pointer, which is why that case takes the state from
  // lParam.
  auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      Load(dialog, reinterpret_cast<DialogState*>(lParam));
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id >= IDC_CUSTOM_DATE_ALL && id <= IDC_CUSTOM_DATE_RANGE) {
        EnableRange(dialog, id == IDC_CUSTOM_DATE_RANGE);
        return TRUE;
      }
      switch (id) {
        case IDC_CUSTOM_FROM:
        case IDC_CUSTOM_TO:
          PickRangeDate(dialog, state, id == IDC_CUSTOM_FROM);
          return TRUE;
        case IDC_CUSTOM_ALL_CATEGORIES:
          EnableWindow(GetDlgItem(dialog, IDC_CUSTOM_CATEGORIES),
                       IsDlgButtonChecked(dialog, IDC_CUSTOM_ALL_CATEGORIES) != BST_CHECKED);
          return TRUE;
        case IDC_CUSTOM_RESET:
          if (AskYesNo(
                  dialog,
                  "Are you sure you want to reset the view Custom to its original settings?") ==
              1) {
            TheTodoStore().ResetTodoOptions();
            *state->options = *TheTodoStore().GetTodoSortOptions();
            // The controls must show the reset values before the posted OK arrives, because Store
            // reads the controls and would otherwise write the old choices back.
            Load(dialog, state);
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
          }
          return TRUE;
        case IDOK:
          if (Store(dialog, state)) EndDialog(dialog, 1);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
      }
      break;
    }
  }
  return FALSE;
}

}  // namespace

int ShowCustomViewDialog(HWND owner, TodoViewOptions* options) {
  // May live on the stack because DialogBoxParamA does not return until the dialog has ended. Its
  // failure results, 0 and -1, both come back to the caller as 0.
  DialogState state{options, {}, {}};
  return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_TODO_CUSTOM_VIEW), owner,
                         CustomViewProc, reinterpret_cast<LPARAM>(&state)) == 1
             ? 1
             : 0;
}
