// What the handheld synchronisation does to contacts: find one by its handheld id or its 64-bit
// sync id, add, replace or delete one it received, mark the ones it sent, and mark every
// synchronised contact for sending again. Called on the frame's thread during a synchronisation;
// the address list is rebuilt only by an add.
#pragma once

#include <cstdint>

#include "address/address_record.h"

// While one lives, the lookups below find a contact by its handheld id or sync id through maps
// made by one walk, instead of a walk each: a synchronisation of thousands of contacts then
// costs one walk, not one a contact. The operations below keep the maps as they change the
// table; nothing else may change contacts meanwhile.
class AddressSyncLookup {
 public:
  AddressSyncLookup();
  ~AddressSyncLookup();
  AddressSyncLookup(const AddressSyncLookup&) = delete;
  AddressSyncLookup& operator=(const AddressSyncLookup&) = delete;
};

// Looks a contact up over all groups in Name order: by its handheld id when idLow and idHigh are
// both -1, else by its sync id; copied into record when one is given. 1 found, else 0; handheld
// id 0 finds nothing without a walk.
int FindAddressForSync(std::int32_t handheldId, std::int32_t idLow, std::int32_t idHigh,
                       AddressRecord* record);
// Adds a received contact to group filter value `group` (1 when no group in use has that value),
// without picture, with its note. 0 when a contact with that non-zero handheld id is here
// already or the insert failed (the user is told), else 1.
int AddAddressFromSync(AddressRecord* record, const char* note, std::int32_t handheldId, int group);
// Deletes the contact of that handheld id with its note, links and history; no deleted-id log
// entry. 1, or 0 when it is not found or the table refused.
int DeleteAddressFromSync(std::int32_t handheldId);
// Replaces the contact of that handheld id by the received one (keeping its unique id, links,
// group, record number and picture) and sets its note; in place when no key field changed.
// 1, or 0 when not found or the indexes refused the change (nothing changed then).
int UpdateAddressFromSync(AddressRecord* incoming, const char* note, std::int32_t handheldId);
// The same by sync id; the received contact is marked synchronised and unpaired first.
int UpdateAddressBySyncId(std::int32_t idLow, std::int32_t idHigh, AddressRecord* incoming,
                          const char* note);
// Pairs the contact of the sync id with the handheld id and marks it synchronised; 1, or 0.
int SetAddressHandheldId(std::int32_t idLow, std::int32_t idHigh, std::int32_t handheldId);
// Marks the contact of the sync id synchronised; 1, or 0.
int MarkAddressSynced(std::int32_t idLow, std::int32_t idHigh);
// Every synchronised contact becomes changed (its dates stay).
void MarkAllAddressesChanged();
