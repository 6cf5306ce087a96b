// The to-do store of the open database and the list model of the to-do view over it, from
// OpenAllData to CloseAllData.
#pragma once

#include "store/sections/todo_result_list.h"
#include "store/sections/todo_store.h"

TodoStore& TheTodoStore();
TodoResultView& TheTodoResultView();

// Opens the global store with the result-list flag, saving today's month as the month filter
// and loading nothing yet, its rows mirrored into the to-do result list; 1.
int OpenTheTodoStore();
// Frees its item block.
void CloseTheTodoStore();
