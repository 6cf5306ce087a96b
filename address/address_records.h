// Reading, inserting and changing contacts of the address table. Inserts and key changes go
// through the table's indexes and rebuild the address list; a change that leaves every key
// field alone is written in place.
#pragma once

#include <cstdint>

#include "address/address_record.h"

// Record n (-1: the table's current record) into the buffer: 0, or -1 when there is no such
// record.
int ReadAddressRecord(AddressRecord* record, std::int32_t n);
// Writes the record at its own record number without touching any index: only for changes
// that leave the unique id and the ten key fields as they are. 0, or -1.
int WriteAddressRecord(const AddressRecord& record);

// The data file position, for walks by record number that must leave the table where it was.
std::int32_t TellAddressData();
int SeekAddressData(std::int32_t position);
// Flushes the data file when the safe-flush setting is on.
void FlushAddressTable();
// Opens the indexes that the first change of the book would open (RecordTable::ReadIndexesAhead),
// so that storing the first contact after an open costs what storing the next one does. The
// Address Book window does it while it waits for the user; nothing is written.
void ReadAddressIndexesAhead();

// 0 when the ten key fields (1..5, 13..17) are equal, compared with case; otherwise the index
// (2..11) of the first one that differs.
int FindChangedKeyField(const AddressRecord& oldRecord, const AddressRecord& newRecord);

// Stores a new contact in the group of the current group filter with a new unique id, no
// links and its own record number (all written into the record), rebuilds the address list
// and, unless noSelect is 1, selects it there (1 or -1 from the selection); 1 with noSelect.
// -1 when it was not stored: the user is told (kStringInsertDuplicate or kStringInsertFailed)
// and an id taken for it is given back unless another contact holds it.
int InsertAddress(AddressRecord* record, int noSelect);
// Stores a new contact without picture in group filter value `group` (1..6), whatever the
// current filter; the address list is rebuilt for the current filter. 1, or 0.
int InsertAddressIntoGroup(AddressRecord* record, std::uint8_t group);

// Replaces the selected contact by newRecord, which receives the stored unique id, link field,
// group and record number. Without a key change the record is written in place and the list
// keeps its order; with one it goes through the indexes and the list is rebuilt. Either way the
// contact is selected again (1, or -1 from the selection). -1 when nothing is selected or the
// change was refused (the user is told: kStringUpdateDuplicate or kStringUpdateFailed).
int UpdateSelectedAddress(AddressRecord* newRecord);
