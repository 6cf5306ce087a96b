// Choosing contacts for the other subsystems: the mail merge's and the handheld's selection of
// contacts that pass a filter, and the program-wide text search.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/records/selection_entries.h"

// Adds {1, record number, 0, stamp} for each contact (in Name order) that passes the selection's
// group, field, date (creation date) and, with pendingOnly, pending filters, until `maximum`
// items are there. With an id (idLow or idHigh not 0) only the contact of that 64-bit sync id
// is added, and the walk ends there. 1, or 0 when the named group is unknown or the Name index
// cannot be chosen.
int QueryAddresses(const SelectionFilter& filter, std::vector<AddressSelectionItem>* items,
                   int maximum, std::int32_t idLow, std::int32_t idHigh, int pendingOnly);

// Hands report the line "record number, unique id, name" once for every contact with a field
// that contains the text (case ignored). 1 after the walk, 0 when there is no contact, -1 when
// the Name index cannot be chosen.
using AddressSearchReport = std::function<void(const char* line)>;
int SearchAddresses(const std::string& text, const AddressSearchReport& report);
