/*
 * Puts the start key into the field the index sorts by, lets FindFirstInGroup position on it and
 * copies contacts until the end key, the limit or the end of the group.
 */
#include "address/store/address_range.h"

#include <cstring>

#include "address/address_base.h"
#include "address/address_records.h"
#include "address/store/address_walk.h"
#include "store/engine/fixed_text.h"

int CollectAddressRange(const std::string& groupName, int sortIndex, const std::string& fromKey,
                        const std::string& toKey, std::vector<PrintRecordEntry>* entries) {
  AddressGroup group;
  int filter = FindUsedAddressGroup(groupName, &group);
  int field = GetSortField(sortIndex);
  if (filter == 0 || field == 0) return 0;
  AddressRecord record;
  std::memset(&record, 0, sizeof record);
  CopyFixedText(record.fields[field], fromKey.c_str());
  AddressWalkScope walk(true);
  if (!walk.Choose(static_cast<std::uint8_t>(filter), static_cast<std::uint8_t>(sortIndex)))
    return 0;
  int added = 0;
  for (int found = FindFirstInGroup(&record); found == 1; found = NextInGroup(&record)) {
    // Stops at the first key beyond toKey, so a contact whose key equals it is still taken.
    if (!toKey.empty() && CompareAddressKey(FieldOf(record, field), toKey, kAddressFieldSize) > 0)
      break;
    PrintRecordEntry entry;
    entry.marker = -1;
    // The walk reuses one record buffer, so each entry needs its own copy.
    entry.record = std::make_unique<AddressRecord>(record);
    entry.recordNumber = record.recordNumber;
    entries->push_back(std::move(entry));
    if (++added == kAddressRangeLimit) break;
  }
  return 0;
}
