// "adress.grp", kept beside the address table: every record's unique id and group by record
// number, and the Name index's record numbers in its order, as they were when the table was last
// closed cleanly, so that the first list of a group after an open need not read the whole data
// file for one byte a record, nor load the Name index for its order.
//
// It is derived from the records and trusted only while nothing can have changed them since:
// the table's open checks its header and leaves it in place (its body is read when first
// needed), its first write of any file of the table (an index's open flag included) removes it
// first, and a clean close writes it anew (beside, then renamed over) once every index file is
// closed cleanly and the data file and Name index file are flushed. A crash therefore leaves either
// a file that matches the records and says that every index file was closed cleanly, or none. A
// file for another number of records, of another length or with a wrong checksum is not taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct ContactTagFileHeader {
  char magic[8];                // kContactTagMagic
  std::int32_t recordSize;      // of the data file it describes
  std::int32_t recordCount;     // entries, one per record of the data file (freed ones included)
  std::int32_t nameOrderCount;  // record numbers in Name order after the entries; -1 for none
  std::uint64_t checksum;       // of the entries and the Name order
};
// Record number n is entry n - 1.
struct ContactTagEntry {
  std::int32_t uniqueId;
  std::uint8_t group;  // as the list takes it: a record without a group has 50 ("All" only)
};
#pragma pack(pop)
static_assert(sizeof(ContactTagFileHeader) == 28);
static_assert(offsetof(ContactTagFileHeader, recordCount) == 12);
static_assert(offsetof(ContactTagFileHeader, nameOrderCount) == 16);
static_assert(offsetof(ContactTagFileHeader, checksum) == 20);
static_assert(sizeof(ContactTagEntry) == 5);

// What the file keeps: every record's tag, and the record numbers of the Name index in the order
// of its walk at the close (so that the first list in Name order needs no index loaded).
struct KeptContacts {
  std::vector<ContactTagEntry> tags;
  bool hasNameOrder = false;
  std::vector<std::int32_t> nameOrder;  // each 1..tags.size()
};

// The kept file's name: the data file's with its extension replaced by ".grp".
std::string ContactTagFileName(const std::string& dataFile);

// Reads the kept file when it describes recordCount records of recordSize bytes (and, given
// `expected`, still has that header); false (kept cleared) when it is missing or does not.
bool ReadContactTagFile(const std::string& path, std::int32_t recordSize, std::int32_t recordCount,
                        KeptContacts* kept, const ContactTagFileHeader* expected = nullptr);
// The header of a kept file for recordCount records of recordSize bytes that stands, told from
// its header and length alone (its body is checked when it is read whole): while it stands,
// every index file of the table was closed cleanly with a data file of that many records.
bool ReadContactTagFileHeader(const std::string& path, std::int32_t recordSize,
                              std::int32_t recordCount, ContactTagFileHeader* header);
bool ContactTagFileStands(const std::string& path, std::int32_t recordSize,
                          std::int32_t recordCount);
// Makes sure no kept file can be taken any more: removed, or when that fails, its header
// overwritten (the temporary file of a write cut short goes too). False when a file of that
// name is still whole.
bool DropContactTagFile(const std::string& path);
// Writes the kept file whole (a temporary file renamed over it); false leaves none.
bool WriteContactTagFile(const std::string& path, std::int32_t recordSize,
                         const KeptContacts& kept);
