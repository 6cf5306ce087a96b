// The contacts of a key range of one group, copied for the print dialog's list of chosen
// records.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "address/address_record.h"

// The most contacts one range takes.
constexpr int kAddressRangeLimit = 10000;

struct PrintRecordEntry {
  std::int32_t marker = 0;                // -1 for an entry of a collected range
  std::unique_ptr<AddressRecord> record;  // none: the entry is skipped
  std::int32_t recordNumber = 0;
};

// Fills entries with copies of the contacts of the named group in the order of the sort index
// (2..11) whose key lies from fromKey (empty: the first) up to toKey (compared without case over
// 80 characters; empty: to the end); at most 10000. 0 always; nothing is added for an unknown
// group or sort index. The table's group filter, sort index and positions stay as they were.
int CollectAddressRange(const std::string& groupName, int sortIndex, const std::string& fromKey,
                        const std::string& toKey, std::vector<PrintRecordEntry>* entries);
