// The To Do edit popup and context menu (todo_view.rc) as the selected task makes them: the
// hooks of the To Do registry row.
#pragma once

#include <windows.h>

// itemState kTodoItemCompleted (menus.h): the selected task is completed.
void PrepareTodoContextMenu(HMENU menu, int selection, int linkState, int itemState);
void UpdateTodoMenuStates(HMENU menu, int selection, int linkState, int itemState);
