// The link bookkeeping a store runs after it rewrote an item at a new record position.
#pragma once

#include <cstdint>

// Re-points both directions of every link of the item (section, unique id) at its new
// position. 1, or -1 when the link table cannot be read or written.
int MoveItemLinks(int section, std::int32_t uniqueId, std::int32_t newPosition);
