#include "address/address_base.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/profile.h"
#include "store/engine/result_tables.h"
#include "store/engine/unique_ids.h"
#include "store/engine/user_settings.h"

namespace {

constexpr int kAddressRecordSize = sizeof(AddressRecord);
constexpr int kDefaultCardsPerPage = 6;
constexpr int kFewestCardsPerPage = 3;
constexpr int kMostCardsPerPage = 15;
constexpr char kSettingsSection[] = "Address";
constexpr char kCardsPerPageKey[] = "NmInBuffer";

// The key field of indexes 2..11.
constexpr int kIndexKeyFields[kAddressIndexCount - 1] = {1, 2, 3, 4, 5, 13, 14, 15, 16, 17};

AddressBase g_addressBase;
int g_cardsPerPage = kDefaultCardsPerPage;
bool g_listBuilt = false;  // since the table was opened

int ClampCardsPerPage(int n) {
  return n >= kFewestCardsPerPage && n <= kMostCardsPerPage ? n : kDefaultCardsPerPage;
}

bool InFilteredGroup(const AddressRecord& record) {
  std::uint8_t filter = g_addressBase.groupFilter;
  return filter == kAllAddressGroups || record.group == filter;
}

// The current record when it is in the filtered group, else the next one that is.
int ThisOrNextInGroup(int found, AddressRecord* record) {
  if (found != 0) return -1;
  return InFilteredGroup(*record) ? 1 : NextInGroup(record);
}

int AddIndexes(RecordTable& table, const std::string (&indexFiles)[kAddressIndexCount]) {
  if (table.AddIndex(kAddressIdIndex, indexFiles[0], offsetof(AddressRecord, uniqueId), 4,
                     CompareKeyInt, 1) != 0) {
    return -1;
  }
  for (int index = kAddressNameIndex; index <= kAddressIndexCount; ++index) {
    int field = kIndexKeyFields[index - kAddressNameIndex];
    if (table.AddIndex(index, indexFiles[index - 1], AddressFieldOffset(field), kAddressFieldSize,
                       CompareKeyText, 0) != 0) {
      return -1;
    }
  }
  return 0;
}

// Unique ids by record number, taken from the keys of index 1, so that no record is read.
std::vector<std::int32_t> IdsByRecordNumber(RecordTable& table) {
  std::vector<std::int32_t> ids;
  AddressRecord record;
  if (table.SelectIndex(kAddressIdIndex) != 0 || table.First(&record) != 0) return ids;
  do {
    std::int32_t id = kNoUniqueId;
    std::size_t number = static_cast<std::size_t>(table.CurrentRecordNumber());
    if (table.ReadCurrentKey(&id) != 0) break;
    if (number >= ids.size()) ids.resize(number + 1, kNoUniqueId);
    ids[number] = id;
  } while (table.Next() != -1);
  return ids;
}

// Every contact, in the order of the sort index: the record numbers come from the sort
// index and the unique ids from index 1. A record whose id index 1 does not know is read.
std::int32_t ListEveryContact(ResultList& list) {
  RecordTable& table = g_addressBase.table;
  if (list.capacity == 0) return 0;
  std::vector<std::int32_t> ids = IdsByRecordNumber(table);
  AddressRecord record;
  std::int32_t count = 0;
  if (table.SelectIndex(g_addressBase.sortIndex) != 0 || table.First(&record) != 0) return 0;
  do {
    std::int32_t number = table.CurrentRecordNumber();
    std::size_t slot = static_cast<std::size_t>(number);
    std::int32_t id = slot < ids.size() ? ids[slot] : kNoUniqueId;
    if (id == kNoUniqueId && table.ReadRecordAt(&record, number) == 0) id = record.uniqueId;
    list.entries[count++] = {id, number, 0};
  } while (count < list.capacity && table.Next() != -1);
  return count;
}

// The contacts of the filtered group, read record by record.
std::int32_t ListGroup(ResultList& list) {
  AddressRecord record{};
  std::int32_t count = 0;
  if (list.capacity == 0) return 0;
  for (int found = FindFirstInGroup(&record); found == 1; found = NextInGroup(&record)) {
    list.entries[count++] = {record.uniqueId, g_addressBase.table.CurrentRecordNumber(), 0};
    if (count == list.capacity) break;
  }
  return count;
}

}  // namespace

