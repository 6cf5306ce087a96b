/*
 * Keeps one function-local static store, built on first use and shared by opening, closing and
 * other callers.
 */
#include "store/sections/todo_global.h"

TodoStore& TheTodoStore() {
  static TodoStore store;
  return store;
}

int OpenTheTodoStore() {
  TodoStore& store = TheTodoStore();
  store.SetResultListFlag(true);
  return store.OpenTodoStore(true, false, kTodoStoreCapacity);
}

void CloseTheTodoStore() {
  TheTodoStore().CloseTodoStore();
}
