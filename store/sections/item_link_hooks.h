// The link bookkeeping of the record links store, which the section stores reach through these
// hooks (the links store installs them; tests install their own; unset hooks do nothing). An
// item is named by its section code, unique id and record position.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/hook_table.h"

struct ItemLinkHooks {
  // Removes every link of an item.
  std::function<void(int section, std::int32_t id, std::int32_t position)> removeLinks;
  // Points the links of an item at its new record position after a rewrite.
  std::function<void(int section, std::int32_t id, std::int32_t newPosition)> moveLinks;
};
// Through the installed hooks.
void RemoveItemLinks(int section, std::int32_t id, std::int32_t position);
void MoveItemLinks(int section, std::int32_t id, std::int32_t newPosition);
