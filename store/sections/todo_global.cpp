#include "store/sections/todo_global.h"

TodoStore& TheTodoStore() {
  static TodoStore store;
  return store;
}

TodoResultView& TheTodoResultView() {
  static TodoResultView view(TheTodoStore(), TodoResultList());
  return view;
}

int OpenTheTodoStore() {
  TodoStore& store = TheTodoStore();
  store.SetResultListFlag(true);
  TheTodoResultView().Attach();
  return store.OpenTodoStore(true, false, kTodoStoreCapacity);
}

void CloseTheTodoStore() {
  TheTodoResultView().ClearTodoSelection();
  TheTodoStore().CloseTodoStore();
}
