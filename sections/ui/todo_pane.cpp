// The To Do window's item pane: the loaded item's text, priority, dates, percentage, completion
// date and category, and the commands that store, delete or complete it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "calendar/dialogs/ui/suggestion_dialogs.h"
#include "links/recycle_bin.h"
#include "links/ui/link_services.h"
#include "sections/todo_result_list.h"
#include "sections/ui/todo_dialogs.h"
#include "sections/ui/todo_entry_points.h"
#include "sections/ui/todo_view_ids.h"
#include "sections/ui/todo_view_state.h"
#include "shell/common/command_ids.h"
#include "shell/common/regional_format.h"
#include "shell/common/string_ids.h"
#include "shell/common/text_utils.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/event_sounds.h"
#include "shell/common/ui/message_box.h"
#include "shell/common/view_dates.h"
#include "shell/frame/ui/date_picker.h"
#include "shell/frame/ui/record_drag.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/dates.h"
#include "store/engine/section_codes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/today.h"
#include "store/sections/attached_note_store.h"
#include "store/sections/item_link_hooks.h"
#include "store/sections/todo_global.h"
#include "store/sections/ui/attached_note_dialog.h"

namespace {

constexpr int kPaneTextLimit = 1024;

// Creates a child with no size; MoveTodoPane places the ones that are shown. For a child window
// the menu argument of CreateWindowExA carries the control id, which comes back in WM_COMMAND.
HWND MakeControl(HWND window, const char* type, const char* text, DWORD style, DWORD exStyle,
                 int id, HFONT font) {
  HWND control = CreateWindowExA(exStyle, type, text, WS_CHILD | style, 0, 0, 0, 0, window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

void Place(HWND control, const TodoBox& box) {
  MoveWindow(control, box.left, box.top, box.right - box.left, box.bottom - box.top, TRUE);
}

bool TextIsEmpty() {
  return GetWindowTextLengthA(TodoView().text) == 0;
}
void EnableApply(bool on) {
  EnableWindow(TodoView().apply, on);
}
// With an empty text the button keeps its state and is not disabled here. The date and category
// fields use this, so that changing them cannot offer an empty task for storing.
void EnableApplyWhenText() {
  if (!TextIsEmpty()) EnableApply(true);
}

int DayIndex(const DateRecord& date) {
  return GetDayIndex(date.year, date.month, date.day);
}

DateRecord Today() {
  DateRecord today{};
  GetToday(&today.year, &today.month, &today.day);
  return today;
}

int ReadPercentage() {
  char text[201] = {};
  GetWindowTextA(TodoView().percentage, text, sizeof text);
  return ParseTodoPercentage(text);
}
void WritePercentage(int percent) {
  SetWindowTextA(TodoView().percentage, FormatTodoPercentage(percent).c_str());
}

// The completion button shows a date, or "None" (null date or one the calendar rejects; the
// rejected date becomes today).
void ShowCompletionDate(DateRecord* date) {
  char text[32] = "None";
  if (date) {
    // A rejected date is replaced through the pointer, so a loaded item's v.completion turns into
    // today while the button still reads None. The next Apply then stores today.
    if (DayIndex(*date) < 0) {
      *date = Today();
    } else {
      FormatShortDate(text, sizeof text, date->day, date->month, date->year);
    }
  }
  SetWindowTextA(TodoView().completionButton, text);
}

void InvalidateDates() {
  const TodoViewState& v = TodoView();
  RECT dates = {v.layout.paneX, 75, v.layout.width, 111};
  InvalidateRect(v.window, &dates, TRUE);
}

void RepaintGrid() {
  TodoView().priorityGrid.InvalidateNumberGrid(ToRect(TodoView().layout.priorityGrid));
}

std::string CategoryText() {
  char text[kTodoCategoryTextSize] = {};
  GetWindowTextA(TodoView().category, text, sizeof text);
  return text;
}

// The category list and the categories the loaded items use.
void FillCategoryBox() {
  HWND box = TodoView().category;
  FillTodoCategoryList(box, 0, true);
  TodoStore& store = TheTodoStore();
  for (int i = 0; i < store.Count(); ++i) {
    TodoItem item{};
    if (store.GetTodoItemAt(&item, i) != 1 || item.category[0] == '\0') continue;
    char name[kTodoCategoryTextSize + 1] = {};
    std::memcpy(name, item.category, kTodoCategoryTextSize);
    // CB_FINDSTRINGEXACT ignores case, and -1 makes it search the whole list: with "Work" listed,
    // an item that says "work" adds nothing.
    if (SendMessageA(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(name)) == CB_ERR) {
      SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
  }
}

// The name goes to the category dialog in a buffer and comes back in it. The box is refilled
// before it takes the name, because the dialog may have changed the list. An unchanged name leaves
// Apply alone.
void ChooseCategory(HWND window) {
  const std::string before = CategoryText();
  char name[kTodoCategoryTextSize] = {};
  std::snprintf(name, sizeof name, "%s", before.c_str());
  EditTodoCategories(window, name);
  FillCategoryBox();
  SetWindowTextA(TodoView().category, name);
  if (before != name) EnableApplyWhenText();
}

// The loaded item's attached note, edited in "Notes" and stored under the to-do section.
void EditNote(HWND window) {
  if (!IsTodoItemLoaded()) {
    MessageBeep(0);
    return;
  }
  if (RefusedWhileLinking(TodoView().window)) return;
  const SyncStamp& stamp = TodoView().current.stamp;
  const auto low = static_cast<std::uint32_t>(stamp.recordIdLow);
  // The buffer starts as zeros and takes at most its size less one, so the note handed to the
  // dialog is terminated even when the stored text is longer.
  std::vector<char> buffer(kAttachedNoteBufferSize, '\0');
  std::string text;
  if (GetAttachedNote(low, stamp.recordIdHigh, &text)) {
    std::memcpy(buffer.data(), text.data(), std::min<std::size_t>(text.size(), buffer.size() - 1));
  }
  if (ShowAttachedNoteDialog(window, buffer.data()) == 1) {
    SetAttachedNoteText(kSectionTodo, low, stamp.recordIdHigh, buffer.data());
  }
}

// The pane as a record: dates, priority, percentage, completion date and category.
void FillRecordFromPane(TodoItem* item) {
  // Writes the pane's fields over the record the caller passes; id, stamp, link field and record
  // position stay the caller's. The text is not part of it, as Apply hands that to the store
  // separately.
  TodoViewState& v = TodoView();
  item->startYear = v.start.year;
  item->startMonth = v.start.month;
  item->startDay = v.start.day;
  item->endYear = v.due.year;
  item->endMonth = v.due.month;
  item->endDay = v.due.day;
  item->priority = static_cast<std::int8_t>(v.priorityGrid.current());
  item->percentComplete = static_cast<std::uint8_t>(ReadPercentage());
  // A completed item without a valid completion date (100 typed into the field) was completed
  // today.
  if (item->percentComplete == kTodoComplete && DayIndex(v.completion) < 0) v.completion = Today();
  item->completionDay = v.completion.day;
  item->completionMonth = v.completion.month;
  item->completionYear = v.completion.year;
  // Clearing the whole field first, and copying at most its size less one, keeps the name
  // terminated and leaves no bytes of a longer earlier name behind it.
  std::memset(item->category, 0, sizeof item->category);
  const std::string category = CategoryText();
  std::memcpy(item->category, category.data(),
              std::min(category.size(), sizeof item->category - 1));
}

// Stores the pane as a new task or over the loaded one. The changes go into a copy, while
// v.current stays as loaded: it is the old version for ReplaceTodoRecord and gives the old
// position and link field to compare with.
void Apply(HWND window) {
  TodoViewState& v = TodoView();
  if (RefusedWhileLinking(TodoView().window)) return;
  // The button's state is the sign that there is something to store. It has to be asked here
  // because a posted WM_COMMAND arrives even while the button is disabled.
  if (!IsWindowEnabled(v.apply)) {
    MessageBeep(0);
    return;
  }
  if (!IsTodoSpanAllowed(DayIndex(v.start), DayIndex(v.due))) {
    ShowInfoById(window, IDS_TODO_TOO_LONG);
    return;
  }
  // The length comes without the terminator, but GetWindowTextA counts it in the size, hence the
  // added ones. StripLineBreaks works on the buffer, so the length to store is measured afresh:
  // "Buy milk" has 8 characters and is stored with a length of 9.
  const int length = GetWindowTextLengthA(v.text);
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  GetWindowTextA(v.text, text.data(), length + 1);
  StripLineBreaks(text.data());
  const auto textLength = static_cast<std::int32_t>(std::strlen(text.data()) + 1);

  TodoStore& store = TheTodoStore();
  TodoItem item = v.current;
  FillRecordFromPane(&item);
  int stored = -1;
  if (IsTodoItemLoaded()) {
    // The new version is stored in the old one's place with its id; a failure stores the old
    // one again as it was.
    SetSyncStampState(&item.stamp, kStampEdited);
    std::int32_t restored = -1;
    stored = store.ReplaceTodoRecord(v.current, &item, text.data(), textLength, &restored);
    // An item with links whose new version landed at another record position has its links moved
    // there. A link field of -1 means there are none to move.
    if (stored == 1 && v.current.linkField != -1 &&
        item.recordPosition != v.current.recordPosition) {
      MoveItemLinks(kSectionTodo, item.id, item.recordPosition);
    }
  } else {
    // After ResetTodoPane v.current still holds most fields of the item loaded before, so a new
    // task needs a stamp of its own and a link field that says it has no links.
    InitSyncStamp(&item.stamp);
    item.linkField = -1;
    stored = store.InsertTodoRecord(&item, text.data(), textLength, false);
  }
  if (stored != 1) {
    ShowInfoById(window, IDS_CANNOT_WRITE_FILE);
    GoToTodoItem(v.current.id, 2, 1);
    return;
  }
  PlayEventSound(1);
  GoToTodoItem(item.id, 2, 1);
}

}  // namespace

int DeleteLoadedTodoItem(HWND window, LPARAM lParam) {
  TodoViewState& v = TodoView();
  if (RefusedWhileLinking(TodoView().window)) return 0;
  if (!IsTodoItemLoaded()) {
    MessageBeep(0);
    return 0;
  }
  if (lParam != IDC_TODO_DELETE && AskYesNoById(window, IDS_DELETE_TODO) != 1) return 0;
  TodoResultView& rows = TheTodoResultView();
  // The row index and the item are taken before the delete. The item is a copy because binned
  // points to it and its stamp is logged afterwards, whatever becomes of v.current in between.
  const int index = rows.SelectedIndex();
  const TodoItem item = v.current;
  // The bin copy, the item and its links go as one piece of work: a crash in the middle is
  // settled at the next open. Into the bin first: the delete's log entry drops the attached
  // note that the bin keeps. A delete that fails takes the copy back.
  const BinDeleteItem binned{kSectionTodo, item.id, item.recordPosition, &item, sizeof item};
  if (DeleteIntoBinOrWithout(window, binned, item.linkField != -1,
                             [&] { return TheTodoStore().DeleteTodoRecord(item, true); }) != 1) {
    ShowInfoById(window, IDS_CANNOT_WRITE_FILE);
    return 0;
  }
  LogDeletedSyncRecord(kSectionTodo, item.stamp);
  if (TodoResultList().count > 1) {
    TodoItem next{};
    // The row after the deleted one is wanted, held to the last listed row: with 10 rows, index 4
    // gives 5 and index 9 gives 9.
    if (rows.GetTodoItemAt(&next, std::min(index + 1, TodoResultList().count - 1)) == 1) {
      // Selecting the neighbour and clearing the selection at once leaves no row selected, in step
      // with the pane that ResetTodoPane empties below.
      rows.SelectTodoById(next.id, ToRowRect(v.layout.selectArea));
      rows.ClearTodoSelection();
    }
  }
  SyncTodoScrollBar();
  InvalidateRect(window, nullptr, TRUE);
  ResetTodoPane();
  PlayEventSound(2);
  if (lParam == IDC_TODO_DELETE) InstalledHooks<RecordDragHooks>().animateBasketDrop();
  return 1;
}

namespace {

// Sets the controls as if the user had made the change and lets Apply store them, so completing a
// task goes through the same checks as other edits.
void ToggleCompletion(HWND window) {
  TodoViewState& v = TodoView();
  if (!IsTodoItemLoaded()) {
    MessageBeep(0);
    return;
  }
  // The loaded percentage decides, not the one in the field: a task loaded at 100 goes to 0 even
  // if 50 has been typed meanwhile.
  if (v.current.percentComplete == kTodoComplete) {
    WritePercentage(0);
  } else {
    v.completion = Today();
    ShowCompletionDate(&v.completion);
    WritePercentage(100);
  }
  // Apply beeps and stores nothing while its button is disabled, so the button comes first. The
  // command is posted and runs after this one has returned.
  EnableApply(true);
  PostMessageA(window, WM_COMMAND, IDC_TODO_APPLY, 0);
}

void PickCompletionDate(HWND window) {
  TodoViewState& v = TodoView();
  DateRecord date =
      IsTodoItemLoaded()
          ? DateRecord{v.current.completionDay, v.current.completionMonth, v.current.completionYear}
          : Today();
  // The picker starts at the loaded item's completion date, or at today when that date is invalid
  // or no item is loaded.
  if (DayIndex(date) < 0) date = Today();
  RECT button;
  GetWindowRect(v.completionButton, &button);
  if (PickDate(window, &date.year, &date.month, &date.day, nullptr, button.left - 170,
               button.top - 30) != 1) {
    return;
  }
  // The order matters: writing the percentage sends EN_CHANGE, and PercentageChanged then shows
  // today's date at 100. The picked date has to be shown after that, or the button would read
  // today while v.completion holds the picked date.
  v.completion = date;
  EnableApplyWhenText();
  WritePercentage(100);
  ShowCompletionDate(&v.completion);
}

void PercentageChanged(int notification) {
  TodoViewState& v = TodoView();
  const int percent = ReadPercentage();
  if (notification == EN_CHANGE) {
    // LoadTodoItemIntoPane fills the field and so comes here as well; comparing with the loaded
    // value keeps an unchanged percentage from counting as an edit. Without a loaded item the
    // percentage does not enable Apply.
    if (GetWindowTextLengthA(v.percentage) > 0 && !TextIsEmpty() && IsTodoItemLoaded() &&
        percent != v.current.percentComplete) {
      EnableApply(true);
    }
  } else if (notification != EN_KILLFOCUS) {
    return;
  }
  if (percent == 100) {
    DateRecord today = Today();
    ShowCompletionDate(&today);
  } else {
    ShowCompletionDate(nullptr);
  }
  // The field is put into its standard form when the focus leaves it. Doing so on EN_CHANGE would
  // send EN_CHANGE again from within its own handling.
  if (notification == EN_KILLFOCUS) WritePercentage(percent);
}

// The suggestion picker puts each selected suggestion into the text box; Cancel brings back the
// text that was there before.
void ChooseTodoSuggestion(HWND window) {
  TodoViewState& v = TodoView();
  const int length = GetWindowTextLengthA(v.text);
  std::vector<char> before(static_cast<std::size_t>(length) + 1, '\0');
  GetWindowTextA(v.text, before.data(), length + 1);
  // While the picker is open its choices go to SetTodoEditText. The target that was set before is
  // put back afterwards, whatever the picker returned.
  LiveSuggestionTarget previous = SetLiveSuggestionTarget(kSectionTodo, SetTodoEditText);
  const int chosen = ChooseSuggestion(window, kSectionTodo, nullptr);
  SetLiveSuggestionTarget(kSectionTodo, previous);
  if (chosen == 1) {
    // A multiline edit control sends no EN_CHANGE for text set through WM_SETTEXT, so Apply is
    // enabled directly here.
    EnableApply(true);
    SetFocus(v.text);
  } else {
    SetWindowTextA(v.text, before.data());
  }
}

}  // namespace

void CreateTodoPane(HWND window) {
  TodoViewState& v = TodoView();
  const ShellFonts& fonts = Shell().fonts;
  v.text = MakeControl(window, "EDIT", "",
                       WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 0,
                       IDC_TODO_TEXT, fonts.sans11);
  SendMessageA(v.text, EM_LIMITTEXT, kPaneTextLimit, 0);
  v.apply = MakeControl(window, "BUTTON", "Apply", WS_VISIBLE | BS_OWNERDRAW, 0, IDC_TODO_APPLY,
                        fonts.sans11Bold);
  // Delete and Reset are created without WS_VISIBLE, and MoveTodoPane gives them no place. Their
  // ids still serve as commands, which the window posts for the delete and escape keys.
  v.deleteButton = MakeControl(window, "BUTTON", "&Delete", 0, 0, IDC_TODO_DELETE, fonts.sans11);
  MakeControl(window, "BUTTON", "&Reset", 0, 0, IDC_TODO_RESET, fonts.sans11);
  v.percentage = MakeControl(window, "EDIT", "", WS_VISIBLE | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                             IDC_TODO_PERCENTAGE, fonts.sans11);
  SendMessageA(v.percentage, EM_LIMITTEXT, 4, 0);
  v.completionButton = MakeControl(window, "BUTTON", "12/20/2002", WS_VISIBLE | BS_PUSHBUTTON, 0,
                                   IDC_TODO_COMPLETION_DATE, fonts.small9Bold);
  v.category = MakeControl(window, "COMBOBOX", "",
                           WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL, 0,
                           IDC_TODO_CATEGORY, fonts.sans11);
  SendMessageA(v.category, CB_LIMITTEXT, kTodoCategoryTextSize - 1, 0);
  v.categoryButton = MakeControl(window, "BUTTON", "...", WS_VISIBLE | BS_PUSHBUTTON, 0,
                                 IDC_TODO_CATEGORY_LIST, fonts.sans11Bold);
  v.start = v.due = TodoDate;
}

void MoveTodoPane() {
  TodoViewState& v = TodoView();
  const TodoLayout& l = v.layout;
  Place(v.text, l.textBox);
  Place(v.apply, l.apply);
  Place(v.percentage, l.percentage);
  Place(v.completionButton, l.completionButton);
  Place(v.category, l.categoryBox);
  Place(v.categoryButton, l.categoryButton);
}

// A date button's picture in the system's button colours: its light grey becomes the button
// face (lightened while raised), white the highlight and grey the shadow. False when the
// picture cannot be had.
bool DrawTodoDateButton(HDC dc, int x, int y, const char* name, bool pressed) {
  // The replacements below change the picture's pixels and depend on the current system colours,
  // so it is loaded for each painting and deleted afterwards.
  HBITMAP picture = LoadBitmapPicture(GetModuleHandleA(nullptr), name);
  if (!picture) return false;
  const ColorValue face = GetSysColor(COLOR_BTNFACE);
  ReplaceBitmapColor(picture, MakeColor(255, 255, 255), GetSysColor(COLOR_BTNHIGHLIGHT));
  ReplaceBitmapColor(picture, MakeColor(128, 128, 128), GetSysColor(COLOR_BTNSHADOW));
  ReplaceBitmapColor(picture, MakeColor(192, 192, 192), pressed ? face : LightenColor(face, 10));
  DrawBitmap(dc, picture, x, y);
  DeleteObject(picture);
  return true;
}

void PaintTodoPaneDates(HDC dc) {
  const TodoViewState& v = TodoView();
  const int x0 = v.layout.paneX, w = v.layout.width;
  // Two boxes side by side with a gap: with x0 400 and w 700, half is 149, the start box runs from
  // 400 to 545 and the due box from 549 to 694.
  const int half = (w - x0) / 2 - 1;
  const ShellFonts& fonts = Shell().fonts;
  HGDIOBJ oldFont = SelectObject(dc, fonts.sans11);
  SetBkMode(dc, TRANSPARENT);
  struct DateBox {
    int left, right;
    const char* label;
    const DateRecord& date;
    bool pressed;
    const char* picture;
  };
  const DateBox boxes[2] = {
      {x0, x0 + half - 4, "Start", v.start, v.startPressed,
       v.startPressed ? IDB_TODO_START_BUTTON_PRESSED : IDB_TODO_START_BUTTON},
      {x0 + half, w - 6, "Due", v.due, v.duePressed,
       v.duePressed ? IDB_TODO_DUE_BUTTON_PRESSED : IDB_TODO_DUE_BUTTON}};
  for (const DateBox& box : boxes) {
    RECT button = {box.left, 75, box.right, 92};
    // The clip keeps a picture larger than the button inside it. RestoreDC lifts it again, so that
    // the date field below the button can be drawn.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, button.left, button.top, button.right, button.bottom);
    const bool drawn = DrawTodoDateButton(dc, box.left, 75, box.picture, box.pressed);
    RestoreDC(dc, saved);
    if (!drawn) {
      FillRect(dc, &button, GetSysColorBrush(COLOR_BTNFACE));
      DrawEdge(dc, &button, box.pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    }
    // The label stands beside the picture's calendar page.
    RECT label = button;
    label.left += 20 + (box.pressed ? 1 : 0);
    label.top += box.pressed ? 1 : 0;
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextA(dc, box.label, -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    RECT field = {box.left, 93, box.right, 110};
    FillRect(dc, &field, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW);
    RECT frame = {box.left, 93, box.right - 1, 109};
    FrameRect(dc, &frame, shadow);
    char text[32];
    FormatShortDate(text, sizeof text, box.date.day, box.date.month, box.date.year);
    TextOutA(dc, box.left + 3, 95, text, static_cast<int>(std::strlen(text)));
  }
  char label[32];
  std::snprintf(label, sizeof label, "%c Complete", '%');
  TextOutA(dc, x0 - 2, 114, label, static_cast<int>(std::strlen(label)));
  TextOutA(dc, x0 + half - 2, 114, "Completed on", 12);
  TextOutA(dc, x0, 151, "Categories", 10);
  SelectObject(dc, oldFont);
}

// The record position alone decides. The id is no sign, because ResetTodoPane leaves the old one
// in v.current.
bool IsTodoItemLoaded() {
  return TodoView().current.recordPosition != -1;
}

// Takes the item over as v.current, fills the controls from it and leaves nothing to apply.
// Setting the percentage field comes back through HandleTodoPaneCommand while this runs, which is
// why the order of the steps below matters.
void LoadTodoItemIntoPane(const TodoItem& item) {
  TodoViewState& v = TodoView();
  TodoStore& store = TheTodoStore();
  v.current = item;
  // The whole stored text is loaded, also one longer than the pane usually takes, so that
  // Apply never cuts it.
  const std::int32_t length = store.ReadTodoTextLength(item);
  // At least one byte is kept, so text.back() exists even for a length of 0. The last byte is then
  // forced to zero; in a text stored by Apply that byte is the terminator it counted.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (length > 0) store.ReadTodoText(item, text.data(), length);
  text.back() = '\0';
  SendMessageA(v.text, EM_LIMITTEXT, std::max<std::int32_t>(kPaneTextLimit, length), 0);
  SetWindowTextA(v.text, text.data());
  v.priorityGrid.SelectNumberGridCell(item.priority, 0);
  RepaintGrid();
  v.start = {item.startDay, item.startMonth, item.startYear};
  v.due = {item.endDay, item.endMonth, item.endYear};
  InvalidateDates();
  EnableWindow(v.deleteButton, TRUE);
  WritePercentage(item.percentComplete);
  // The percentage is read back from the field, so that PercentageChanged later compares two
  // values that went through the same formatting and parsing.
  v.current.percentComplete = static_cast<std::uint8_t>(ReadPercentage());
  v.completion = {item.completionDay, item.completionMonth, item.completionYear};
  // Comes after WritePercentage, whose EN_CHANGE would otherwise put today's date over the stored
  // one.
  ShowCompletionDate(item.percentComplete == kTodoComplete ? &v.completion : nullptr);
  FillCategoryBox();
  char category[kTodoCategoryTextSize + 1] = {};
  std::memcpy(category, item.category, kTodoCategoryTextSize);
  SetWindowTextA(v.category, category);
  // Comes last, because a notification from the controls filled above may have enabled the button.
  EnableApply(false);
}

// Leaves an empty pane ready for a new task and no row selected. Of v.current just the record
// position, priority and link field are reset; the other fields are stale until the next load.
void ResetTodoPane() {
  TodoViewState& v = TodoView();
  v.start = v.due = TodoDate;
  InvalidateDates();
  v.priorityGrid.SelectNumberGridCell(1, 0);
  RepaintGrid();
  v.current.recordPosition = -1;
  v.current.priority = 1;
  v.current.linkField = -1;
  EnableApply(false);
  EnableWindow(v.deleteButton, FALSE);
  SendMessageA(v.text, EM_LIMITTEXT, kPaneTextLimit, 0);
  SetWindowTextA(v.text, "");
  EnableApply(false);
  TheTodoResultView().DeselectTodoItem(DrawTodoSelection);
  ShowCompletionDate(nullptr);
  WritePercentage(0);
  FillCategoryBox();
  SetWindowTextA(v.category, "");
}

// True means that the press was on a date button and is used up, even when the picker was
// cancelled or the dates are locked.
bool PressTodoDateButton(HWND window, int x, int y) {
  TodoViewState& v = TodoView();
  const bool start = v.layout.startDateHit.Contains(x, y);
  if (!start && !v.layout.dueDateHit.Contains(x, y)) return false;
  if (IsTodoItemLoaded() && v.current.priority == 10) {
    ShowInfoById(window, IDS_TODO_DATE_LOCKED);
    return true;
  }
  bool& pressed = start ? v.startPressed : v.duePressed;
  pressed = true;
  InvalidateDates();
  UpdateWindow(window);
  DateRecord date = start ? v.start : v.due;
  RECT frame;
  GetWindowRect(window, &frame);
  if (PickDate(window, &date.year, &date.month, &date.day, nullptr,
               frame.left + v.layout.paneX - 100, frame.top + 50) == 1) {
    if (start) {
      v.start = date;
      // A start date later than the due date takes the due date along: start moved to the 10th
      // with due on the 5th makes both the 10th. A due date before the start is refused with a
      // beep instead.
      if (DayIndex(date) > DayIndex(v.due)) v.due = date;
      EnableApplyWhenText();
    } else if (DayIndex(date) < DayIndex(v.start)) {
      MessageBeep(0);
    } else {
      v.due = date;
      EnableApplyWhenText();
    }
  }
  pressed = false;
  InvalidateDates();
  return true;
}

// Returns true when the command is one of the pane's, even if it had no effect, and
// HandleTodoCommand then looks no further.
bool HandleTodoPaneCommand(HWND window, int command, int notification, LPARAM lParam) {
  TodoViewState& v = TodoView();
  switch (command) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
      // Commands 1 to 9 are priorities. A control's notification carries its window handle in
      // lParam, so the test for zero leaves menus, keys and posted commands.
      if (lParam == 0 && !TextIsEmpty()) {
        v.priorityGrid.SelectNumberGridCell(command, 0);
        RepaintGrid();
        EnableApply(true);
      }
      return true;
    case IDC_TODO_APPLY:
      Apply(window);
      return true;
    case IDC_TODO_DELETE:
      DeleteLoadedTodoItem(window, lParam);
      return true;
    case IDC_TODO_RESET:
      ResetTodoPane();
      return true;
    case IDC_TODO_TEXT:
      if (notification == EN_CHANGE) EnableApply(!TextIsEmpty());
      return true;
    case IDC_TODO_PERCENTAGE:
      PercentageChanged(notification);
      return true;
    case IDC_TODO_COMPLETION_DATE:
      if (notification == BN_CLICKED) PickCompletionDate(window);
      return true;
    case IDC_TODO_CATEGORY:
      if (notification == CBN_EDITUPDATE || notification == CBN_SELCHANGE) EnableApplyWhenText();
      return true;
    case IDC_TODO_CATEGORY_LIST:
      ChooseCategory(window);
      return true;
    case IDM_ATTACHED_NOTES:
      EditNote(window);
      return true;
    case IDM_TODO_COMPLETED:
      ToggleCompletion(window);
      return true;
    case IDM_TODO_SUGGESTION:
      ChooseTodoSuggestion(window);
      return true;
  }
  return false;
}