AddressBase& TheAddressBase() {
  return g_addressBase;
}

int OpenAddressBase(const std::string& dataFile,
                    const std::string (&indexFiles)[kAddressIndexCount]) {
  RecordTable& table = g_addressBase.table;
  g_addressBase.dataFile = dataFile;
  std::copy(std::begin(indexFiles), std::end(indexFiles), g_addressBase.indexFiles);
  g_cardsPerPage = kDefaultCardsPerPage;
  if (!GetUserSettingsFile().empty()) {
    g_cardsPerPage = ClampCardsPerPage(ReadProfileInt(GetUserSettingsFile(), kSettingsSection,
                                                      kCardsPerPageKey, kDefaultCardsPerPage));
  }
  if (table.Open(dataFile, kAddressRecordSize) != 0) return -1;
  if (AddIndexes(table, indexFiles) != 0) {
    table.Close();
    return -1;
  }
  g_addressBase.groupFilter = kAllAddressGroups;
  g_addressBase.sortIndex = kAddressNameIndex;
  g_listBuilt = false;
  return 1;
}

int ReopenAddressBase() {
  const AddressBase& base = g_addressBase;
  const std::string dataFile = base.dataFile;
  std::string indexFiles[kAddressIndexCount];
  std::copy(std::begin(base.indexFiles), std::end(base.indexFiles), indexFiles);
  return OpenAddressBase(dataFile, indexFiles);
}

void CloseAddressBase() {
  g_addressBase.table.Close();
  g_listBuilt = false;
  StoreAddressPageSize(g_cardsPerPage);
}

int GetAddressPageSize() {
  return g_cardsPerPage;
}

void StoreAddressPageSize(int n) {
  g_cardsPerPage = ClampCardsPerPage(n);
  if (GetUserSettingsFile().empty()) return;
  WriteProfileInt(GetUserSettingsFile(), kSettingsSection, kCardsPerPageKey, g_cardsPerPage);
}

void SetAddressGroupFilter(std::uint8_t filter) {
  g_addressBase.groupFilter = filter;
}

std::uint8_t GetAddressGroupFilter() {
  return g_addressBase.groupFilter;
}

void SetAddressSortIndex(std::uint8_t index) {
  // A sort index without an index would leave the address book empty: Name instead.
  g_addressBase.sortIndex = GetSortField(index) != 0 ? index : kAddressNameIndex;
}

int ReloadAddressList() {
  RecordTable& table = g_addressBase.table;
  if (table.SelectIndex(g_addressBase.sortIndex) != 0) return 0;
  ResultList& list = AddressResultList();
  std::int32_t count =
      g_addressBase.groupFilter == kAllAddressGroups ? ListEveryContact(list) : ListGroup(list);
  table.DeselectIndex();
  list.count = count;
  list.top = 0;
  list.selected = -1;
  g_listBuilt = true;
  RepaintResultList(list);
  return count;
}

const ResultList& GetAddressList() {
  if (!g_listBuilt && g_addressBase.table.IsOpen()) ReloadAddressList();
  return AddressResultList();
}

int GetSortField(int sortIndex) {
  if (sortIndex < kAddressNameIndex || sortIndex > kAddressIndexCount) return 0;
  return kIndexKeyFields[sortIndex - kAddressNameIndex];
}

int FindFirstInGroup(AddressRecord* record) {
  return ThisOrNextInGroup(g_addressBase.table.Find(record, kFindNextGreater), record);
}

int FirstInGroup(AddressRecord* record) {
  return ThisOrNextInGroup(g_addressBase.table.First(record), record);
}

int NextInGroup(AddressRecord* record) {
  RecordTable& table = g_addressBase.table;
  while (table.Next() != -1) {
    if (table.ReadCurrent(record) != 0) return -1;
    if (InFilteredGroup(*record)) return 1;
  }
  return -1;
}
