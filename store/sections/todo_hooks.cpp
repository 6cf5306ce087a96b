#include "store/sections/todo_hooks.h"

#include <utility>

#include "store/engine/section_codes.h"

namespace {
TodoBusyHook g_busy;
TodoLinkHooks g_links;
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

TodoLinkHooks SetTodoLinkHooks(TodoLinkHooks hooks) {
  return std::exchange(g_links, std::move(hooks));
}

void RemoveTodoLinks(std::int32_t id, std::int32_t position) {
  if (g_links.removeLinks) g_links.removeLinks(kSectionTodo, id, position);
}

void MoveTodoLinks(std::int32_t id, std::int32_t newPosition) {
  if (g_links.moveLinks) g_links.moveLinks(kSectionTodo, id, newPosition);
}
