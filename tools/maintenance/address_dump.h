// The address book in the dump: the groups of "adress.op" as 'a' records, then every used
// address of "adress.fl" that can be restored as an 'A' record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "address/address_record.h"
#include "tools/maintenance/dump_output.h"
#include "tools/maintenance/link_transfer.h"

// The six groups as stored in "adress.op".
using GroupFile = std::vector<char>;

// One 'a' record per group in use (id 0..5): its name, then its field names up to the first
// empty one. 1.
int DumpAddressGroups(const GroupFile& groups, DumpOutput* out);
// The field count (at most 40) and name of the record's group; -1 when no group in use has the
// record's group number or it has fewer than 3 named fields.
int CountGroupFields(const GroupFile& groups, const AddressRecord& record, std::string* name);
// 1 when the record may be dumped, with its link field recounted from the links; else -1.
int CheckAddressRecord(const GroupFile& groups, const LinkEndCounts& links, AddressRecord* record,
                       std::int32_t recordNumber);
// The 'A' record of a checked address.
std::string MakeAddressDumpRecord(const GroupFile& groups, const AddressRecord& record,
                                  std::int32_t recordNumber);
// The whole address book of the folder. 1 when every whole record was handled; -1 when
// "adress.fl" or "adress.op" cannot be read whole or the dump cannot be written.
int DumpAddressBook(const std::string& folder, const LinkEndCounts& links, DumpOutput* out);
