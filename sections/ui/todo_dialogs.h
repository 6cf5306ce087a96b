// The To Do window's dialogs: the custom view and the category list with its two name dialogs.
#pragma once

#include <windows.h>

#include "sections/todo_view.h"

// "Custom View" on the options; 1 when the user chose OK (the options then hold the choices).
int ShowCustomViewDialog(HWND owner, TodoViewOptions* options);
// "Edit Categories" with name (25 bytes) preselected; on OK the name receives the chosen
// category (empty when none was selected). The dialog's result: IDOK or 0.
INT_PTR EditTodoCategories(HWND owner, char* name);
// Adds the stored category names to a list box (kind 1) or combo box (any other kind), emptied
// first when reset is set.
void FillTodoCategoryList(HWND control, int kind, bool reset);
// Hands the default category names of the program's texts to the category list, so that a new
// list starts with them.
void LoadTodoCategoryTexts();
