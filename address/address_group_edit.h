// Changes of a group's user-defined fields that reach into the contacts' data.
#pragma once

#include <string>

// Deletes user field slot (24..39) of group (0..5): every live contact of the group has its
// fields after the slot moved down one place (field 39 emptied) and its sync stamp marked
// changed, so that a handheld gets the shifted data; freed records are left alone. Then the
// slot is removed from the group and the group's field order reset. The table's position is
// kept. 1, or -1 for a bad group or slot, or when a contact could not be read or rewritten or
// the group could not be stored: the contacts rewritten so far are then written back as they
// were and the group keeps the field.
int DeleteGroupFieldData(int group, int slot);

constexpr int kGroupFull = -1;  // no free group record / no free user field slot
constexpr int kNameTaken = -2;  // a group / one of the group's 40 slots has that name

// A field name as stored: every "_" and "-" a blank.
std::string BlankUnderscoresAndDashes(std::string name);
// A new group (name cut to 19 characters) in the first free record, with the fields of a new
// group and the default field order: its record index, kGroupFull or kNameTaken.
int CreateAddressGroup(const char* name);
// Makes group record g free (id -1, kind 255, no name, 40 free slots); 1, or -1.
int FreeAddressGroupRecord(int group);
// Appends a user field (name blanked and cut to 19 characters) after the group's last one with
// its default display position: its slot, kGroupFull (16 user fields) or kNameTaken.
int AddGroupField(int group, const char* name);
// Renames user field slot s of group g: 1, kNameTaken when another slot has the name, -1 for a
// bad group or slot.
int RenameGroupField(int group, int slot, const char* name);
