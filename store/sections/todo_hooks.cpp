/*
 * Brackets a scope with busy(true) and busy(false), looking the hook up afresh at each end.
 */
#include "store/sections/todo_hooks.h"

TodoBusyScope::TodoBusyScope() {
  const TodoBusyHooks& hooks = InstalledHooks<TodoBusyHooks>();
  if (hooks.busy) hooks.busy(true);
}

TodoBusyScope::~TodoBusyScope() {
  const TodoBusyHooks& hooks = InstalledHooks<TodoBusyHooks>();
  if (hooks.busy) hooks.busy(false);
}
