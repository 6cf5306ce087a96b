// Changes and lookups on the six address groups of the group store: removing a field name,
// renaming a group, finding a group by its name and counting its fields.
#pragma once

#include "address/address_groups.h"

// Removes from group i every field slot named name (compared with case); the other slots keep
// their order and close the gap, the freed slots at the end become {in use, no name, length 0}.
// The group is stored; the contacts' field data are not moved. 1, or -1 for a bad index.
int RemoveGroupField(int i, const char* name);

// Gives the first group in use named oldName (with case) the new name (cut to 19 characters)
// and stores it. 1, or 0 when no group in use has that name.
int RenameAddressGroup(const char* oldName, const char* newName);

// The record index (0..5) of the first group in use (id not -1) named name, compared with
// case; -1 when none is.
int FindAddressGroup(const char* name);
// The same over all six records, free ones included (an empty name can match a free record).
int FindAnyAddressGroup(const char* name);

// The number of fields of a group: its slots up to the first one without a name (0..40).
int CountGroupFields(const AddressGroup& group);
