// Every to-do item, loaded into a store of its own for one export, print or web walk (the
// to-do window's filter and list stay as they are).
#pragma once

#include <functional>

#include "store/records/exchange_options.h"
#include "store/sections/todo_store.h"

// Opens a store for 10000 items with the filter of all items (not saved), loads its list and
// answers what walk answers; fail when the store cannot be opened.
int WithAllTodoItems(const std::function<int(TodoStore&)>& walk, int fail);

// The export file of every item (0 when the store cannot be opened), and its print data (a
// PrintDataWriter; -1 when the store cannot be opened).
int ExportAllTodoItems(const ExchangeOptions& options);
int WriteAllTodoItemsPrintFile(ExchangeOptions* options);
