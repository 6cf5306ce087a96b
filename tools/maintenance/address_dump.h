// The address book in the dump: the groups of "adress.op" as 'a' records, then every used
// address of "adress.fl" that can be restored as an 'A' record. The current version and the
// older ones differ only in sizes (address_layouts below); the records start alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/maintenance/dump_output.h"
#include "tools/maintenance/link_transfer.h"

struct AddressLayout {
  std::int32_t recordSize;
  int fieldCount;  // 80-byte field texts from offset 133
  std::int32_t groupSlotSize;
  int groupFieldCount;  // 22-byte field slots from offset 25 of a group slot
  bool hasStamp;        // the sync stamp at 3333
  bool hasUniqueId;     // the 'A' record ends with the unique id
  std::int32_t GroupFileSize() const { return 6 * groupSlotSize; }
};

constexpr AddressLayout kCurrentAddresses{3376, 40, 905, 40, true, true};
constexpr AddressLayout kVersion5Addresses{3333, 40, 905, 40, false, true};
constexpr AddressLayout kVersion4Addresses{933, 10, 245, 10, false, false};

// The six group slots as stored in "adress.op" (or, for an old database without one, the
// stand-in group of DefaultOldGroups).
using GroupFile = std::vector<char>;

// One 'a' record per group in use (id 0..5): its name, then its field names up to the first
// empty one. 1, or -1 when the dump cannot be written.
int DumpAddressGroups(const GroupFile& groups, const AddressLayout& layout, DumpOutput* out);
// The field count and name of a group number (the group's id + 1); -1 when no group in use has
// it or the group has fewer than 3 named fields.
int CountGroupFields(const GroupFile& groups, const AddressLayout& layout, int groupNumber,
                     std::string* name);

// Dumps the groups and every address that can be restored: the record is used, its group has at
// least 3 named fields and its link field is -1 or more (then recounted from the links). 1 when
// every whole record was handled; -1 when "adress.fl" or the groups cannot be read whole or the
// dump cannot be written. groups may be given (an old database without "adress.op"); else
// "adress.op" is read. With salvage (the repair's own dump) a file that cannot be read whole
// costs only what it could not give, and is noted as lost (repair_losses.h). *leftOut (when
// given) counts the contacts that could not be dumped.
int DumpAddressBook(const std::string& folder, const AddressLayout& layout,
                    const LinkEndCounts& links, DumpOutput* out, const GroupFile* groups = nullptr,
                    bool salvage = false, std::int32_t* leftOut = nullptr);

// For a 2.x or 4.x database without "adress.op": one group "Old Addresses" (id 0) with the ten
// fields "Field 1" to "Field 10", and every address put into it.
GroupFile DefaultOldGroups();
constexpr char kDefaultOldGroupName[] = "Old Addresses";
