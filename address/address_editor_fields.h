// What the contact editor does with a record's fields apart from its controls: the one-line
// fields of a record prepared for editing, the user-defined fields read by display position,
// and an edited record's fields copied over the stored contact.
#pragma once

#include "address/address_record.h"

// The two street addresses keep their line breaks (their edits take several lines); every
// other field has each CR and LF replaced by a blank.
constexpr int kHomeStreetField = 2;
constexpr int kWorkStreetField = 14;
void BlankLineBreaksForEditing(AddressRecord* record);

// The user-defined field shown at display position 24 + pair of the group (index 0..5), or -1
// when that position shows no field. The pair is 0..15.
int UserFieldAtPair(int groupIndex, int pair);
// The pairs (0..15) whose values OK reads: those whose display position 24 + pair lies below the
// group's number of named fields.
int ReadableUserPairs(int namedFields);

// Fields 0..namedFields - 1 of the stored contact become those of the edited one; the fields
// beyond are emptied. Everything else of the contact (number, id, group, links, picture, stamp)
// stays.
void CopyEditedFields(AddressRecord* stored, const AddressRecord& edited, int namedFields);
