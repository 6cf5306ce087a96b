#include "store/sections/item_link_hooks.h"

#include <utility>

namespace {
ItemLinkHooks g_links;
}  // namespace

ItemLinkHooks SetItemLinkHooks(ItemLinkHooks hooks) {
  return std::exchange(g_links, std::move(hooks));
}

void RemoveItemLinks(int section, std::int32_t id, std::int32_t position) {
  if (g_links.removeLinks) g_links.removeLinks(section, id, position);
}

void MoveItemLinks(int section, std::int32_t id, std::int32_t newPosition) {
  if (g_links.moveLinks) g_links.moveLinks(section, id, newPosition);
}
