// The address book's side of importing: one parsed line of a delimited text file, or one contact
// of the local mail client, made into a new contact of a chosen group unless the group holds the
// same contact already; and the mail client's names for a group's user fields.
#pragma once

#include <cstdint>
#include <string>

#include "address/address_record.h"
#include "store/records/exchange_options.h"
#include "store/records/import_record.h"
#include "store/records/mail_records.h"

// The longest attached note an import stores.
constexpr std::int32_t kImportedNoteLimit = 14999;

// 1 when the line became a contact of the options' group; 0 when the group is unknown, the
// import record points outside the line, the group holds the same contact or the insert failed
// (the note is then not stored).
int ImportAddressRecord(const ExchangeOptions& options, const ImportRecord& import,
                        const char* line, std::int32_t lineLength);
// Fills fields 0..39 of the record from the line's columns by their targets and gives the note
// text (empty when none). 0 when a column lies outside the line (nothing is to be stored), 1.
int BuildImportedAddress(AddressRecord* record, const ImportRecord& import, const char* line,
                         std::int32_t lineLength, std::string* note);
// Field 1 from the name's non-empty parts joined by blanks.
void JoinImportedName(AddressRecord* record, const std::string& first, const std::string& middle,
                      const std::string& last);
// Field 2 or 14 from the street's non-empty lines joined by CR LF.
void JoinImportedStreet(AddressRecord* record, int field, const std::string& line1,
                        const std::string& line2, const std::string& line3);
// 1 when one of the line's columns has the target "Name".
int HasNameColumn(const ImportRecord& import);

// 1 when the contact was added to the named group, else 0 (unknown group, same contact there,
// insert failed).
int ImportMailClientContact(const MailContactRecord& contact, const std::string& groupName);
// Fills the fields of the record from the contact's slots, each cut to 79 characters; 1.
int ConvertMailContact(const MailContactRecord& contact, AddressRecord* record);
// Names slots 24..39 of the first group in use called groupName after the mail client's fields
// and stores the group; 1, or 0 when no group has that name.
int SetMailClientFieldNames(const std::string& groupName);
