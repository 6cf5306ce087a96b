// The address book and the link table of a rebuilt database: the groups of the dump stored
// into "adress.op", the addresses into "adress.fl" (with its eleven indexes) with new unique
// ids, and every link stored twice into "link.fl" (with its three indexes), raising the link
// fields of both items. The tables are the address and link tables of the main program, opened
// in the rebuilt folder.
#pragma once

#include <cstdint>
#include <string>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "links/link_table.h"
#include "tools/maintenance/link_ends.h"

// Results of the store steps of a rebuild: stored, left out (the record does not fit the
// database), or a file could not be written (the rebuild must stop and start again later).
constexpr int kRestored = 1;
constexpr int kLeftOut = -2;
constexpr int kStoreFailed = -1;

// Stores the definition in the first free slot of "adress.op" (made with six free slots when
// missing), as a group in use whose 40 field slots are all named slots of length 20. 1, or -1
// when no slot is free or the file cannot be read or written.
int RestoreAddressGroup(const std::string& folder, AddressGroup* group);
// The group number (slot + 1) of the used group with exactly that name, or -1.
int FindAddressGroup(const std::string& folder, const std::string& name);

// Stores an address of the dump with a new unique id and no links, and maps its old record
// number to the new one in the links.
int RestoreAddress(const std::string& folder, AddressRecord* record, const std::string& groupName,
                   std::int32_t oldRecordNumber, LinkEnds* links, std::int32_t* newId);

// 1 when the link table holds a record with these end ids and project, 0 when not, -1 when its
// index cannot be used.
int FindLinkRecord(std::int32_t idA, std::int32_t idB, std::int32_t project);
// Stores the record A-B and its mirror B-A and raises the link fields of both items. 1 or -1.
int StoreLinkPair(LinkRecord a, LinkRecord b);
// Stores every link of the dump whose two ends were restored, under its own project (a project
// that was not stored, such as the two a first look at the links makes, comes back with the
// same id). The links left out because an end was not restored are counted in *leftOut (a link
// stands in the dump twice, once from each end). kRestored, or kStoreFailed.
int RelinkItems(const LinkEnds& links, std::int32_t* leftOut);
