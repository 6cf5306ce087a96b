/*
 * Lends a freshly loaded to-do store to a walk and closes it afterwards; the export and the print
 * data differ just in the function they pass and in their failure value.
 */
#include "exchange/all_todo_items.h"

#include "store/sections/todo_exchange.h"

namespace {
constexpr int kTodoWalkCapacity = 10000;
}  // namespace

int WithAllTodoItems(const std::function<int(TodoStore&)>& walk, int fail) {
  TodoStore store;
  if (store.OpenTodoStore(false, false, kTodoWalkCapacity) != 1) return fail;
  // Set before the reload, so that the list is loaded under this filter.
  store.SetTodoFilterAll(false);
  store.ReloadTodoList();
  int result = walk(store);
  store.CloseTodoStore();
  return result;
}

int ExportAllTodoItems(const ExchangeOptions& options) {
  return WithAllTodoItems([&options](TodoStore& store) { return ExportTodoFile(store, options); },
                          0);
}

int WriteAllTodoItemsPrintFile(ExchangeOptions* options) {
  return WithAllTodoItems(
      [options](TodoStore& store) { return WriteTodoPrintFile(store, *options); }, -1);
}
