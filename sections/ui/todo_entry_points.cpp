// What other parts of the program ask of the To Do window (todo_entry_points.h): going to an
// item, showing every item, refreshing the list, the edit popup's states, an item's new links.
#include "sections/ui/todo_entry_points.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "sections/todo_result_list.h"
#include "sections/ui/todo_view_ids.h"
#include "sections/ui/todo_view_state.h"
#include "shell/common/result_tables.h"
#include "shell/frame/ui/menus.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/section_codes.h"
#include "store/sections/todo_filter.h"
#include "store/sections/todo_global.h"
#include "store/sections/todo_record.h"

namespace {

bool ViewIsActive() {
  return TodoViewExists() && GetActiveSection() == kSectionTodo;
}

}  // namespace

void GoToTodoItem(std::int32_t id, int mode, int reload) {
  // SendMessageA returns after the command has been handled, so the check below already sees a
  // window that the command created.
  if (mode == 1) SendMessageA(Shell().frame, WM_COMMAND, kSectionTodo, 0);
  if (!TodoViewExists()) return;
  if (reload) TheTodoStore().ReloadTodoList();
  TodoViewState& v = TodoView();
  if (ViewIsActive()) {
    TodoResultView& rows = TheTodoResultView();
    // Read before SelectTodoById, which may change the selection; the fallback below starts from
    // this row.
    const int previous = rows.SelectedIndex();
    if (rows.SelectTodoById(id, ToRowRect(v.layout.selectArea)) >= 0) {
      TodoItem item{};
      if (rows.GetSelectedTodoItem(&item) == 1) {
        LoadTodoItemIntoPane(item);
        SyncTodoScrollBar();
        RepaintTodoList(true);
        return;
      }
    } else if (TodoResultList().count > 1) {
      TodoItem next{};
      // Takes the row after the former one, held to the last row: with 10 rows, 4 gives 5 and 9
      // stays 9. Without a former row, -1 gives row 0.
      const int index = std::min(previous + 1, TodoResultList().count - 1);
      if (rows.GetTodoItemAt(&next, index) == 1) {
        rows.SelectTodoById(next.id, ToRowRect(v.layout.selectArea));
        rows.ClearTodoSelection();
      }
      RepaintTodoList(true);
    }
  }
  // Reached when the item was not loaded or the section is not the active one; the pane is emptied
  // so that it shows no stale item.
  ResetTodoPane();
  SyncTodoScrollBar();
}

void ShowAllTodoItems() {
  if (GetActiveSection() != kSectionTodo || !TodoViewExists()) {
    SendMessageA(Shell().frame, WM_COMMAND, kSectionTodo, 0);
  }
  if (!TodoViewExists()) return;
  if (TheTodoStore().Filter().kind != kTodoFilterAll) {
    ApplyTodoFilterTab(IDC_TODO_TAB_ALL, true, false);
  }
}

void RefreshTodoView() {
  if (!TodoViewExists()) return;
  ResetTodoPane();
  TheTodoStore().ReloadTodoList();
  SyncTodoScrollBar();
  RepaintTodoList(true);
}

void LoadTodoViewOptions(int repaint) {
  // The view's display options are read where the list is painted.
  if (repaint == 1 && TodoViewExists()) RepaintTodoList(true);
}

void UpdateTodoMenu(int flag) {
  if (flag != 1) return;
  const TodoViewState& v = TodoView();
  // Without a window or a loaded item, the menu gets the states for no selection, and the fields
  // of the current item are not consulted.
  const bool loaded = TodoViewExists() && IsTodoItemLoaded();
  UpdateMenuStates(kSectionTodo, loaded ? kSelectionItem : kSelectionNone,
                   loaded && v.current.linkField != -1 ? 1 : 0,
                   loaded && v.current.percentComplete == kTodoComplete ? kTodoItemCompleted : 0);
}

// If another row is selected, the item's own row is selected first, because PutSelectedTodoItem
// writes to the selected row. An item that is not in the list is left alone.
void UpdateTodoItemLinks(const TodoItem& item) {
  TodoResultView& rows = TheTodoResultView();
  TodoItem selected{};
  if (rows.GetSelectedTodoItem(&selected) != 1 || selected.id != item.id) {
    if (!TodoViewExists() ||
        rows.SelectTodoById(item.id, ToRowRect(TodoView().layout.selectArea)) < 0 ||
        rows.GetSelectedTodoItem(&selected) != 1) {
      return;
    }
  }
  selected.linkField = item.linkField;
  rows.PutSelectedTodoItem(selected);
  // The pane holds its own copy of the item, and UpdateTodoMenu reads the link field from that
  // copy.
  if (TodoView().current.id == item.id) TodoView().current.linkField = item.linkField;
  if (TodoViewExists()) RepaintTodoList(true);
}

void SetTodoEditText(const char* text) {
  if (TodoViewExists()) SetWindowTextA(TodoView().text, text);
}
