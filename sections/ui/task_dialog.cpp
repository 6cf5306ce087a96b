// "To Do": the editor of one to-do item. An edit replaces the stored item in one store call,
// which keeps the old item when the new one cannot be stored (the dialog then stays open).
#include <cstring>
#include <string>

#include "calendar/dialogs/ui/item_dialog_helpers.h"
#include "sections/ui/item_dialogs.h"
#include "sections/ui/section_item_ids.h"
#include "sections/ui/todo_dialogs.h"
#include "shell/common/string_ids.h"
#include "shell/common/text_utils.h"
#include "shell/common/ui/dialog_items.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/today.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/pending_item_note.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_record.h"
#include "store/sections/ui/attached_note_dialog.h"

namespace {

// EM_LIMITTEXT bounds typing only: a longer text set by the program still shows in full.
constexpr int kDescriptionLimit = 1000;
constexpr int kDescriptionRead = 1023;  // 1022 characters and the NUL
constexpr int kPercentLimit = 4;
constexpr int kCategoryLimit = kTodoCategoryTextSize - 1;

// One run of the dialog. It lives on ShowTaskDialog's stack and is reached through DWLP_USER. The
// pickers and SaveTask change record, while old stays as it was passed in.
struct TaskCall {
  bool edit = false;
  TodoRecord record{};
  TodoRecord old{};
  // Goes with old to tell the store which item to replace; stays -1 for a new item.
  std::int32_t oldPosition = -1;
  std::string text;
  // The date the completion button shows; none while it shows "None".
  bool completionShown = false;
  // Kept apart from the record's own completion date: FollowPercent can change what the button
  // shows without touching the record, and SaveTask copies it over only at 100%.
  int completionYear = 0, completionMonth = 0, completionDay = 0;
};

TaskCall* CallOf(HWND dialog) {
  return reinterpret_cast<TaskCall*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

// The attached note's key: the two halves of the item's sync record id.
int EditNote(HWND dialog, const SyncStamp& stamp) {
  return EditItemNote(dialog, static_cast<std::uint32_t>(stamp.recordIdLow), stamp.recordIdHigh);
}

// Sets the button's text and the remembered date together. With shown false the old date stays in
// the fields, but completionShown tells SaveTask to ignore it.
void ShowCompletion(HWND dialog, bool shown, int year, int month, int day) {
  TaskCall* call = CallOf(dialog);
  call->completionShown = shown;
  if (shown) {
    call->completionYear = year, call->completionMonth = month, call->completionDay = day;
    SetDateText(dialog, IDC_TODO_ITEM_COMPLETED, year, month, day);
  } else {
    SetDlgItemTextA(dialog, IDC_TODO_ITEM_COMPLETED, "None");
  }
}

void ShowDates(HWND dialog, const TodoRecord& r) {
  SetDateText(dialog, IDC_TODO_ITEM_START, r.startYear, r.startMonth, r.startDay);
  SetDateText(dialog, IDC_TODO_ITEM_END, r.endYear, r.endMonth, r.endDay);
}

// The completion button follows the percentage field: "None" below 100%; at 100% the date it
// shows already, or today. The date shown is the one OK stores.
void FollowPercent(HWND dialog) {
  if (ReadPercentField(dialog, IDC_TODO_ITEM_PERCENT) != kTodoComplete) {
    ShowCompletion(dialog, false, 0, 0, 0);
  } else if (!CallOf(dialog)->completionShown) {
    // Reached only while no date is shown, so a date already there survives further changes of the
    // field. Going from 100 to 10 and back to 100 replaces the earlier date with today's.
    int year, month, day;
    GetToday(&year, &month, &day);
    ShowCompletion(dialog, true, year, month, day);
  }
}

void OnInit(HWND dialog, TaskCall* call) {
  // Must come first: filling the percentage field below can send EN_CHANGE, and FollowPercent then
  // needs the pointer.
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(call));
  SendDlgItemMessageA(dialog, IDC_TODO_ITEM_TEXT, EM_LIMITTEXT, kDescriptionLimit, 0);
  SendDlgItemMessageA(dialog, IDC_TODO_ITEM_PERCENT, EM_LIMITTEXT, kPercentLimit, 0);
  SendDlgItemMessageA(dialog, IDC_TODO_ITEM_CATEGORY, CB_LIMITTEXT, kCategoryLimit, 0);
  if (HFONT font = Shell().fonts.list()) {
    for (int id : {IDC_TODO_ITEM_START, IDC_TODO_ITEM_END, IDC_TODO_ITEM_COMPLETED})
      SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  // Filled before the category's text is set further down, because CB_RESETCONTENT also clears the
  // combo box's edit field.
  FillTodoCategoryList(GetDlgItem(dialog, IDC_TODO_ITEM_CATEGORY), 2, true);
  TodoRecord& r = call->record;
  // The priority picks a radio button by offset below, so it is held to 1 to 9: priority 3 checks
  // id 105 + 3 - 1 = 107.
  if (r.priority > 9) r.priority = 9;
  if (r.priority < 1) r.priority = 1;
  ShowPercentField(dialog, IDC_TODO_ITEM_PERCENT, r.percentComplete);
  if (r.percentComplete == kTodoComplete &&
      GetDayIndex(r.completionYear, r.completionMonth, r.completionDay) != -1) {
    ShowCompletion(dialog, true, r.completionYear, r.completionMonth, r.completionDay);
  } else {
    // A completed item without a valid date shows "None", but today goes into the record. SaveTask
    // leaves the record's date alone while none is shown, so OK then stores today.
    ShowCompletion(dialog, false, 0, 0, 0);
    if (r.percentComplete == kTodoComplete)
      GetToday(&r.completionYear, &r.completionMonth, &r.completionDay);
  }
  ShowDates(dialog, r);
  CheckRadioButton(dialog, IDC_TODO_ITEM_PRIORITY1, IDC_TODO_ITEM_PRIORITY9,
                   IDC_TODO_ITEM_PRIORITY1 + r.priority - 1);
  SetDlgItemTextA(dialog, IDC_TODO_ITEM_TEXT, call->text.c_str());
  SetDlgItemTextA(dialog, IDC_TODO_ITEM_CATEGORY,
                  std::string(r.category, strnlen(r.category, sizeof r.category)).c_str());
  EnableWindow(GetDlgItem(dialog, IDOK), !call->text.empty());
  SetFocus(GetDlgItem(dialog, IDC_TODO_ITEM_TEXT));
}

// Keeps the start no later than the end by moving the other date along. With 5 to 8 May, picking
// 12 May as the start gives 12 to 12 May; picking 2 May as the end gives 2 to 2 May.
void OnPickStartOrEnd(HWND dialog, bool start) {
  TodoRecord& r = CallOf(dialog)->record;
  // The picker works on copies, so a cancelled choice leaves the record as it was.
  int year = start ? r.startYear : r.endYear;
  int month = start ? r.startMonth : r.endMonth;
  int day = start ? r.startDay : r.endDay;
  if (PickDate(dialog, &year, &month, &day, nullptr, 0, 0) != 1) return;
  int picked = GetDayIndex(year, month, day);
  if (start) {
    r.startYear = year, r.startMonth = month, r.startDay = day;
    if (picked > GetDayIndex(r.endYear, r.endMonth, r.endDay))
      r.endYear = year, r.endMonth = month, r.endDay = day;
  } else {
    r.endYear = year, r.endMonth = month, r.endDay = day;
    if (picked < GetDayIndex(r.startYear, r.startMonth, r.startDay))
      r.startYear = year, r.startMonth = month, r.startDay = day;
  }
  ShowDates(dialog, r);
}

void OnPickCompleted(HWND dialog) {
  TodoRecord& r = CallOf(dialog)->record;
  int year = r.completionYear, month = r.completionMonth, day = r.completionDay;
  // An item that was never completed may hold no valid date; the picker then opens on today.
  if (GetDayIndex(year, month, day) == -1) GetToday(&year, &month, &day);
  if (PickDate(dialog, &year, &month, &day, nullptr, 0, 0) != 1) return;
  r.completionYear = year, r.completionMonth = month, r.completionDay = day;
  ShowCompletion(dialog, true, year, month, day);
  // Picking a date also completes the item. The EN_CHANGE this can send does not lose the picked
  // date, since FollowPercent leaves a shown date alone.
  ShowPercentField(dialog, IDC_TODO_ITEM_PERCENT, kTodoComplete);
}

void OnCategories(HWND dialog) {
  // Needs the full kTodoCategoryTextSize bytes: EditTodoCategories writes the chosen name back
  // into it on OK and leaves it alone on Cancel.
  char name[kTodoCategoryTextSize] = {};
  GetDlgItemTextA(dialog, IDC_TODO_ITEM_CATEGORY, name, sizeof name);
  EditTodoCategories(dialog, name);
  HWND combo = GetDlgItem(dialog, IDC_TODO_ITEM_CATEGORY);
  // The categories may have changed even when the dialog was cancelled, so the list is always
  // refilled. That empties the edit field, and the name is put back afterwards.
  FillTodoCategoryList(combo, 2, true);
  SetWindowTextA(combo, name);
}

// OK: true when the item was stored.
bool SaveTask(HWND dialog) {
  TaskCall* call = CallOf(dialog);
  TodoRecord& r = call->record;
  std::string text = GetItemText(dialog, IDC_TODO_ITEM_TEXT, kDescriptionRead);
  StripLineBreaks(text.data());
  // StripLineBreaks works on the characters in place and cannot change the string's size. Cutting
  // at the NUL makes the length given to the store match the text.
  text.resize(std::strlen(text.c_str()));
  // Clears what a longer old name would leave behind the new one: "Home" written over "Birthday"
  // would keep "day" after its NUL.
  std::memset(r.category, 0, sizeof r.category);
  GetDlgItemTextA(dialog, IDC_TODO_ITEM_CATEGORY, r.category, kCategoryLimit + 1);
  int percent = ReadPercentField(dialog, IDC_TODO_ITEM_PERCENT);
  // Below 100% the record keeps whatever completion date it had; OnInit shows that date only at
  // 100%.
  r.percentComplete = static_cast<std::uint8_t>(percent);
  // At 100% the completion date is the one the button shows.
  if (percent == kTodoComplete && call->completionShown) {
    r.completionYear = call->completionYear;
    r.completionMonth = call->completionMonth;
    r.completionDay = call->completionDay;
  }
  // The reverse of the offset in OnInit: id 109 gives 109 - 105 + 1 = 5. With no button checked
  // the priority stays as it was.
  for (int id = IDC_TODO_ITEM_PRIORITY1; id <= IDC_TODO_ITEM_PRIORITY9; ++id) {
    if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) {
      r.priority = static_cast<std::int8_t>(id - IDC_TODO_ITEM_PRIORITY1 + 1);
      break;
    }
  }
  TodoStore& store = TheTodoStore();
  TodoItem item = MakeEmptyTodoItem();
  const auto length = static_cast<std::int32_t>(text.size() + 1);
  if (call->edit) {
    TodoItem old = MakeEmptyTodoItem();
    UnpackTodoItem(call->old, &old, nullptr);
    old.recordPosition = call->oldPosition;
    // An edit keeps the item's stamp and marks it, whereas a new item gets a fresh one below.
    SetSyncStampState(&r.stamp, kStampEdited);
    UnpackTodoItem(r, &item, text.c_str());
    item.stamp = r.stamp;
    std::int32_t restored = -1;
    if (store.ReplaceTodoRecord(old, &item, text.c_str(), length, &restored) != 1) {
      MessageBeep(MB_ICONHAND);
      return false;
    }
    // A linkField of -1 means no links. For a linked item that the store wrote at another
    // position, the links are told the new place.
    if (item.linkField != -1 && item.recordPosition != call->oldPosition)
      MoveItemLinks(kSectionTodo, item.id, item.recordPosition);
  } else {
    InitSyncStamp(&r.stamp);
    r.linkField = -1;
    UnpackTodoItem(r, &item, text.c_str());
    item.stamp = r.stamp;
    if (store.InsertTodoRecord(&item, text.c_str(), length, false) != 1) {
      MessageBeep(MB_ICONHAND);
      return false;
    }
  }
  // ShowTaskDialog passes this record on after the dialog has closed, so it needs the id of the
  // stored item.
  r.id = item.id;
  // Comes after the item is stored, so a failed save writes no note. For a new item the key exists
  // only since InitSyncStamp above.
  SaveItemNote(kSectionTodo, static_cast<std::uint32_t>(r.stamp.recordIdLow), r.stamp.recordIdHigh);
  return true;
}

INT_PTR CALLBACK TaskDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<TaskCall*>(lParam));
      return FALSE;  // the description has the focus
    case WM_COMMAND: {
      if (OnItemDialogCommand(dialog, wParam, IDC_TODO_ITEM_TEXT, SaveTask)) return TRUE;
      int code = HIWORD(wParam);
      switch (LOWORD(wParam)) {
        case IDC_TODO_ITEM_START:
        case IDC_TODO_ITEM_END:
          OnPickStartOrEnd(dialog, LOWORD(wParam) == IDC_TODO_ITEM_START);
          return TRUE;
        case IDC_TODO_ITEM_PERCENT:
          if (code == EN_CHANGE) FollowPercent(dialog);
          // The field is rewritten only when the focus leaves it; doing so on each change would
          // disturb the typing and send EN_CHANGE again.
          if (code == EN_KILLFOCUS) {
            ShowPercentField(dialog, IDC_TODO_ITEM_PERCENT,
                             ReadPercentField(dialog, IDC_TODO_ITEM_PERCENT));
            FollowPercent(dialog);
          }
          return TRUE;
        case IDC_TODO_ITEM_COMPLETED:
          OnPickCompleted(dialog);
          return TRUE;
        case IDC_TODO_ITEM_CATEGORIES:
          OnCategories(dialog);
          return TRUE;
        case IDC_TODO_ITEM_SUGGESTIONS:
          TakeSuggestion(dialog, kSectionTodo, IDC_TODO_ITEM_TEXT);
          return TRUE;
        case IDC_TODO_ITEM_NOTES:
          EditNote(dialog, CallOf(dialog)->record.stamp);
          return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

// A null record starts a new item on the To Do date with priority 1; otherwise position must be
// that record's place in the store. Returns 1 only when an item was stored, 0 when refused or
// cancelled.
int ShowTaskDialog(HWND owner, const TodoRecord* record, const char* text, std::int32_t position) {
  if (RefusedWhileLinking(Shell().frame)) return 0;
  TaskCall call;
  if (text) call.text.assign(text, strnlen(text, 2023));
  if (record) {
    call.edit = true;
    call.record = *record;
    call.old = *record;
    call.oldPosition = position;
  } else {
    TodoRecord& r = call.record;
    r.id = -1;
    r.startYear = r.endYear = r.completionYear = TodoDate.year;
    r.startMonth = r.endMonth = r.completionMonth = TodoDate.month;
    r.startDay = r.endDay = r.completionDay = TodoDate.day;
    r.priority = 1;
    r.linkField = -1;
  }
  // Cleared on both sides of the dialog: a note left from an earlier run would be saved with this
  // item, and one from a cancelled run with the next.
  ClearPendingItemNote();
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_TODO_ITEM),
                                   owner, TaskDialogProc, reinterpret_cast<LPARAM>(&call));
  ClearPendingItemNote();
  // Also covers DialogBoxParamA's own failures, 0 and -1.
  if (result != 1) return 0;
  PlayEventSound(1);
  ShowStoredRecord(kSectionTodo, &call.record);
  return 1;
}

void ShowTaskDialog(HWND owner) {
  ShowTaskDialog(owner, nullptr, nullptr, -1);
}
