/*
 * Passes link removals and moves on to the installed hooks; a hook that is not set is skipped.
 */
#include "store/sections/item_link_hooks.h"

void RemoveItemLinks(int section, std::int32_t id, std::int32_t position) {
  if (const auto& remove = InstalledHooks<ItemLinkHooks>().removeLinks)
    remove(section, id, position);
}

void MoveItemLinks(int section, std::int32_t id, std::int32_t newPosition) {
  if (const auto& move = InstalledHooks<ItemLinkHooks>().moveLinks) move(section, id, newPosition);
}
