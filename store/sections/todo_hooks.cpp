#include "store/sections/todo_hooks.h"

#include <utility>

namespace {
TodoBusyHook g_busy;
}  // namespace

TodoBusyHook SetTodoBusyHook(TodoBusyHook hook) {
  return std::exchange(g_busy, std::move(hook));
}

TodoBusyScope::TodoBusyScope() {
  if (g_busy) g_busy(true);
}

TodoBusyScope::~TodoBusyScope() {
  if (g_busy) g_busy(false);
}
