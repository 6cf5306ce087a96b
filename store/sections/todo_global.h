// The to-do store of the open database, from OpenAllData to CloseAllData.
#pragma once

#include "store/sections/todo_store.h"

TodoStore& TheTodoStore();

// Opens the global store with the result-list flag, saving today's month as the month filter
// and loading nothing yet; 1. The to-do view's list model listens to it (sections/).
int OpenTheTodoStore();
// Frees its item block.
void CloseTheTodoStore();
