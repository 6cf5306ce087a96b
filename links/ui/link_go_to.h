// Going from a link to the item at its other end: the item is read at its position and shown in
// its section window (a link item is opened instead).
#pragma once

#include <cstdint>

// The section switch plays its zoom over the MDI client area first when the item's section is
// not the active one (not for a link item).
void GoToLinkedItem(int section, std::int32_t id, std::int32_t position);
