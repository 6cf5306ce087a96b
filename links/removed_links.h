// The links of items about to go, as a journaled step names them: the items at the other ends
// with the link fields they are left, worked out before anything changes, so that settling the
// step after a crash or a power loss sets each field to its final value however far the work
// had come (a relative change could be lost or made twice).
#pragma once

#include <cstdint>
#include <vector>

#include "links/intent_journal.h"

// The other ends of the links of the items (each counted once per link; ends among the items
// themselves left out) with the field each keeps once those links are gone.
std::vector<OtherEndIntent> OtherEndsAfterRemoving(const std::vector<std::int32_t>& ids);
// Removes every link of the items and gives each other end its final field; a link item at an
// end is deleted. Doing it again changes nothing.
void RemoveLinksAndSetEnds(const std::vector<std::int32_t>& ids,
                           const std::vector<OtherEndIntent>& ends);
// Gives each end its final field, deleting a link item at an end.
void SetFinalLinkFields(const std::vector<OtherEndIntent>& ends);
