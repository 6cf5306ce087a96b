// The link bookkeeping a store runs after it rewrote an item at a new record position.
#pragma once

#include <cstdint>

// Re-points both directions of every link of the item (section, unique id) at its new
// position (the move hook of the section stores). 1, or -1 when the link table cannot be read or
// written.
int MoveLinksInTable(int section, std::int32_t uniqueId, std::int32_t newPosition);

// Stores a link between two items in both directions in a link project. 1, or -1 when the
// link table cannot be written (a first direction already stored is taken back).
struct LinkEnd;
int StoreLinkBothWays(const LinkEnd& first, const LinkEnd& second, std::int32_t project);
