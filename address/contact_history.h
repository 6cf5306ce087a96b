// The contact history: what happened with a contact (calls, e-mails, web visits, meetings...),
// all contacts' entries in "adrhistory.ah". At any time the entries of the one contact the
// address window shows are held in memory, in the chosen sort order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#pragma pack(push, 1)
struct HistoryRecord {
  std::uint8_t live;       // 1 live, 0 deleted (a free slot)
  std::int32_t uniqueId;   // the entry's own id
  std::int32_t addressId;  // the unique id of the contact
  char type[30];
  std::int32_t month;
  std::int32_t day;
  std::int32_t year;
  std::uint8_t hour;  // 12-hour clock
  std::uint8_t minute;
  std::uint8_t halfOfDay;  // 1 AM, 2 PM
  char details[500];
  char attachment[260];  // empty: no attached file
};
#pragma pack(pop)
static_assert(sizeof(HistoryRecord) == 814);
static_assert(offsetof(HistoryRecord, uniqueId) == 1);
static_assert(offsetof(HistoryRecord, addressId) == 5);
static_assert(offsetof(HistoryRecord, type) == 9);
static_assert(offsetof(HistoryRecord, month) == 39);
static_assert(offsetof(HistoryRecord, day) == 43);
static_assert(offsetof(HistoryRecord, year) == 47);
static_assert(offsetof(HistoryRecord, hour) == 51);
static_assert(offsetof(HistoryRecord, minute) == 52);
static_assert(offsetof(HistoryRecord, halfOfDay) == 53);
static_assert(offsetof(HistoryRecord, details) == 54);
static_assert(offsetof(HistoryRecord, attachment) == 554);

// A history type of the table at the file's start: 200 slots, in use or free.
#pragma pack(push, 1)
struct HistoryTypeSlot {
  std::uint8_t inUse;  // 1 in use, 0 free
  char name[30];
};
#pragma pack(pop)
static_assert(sizeof(HistoryTypeSlot) == 31);

constexpr int kHistoryTypeCount = 200;
constexpr int kHistoryDefaultTypeCount = 49;
constexpr std::int32_t kHistoryTypeTableSize = kHistoryTypeCount * sizeof(HistoryTypeSlot);
static_assert(kHistoryTypeTableSize == 6200);
// More deleted records than this, met in one scan, make the file compacted.
constexpr int kHistoryCompactAfter = 500;
constexpr char kHistoryFileName[] = "adrhistory.ah";

constexpr int kHistoryCapacity = 5000;
// The shown address id before the history pane was told about an address.
constexpr std::int32_t kNoAddressShownYet = -2;

// Opens the history with none loaded and reads the sort order ([Address] "HistorySort" of the
// user settings, 1 when missing). The room for one contact's entries (zero-filled) is taken
// when they are first loaded or asked for. 1.
int InitHistory();
// Frees the entries and writes the sort order back. 1.
int CloseHistory();

// The loaded entries (null when unavailable) and their number.
HistoryRecord* GetLoadedHistory(int* count);
// 1 date and time, 2 type, any other value details.
int GetHistorySortOrder();

void SetHistorySortOrder(int order);
// The address whose history is loaded: -2 before the pane was told of one, -1 for none shown.
std::int32_t GetShownHistoryAddress();
void SetShownHistoryAddress(std::int32_t addressId);

// "adrhistory.ah" of the database folder opened for reading and writing without sharing; a
// missing file is first made with the default type table alone. kNoFile on failure.
std::intptr_t OpenOrCreateHistoryFile();
// The live entries of one address, in file order (at most 5000), become the loaded ones; a scan
// that meets more than 500 deleted records compacts the file.
void LoadAddressHistory(std::int32_t addressId);
// Sorts by date and time (1; noon entries, stored as 12 PM, at noon), type (2) or details (any
// other value), each ignoring case.
void SortHistoryRecords(int order, HistoryRecord* records, int count);
// A new entry for the shown address in the first deleted record, else at the end; the entry
// gets its live flag, a new unique id and the address id. 1, or 0 (no room loaded, no address
// shown, 5000 entries reached, or no file).
int AddHistoryRecord(HistoryRecord* record);
// The same for a given address without those checks (mail merge's log). 1, or 0 without file.
int InsertHistoryRecord(HistoryRecord* record, std::int32_t addressId);
// Rewrites the live entry with the record's unique id. 1, or 0 when there is none.
int UpdateHistoryRecord(const HistoryRecord& record);
// Marks the first live entry with that unique id deleted. 1, or 0.
int DeleteHistoryRecord(std::int32_t uniqueId);
// Marks every live entry of the address deleted (compacting after more than 500); the number.
int DeleteAddressHistory(std::int32_t addressId);
// Rewrites the file without its deleted records: the copy is made beside it and replaces it in
// one step once complete, so that a failure keeps every entry. The live records copied, 0 on
// failure. The progress goes to the hook when one is set: done 0 when the copying starts, the
// records read after each record, kHistoryCompactEnded when it stopped (total at least 1).
int CompactHistoryFile();
constexpr int kHistoryCompactEnded = -1;
void SetHistoryCompactProgress(void (*progress)(int done, int total));
// The in-use types in slot order into types (room for 200); their number, 0 on failure.
int ReadHistoryTypes(HistoryTypeSlot* types);
// Writes the whole table of 200 slots. 1, or 0.
int WriteHistoryTypes(const HistoryTypeSlot* table);
// A table of 200 slots with the names in slots 0, 1, 2... (in use, at most 29 characters each)
// and every other slot zero.
void MakeHistoryTypeTable(const std::vector<std::string>& names, HistoryTypeSlot* table);
