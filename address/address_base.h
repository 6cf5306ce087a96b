// The address table: the record table of "adress.fl" with its eleven indexes, the current sort
// index and group filter, and the address list, which holds {unique id, record number} of every
// contact of the current group in the current sort order (the address result list). One
// object for the run, open from OpenAllData to CloseAllData.
//
// Opening does not build the list: walking an index of every contact is left to the first
// reader (GetAddressList), so that a run that never shows the address book never pays for it.
#pragma once

#include <cstdint>
#include <string>

#include "address/address_record.h"
#include "shell/common/result_tables.h"
#include "store/engine/record_table.h"

constexpr int kAddressIndexCount = 11;
constexpr int kAddressIdIndex = 1;    // the unique id; refuses duplicates
constexpr int kAddressNameIndex = 2;  // the name; the order after opening
// The group filter that lets every group through; 1..6 select the group with id filter - 1.
constexpr std::uint8_t kAllAddressGroups = 50;

struct AddressBase {
  RecordTable table;
  std::uint8_t sortIndex = 0;    // the index that orders the list and the walks; 0 unset
  std::uint8_t groupFilter = 0;  // 0 unset
  std::string dataFile;          // the files of the last open, for reopening
  std::string indexFiles[kAddressIndexCount];
};
AddressBase& TheAddressBase();

// Reads the cards per page, opens the table with its indexes 1..11 (each missing or damaged
// index is built anew from the records) and sets group filter 50 and sort index 2; the address
// list is built when it is first read; free slots that name no free record are dropped. Of the
// file of the contacts' ids and groups that the last clean close kept, the header is read; its
// body is taken when a list or a change first needs it, and the file removed before anything
// can write. 1, or -1 when the table or an index cannot be opened, or the kept file can
// be neither removed nor spoiled (closed again then).
int OpenAddressBase(const std::string& dataFile,
                    const std::string (&indexFiles)[kAddressIndexCount]);
// Opens the table again on the files of the last OpenAddressBase; 1, or -1.
int ReopenAddressBase();
// Closes the table and its indexes and writes the cards per page. The index pages stay in
// memory for a reopen on the same files, which takes them only when the file is as the close
// left it. The contacts' ids and groups and the Name index's order are written to the kept file
// beside the data file (contact_tag_file.h), which the next open takes and removes, so that the
// first list after it reads no record and, in Name order, loads no index; the data file's size
// and time stamp are never trusted for that (a change behind the book's back can keep both).
void CloseAddressBase();
// Frees what the last close kept, so that the next open reads everything as a start does.
void ForgetClosedAddressBase();

// Cards per page: [Address] "NmInBuffer" of the user settings, 3..15, else 6.
int GetAddressPageSize();
// Keeps n (6 when outside 3..15) and writes it.
void StoreAddressPageSize(int n);

void SetAddressGroupFilter(std::uint8_t filter);
std::uint8_t GetAddressGroupFilter();
// A sort index outside 2..11 is taken as 2 (Name).
void SetAddressSortIndex(std::uint8_t index);

// Rebuilds the address list from the current sort index and group filter: every contact of
// the group (the list grows as needed), top row 0, nothing selected. The number of entries; 0 (the
// list unchanged) when the sort index has no index.
int ReloadAddressList();
// What ReloadAddressList gives after a contact was stored (and noted) as a new record, found
// without walking the sort index: the contact is put in the built list at its place.
int AddToAddressList(const AddressRecord& record);
// The address list, built first when it has not been since the table was opened.
const ResultList& GetAddressList();
// True when the built list holds what ReloadAddressList would build now: it was built (or a
// stored contact put into it) for the current group filter and sort index, and the records have
// not changed since.
bool AddressListIsCurrent();
// While one lives, every rebuild of the address list is put off to its end, where the list is
// rebuilt once when one was asked for: a run of inserts (an import) costs one rebuild.
class AddressListReloadBatch {
 public:
  AddressListReloadBatch();
  ~AddressListReloadBatch();
  AddressListReloadBatch(const AddressListReloadBatch&) = delete;
  AddressListReloadBatch& operator=(const AddressListReloadBatch&) = delete;
};

// Every write of a contact in this folder tells the address list's memory of the contact's
// unique id and group (read from the record the first time a list meets it) with this, so
// that rebuilding a list reads only the sort index. It is also where the address book
// announces the change to the open views (store/engine/store_changes.h).
void NoteAddressStored(const AddressRecord& record);
// Every delete of a contact in this folder tells it with this (the contact's record number),
// right after the table's Delete, so that a close can keep the ids and groups without reading
// every record again. A change of the table not told this way costs that read at the close,
// never a wrong group. The delete is announced like a write.
void NoteAddressDeleted(std::int32_t recordNumber);

// The key field of a sort index 2..11; 0 for any other.
int GetSortField(int sortIndex);

// Walks of the current index over the records of the filtered group (every record with filter
// 50); each reads the record into the buffer. 1, or -1 at the end.
// The first record whose key is not less than the key in the buffer.
int FindFirstInGroup(AddressRecord* record);
// The first record of the index.
int FirstInGroup(AddressRecord* record);
int NextInGroup(AddressRecord* record);
