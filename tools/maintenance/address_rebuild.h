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

// The groups of "adress.op" while the rebuild makes it: read once, then kept in step with every
// write, so that each contact finds its group without reading the file again.
class RestoredGroups {
 public:
  explicit RestoredGroups(const std::string& folder);

  // Stores the definition in the first free slot (the file is made with every slot free when
  // missing), as a group in use whose 40 field slots are all named slots of length 20.
  // kRestored, kLeftOut when no slot is free, kStoreFailed when the file cannot be read or
  // written.
  int Restore(AddressGroup* group);
  // The group number (slot + 1) of the used group with exactly that name; 0 when there is none,
  // kStoreFailed when the file cannot be read.
  int Find(const std::string& name);

 private:
  bool Load();

  std::string path_;
  bool loaded_ = false;
  AddressGroup groups_[kAddressGroupCount];
};

// Stores an address of the dump with a new unique id and no links, and maps its old record
// number to the new one in the links.
int RestoreAddress(RestoredGroups* groups, AddressRecord* record, const std::string& groupName,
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
