// What the to-do store asks of its neighbours: the wait cursor around a lengthy operation,
// which the to-do window installs (links go through item_link_hooks.h). Tests install their
// own; with no hook set nothing is shown.
#pragma once

#include <functional>

#include "platform/hook_table.h"

struct TodoBusyHooks {
  // Called with true before a lengthy store operation and with false after it.
  std::function<void(bool busy)> busy;
};

// Calls the busy hook for the lifetime of the object.
class TodoBusyScope {
 public:
  TodoBusyScope();
  ~TodoBusyScope();
  TodoBusyScope(const TodoBusyScope&) = delete;
  TodoBusyScope& operator=(const TodoBusyScope&) = delete;
};
