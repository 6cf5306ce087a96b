// What the files of the address table (address/address_base.cpp, address_contact_tags.cpp,
// address_list_build.cpp) share: the group filter, the memory of the contacts' ids and groups,
// and the state of the built address list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "address/address_record.h"
#include "address/contact_tag_file.h"
#include "store/engine/unique_ids.h"

namespace address_base {

// Whether the record is of the filtered group (every record with filter 50; address_base.cpp).
bool InFilteredGroup(const AddressRecord& record);

// What the address list needs of a contact: its unique id and group, by record number. Taken
// from the kept file at the open, or else read in one pass the first time a list needs them
// (the ids from the id index alone, the groups with one walk over the data file in long runs),
// then kept while the table is open; the stores of this folder tell every change through
// NoteAddressStored and NoteAddressDeleted, so that rebuilding a list reads nothing but the
// sort index.
struct ContactTag {
  std::int32_t id = kNoUniqueId;
  bool hasId = false;
  std::uint8_t group = 0;  // 0: not read yet
};

// The table was just opened: nothing is known of its contacts, and its change count is noted as
// that of the open.
void StartTagsAtOpen();
// The table was changed since it was opened.
bool ChangedSinceOpen();
void ForgetTags();
// Finds the file the last clean close kept standing, by its header and length; its body is
// taken when the tags are first needed (TakePendingTags). The file stays while the table is
// unchanged: the first write removes it (see OpenAddressBase). The Name order is taken only
// when the Name index file is there now: one built anew may order equal names otherwise. True
// when the file stands, which also tells that every index file was closed cleanly with it.
bool FindKeptTags(const std::string& path, const std::string& nameIndexFile);
// A kept file that the open found and whose body was never needed saw no write of the table (each
// takes it first): true when it stands so, and it is no longer waited on.
bool StopWaitingOnKeptFile();
// Compares the kept tags with the records the first time they are needed rather than at the
// open, which then reads no record; tags that disagree are dropped (read anew when listed).
void ConfirmKeptTags();
// The Name index's record numbers in its order, as the last close kept them: the first list in
// Name order is made from them without loading the index, while the table has not changed.
// Null when the table has changed since or none was kept.
const std::vector<std::int32_t>* KeptNameOrder();
// Every record's tag as the kept file holds it, read anew from the records when the tags do not
// follow the table, and the Name order. False when the tags cannot all be had.
bool CollectTags(KeptContacts* kept);
// The tags that a list of the group needs, read before the sort index is selected.
void ReadTagsFor(std::uint8_t filter);
// The tag of record number when the list of the filtered group holds it, else null.
const ContactTag* ListedTag(std::int32_t number);

// The built list is no longer that of the table (address_list_build.cpp).
void ForgetAddressList();

}  // namespace address_base
