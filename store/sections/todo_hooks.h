// What the to-do store asks of its neighbours: the wait cursor around a lengthy operation,
// which the to-do window installs, and the link bookkeeping of the record links store. Tests
// install their own; with no hook set nothing is shown and no link changes.
#pragma once

#include <cstdint>
#include <functional>

// Called with true before a lengthy store operation and with false after it.
using TodoBusyHook = std::function<void(bool busy)>;
// Returns the hook it replaces.
TodoBusyHook SetTodoBusyHook(TodoBusyHook hook);

// Calls the busy hook for the lifetime of the object.
class TodoBusyScope {
 public:
  TodoBusyScope();
  ~TodoBusyScope();
  TodoBusyScope(const TodoBusyScope&) = delete;
  TodoBusyScope& operator=(const TodoBusyScope&) = delete;
};

struct TodoLinkHooks {
  // Removes every link of an item (section, unique id, record position).
  std::function<void(int section, std::int32_t id, std::int32_t position)> removeLinks;
  // Points the links of an item at its new record position after a rewrite.
  std::function<void(int section, std::int32_t id, std::int32_t newPosition)> moveLinks;
};
// Returns the hooks they replace.
TodoLinkHooks SetTodoLinkHooks(TodoLinkHooks hooks);
void RemoveTodoLinks(std::int32_t id, std::int32_t position);
void MoveTodoLinks(std::int32_t id, std::int32_t newPosition);
