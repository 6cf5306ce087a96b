// Deleting contacts. When the table refuses a delete because its indexes disagree with the
// records, the whole table is closed and opened again with every index built anew from the
// records, under the "Compact" window; the contact whose delete was refused stays.
#pragma once

#include "address/address_record.h"

constexpr int kAddressDeleted = 0;
constexpr int kAddressDeleteRebuilt = 1;  // refused; the table was rebuilt, the contact stays

// Deletes the selected contact and gives its unique id back; the list is rebuilt with nothing
// selected. kAddressDeleted, kAddressDeleteRebuilt, or -1 when nothing is selected or the id
// index cannot be chosen. Links, recycle bin, handheld log and history are the caller's, to be
// done only after kAddressDeleted.
int DeleteSelectedAddress();
// Deletes the stored contact with the record's unique id and gives the id back, with nothing
// else (no rebuild, no reload): 1, 0 when no contact has that id, -1 when the table refuses.
int DeleteStoredAddress(const AddressRecord& record);

// Deletes every contact of the named group (free records' names count too), each with its
// links, handheld log entry and history, which go only once the contact is gone. 1 when the
// group is empty now (the group filter as it was); 0 when no group has that name or a refused
// delete rebuilt the table (filter all groups then).
int DeleteGroupAddresses(const char* groupName);

// Closes the address table and opens it again from the database's file names with every index
// rebuilt; the address window is told to reset. Fatal 1111 when it cannot be reopened.
void RebuildAddressTable();
