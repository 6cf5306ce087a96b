// The link table "link.fl": every link between two items is stored twice, once from each end,
// as 32-byte records of a record table with three indexes (end A's item id, end B's item id,
// the record number; 4-byte integer keys, duplicates allowed). Open from OpenAllData to
// CloseAllData.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "store/engine/record_table.h"

// One end of a link: an item named by its section, its unique id and its position (its record
// position in "organiz.fl", or its record number in "adress.fl" for a contact).
#pragma pack(push, 1)
struct LinkEnd {
  std::int32_t id;
  std::int32_t section;
  std::int32_t position;
};
struct LinkRecord {
  std::int32_t recordNumber;  // the record's own number in the table
  LinkEnd a;
  LinkEnd b;
  std::int32_t project;  // the link project, 0..99
};
#pragma pack(pop)
static_assert(sizeof(LinkEnd) == 12);
static_assert(sizeof(LinkRecord) == 32);
static_assert(offsetof(LinkRecord, a) == 4);
static_assert(offsetof(LinkRecord, b) == 16);
static_assert(offsetof(LinkRecord, project) == 28);

constexpr int kLinkIndexCount = 3;
constexpr int kLinkIndexEndA = 1;
constexpr int kLinkIndexEndB = 2;
constexpr int kLinkIndexRecordNumber = 3;

RecordTable& TheLinkTable();

// Opens the table with its three indexes (each missing or damaged index is built anew from the
// records). 1, or -1 when the table or an index cannot be opened (closed again then).
int OpenLinkTable(const std::string& dataFile, const std::string& endAIndexFile,
                  const std::string& endBIndexFile, const std::string& recordNumberIndexFile);
// Closes the table and its indexes; once every index file is closed cleanly, marks that for the
// next open ("link.cls"). 1.
int CloseLinkTable();
