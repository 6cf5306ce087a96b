// Changes of a group's user-defined fields that reach into the contacts' data.
#pragma once

// Deletes user field slot (24..39) of group (0..5): every live contact of the group has its
// fields after the slot moved down one place (field 39 emptied) and its sync stamp marked
// changed, so that a handheld gets the shifted data; freed records are left alone. Then the
// slot is removed from the group and the group's field order reset. The table's position is
// kept. 1, or -1 for a bad group or slot, or when a contact could not be rewritten (the walk
// stops there and the group keeps the field).
int DeleteGroupFieldData(int group, int slot);
