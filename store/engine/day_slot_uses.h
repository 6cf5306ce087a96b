// What the int32 at offset 25 of each day slot of the item file holds. Most slots hold the head
// of a store's chain or -1; a few hold a value instead (the data version stamp, the taken link
// project ids, six reserved values of the repair tool). The start-up check and the repair tool
// both read the day index through this one table, so that they agree on what a sound file is.
#pragma once

#include <cstdint>

enum class SpecialSlotUse {
  kUnused,         // -1 (nothing reads it)
  kChainHead,      // anniversaries, notes, link projects, attached notes, link items
  kVersionStamp,   // 1 January 2001
  kLinkProjectId,  // 2 January to 11 April 1998: the id i of the i-th day while taken, else -1
  kReservedValue,  // 1 to 6 January 1995: kept as they are
};

SpecialSlotUse GetSpecialSlotUse(int dayIndex);

// The day slot of the link project id (0..99), and the id a slot stands for (-1 for another slot).
constexpr int kLinkProjectIdCount = 100;
int LinkProjectIdSlot(std::int32_t id);
std::int32_t LinkProjectIdOfSlot(int dayIndex);

// True when the value is one that slot may hold in a sound item file, a chain head aside (its
// chain is checked where it leads).
bool IsSoundSpecialValue(int dayIndex, std::int32_t value);
