// Stand-in for the address store's contact query until it lands in address/: fills the address
// list of a selection with the contacts that pass the filter, walking the table in Name order and
// leaving its group filter, sort index and position as they were.
#pragma once

#include <cstdint>
#include <vector>

#include "store/records/section_selection.h"

// 1 after the walk; 0 (an empty list) when the filter names a group that is not in use or the
// Name index cannot be chosen. With an id (low or high not 0) only the contact with that sync
// id is taken and the walk ends there. The available byte of every entry is 0.
int QueryAddressSelection(const SelectionFilter& filter, std::vector<AddressSelectionItem>* items,
                          int capacity, std::int32_t idLow, std::int32_t idHigh, int pendingOnly);
