// The address list: built from the sort index and the contacts' tags, a stored contact put
// into it at its place, and rebuilds put off while a batch lives.
#include <algorithm>
#include <cstring>
#include <vector>

#include "address/address_base.h"
#include "address/address_base_internal.h"
#include "shell/common/result_tables.h"

namespace {

bool g_listBuilt = false;  // since the table was opened

// Room for one more entry: a full list grows (the book may hold any number of contacts).
bool RoomFor(ResultList& list, std::int32_t count) {
  if (count < list.capacity) return true;
  std::int32_t wanted = std::max(list.capacity * 2, TheAddressBase().table.EndRecordNumber());
  return GrowResultList(&list, wanted) == 1;
}

// The list from the record numbers of the sort index in its order: the kept Name order when
// given, else a walk of the selected index.
std::int32_t ListContacts(ResultList& list, const std::vector<std::int32_t>* order) {
  RecordTable& table = TheAddressBase().table;
  std::int32_t count = 0;
  // False once the list is full.
  auto add = [&](std::int32_t number) {
    const address_base::ContactTag* tag = address_base::ListedTag(number);
    if (tag == nullptr) return true;
    if (!RoomFor(list, count)) return false;
    list.entries[count++] = {tag->id, number, 0};
    return true;
  };
  if (list.capacity == 0) return 0;
  if (order) {
    for (std::int32_t number : *order)
      if (!add(number)) break;
    return count;
  }
  AddressRecord record;
  if (table.First(&record) != 0) return 0;
  do {
    if (!add(table.CurrentRecordNumber())) break;
  } while (table.Next() != -1);
  return count;
}

int g_reloadBatches = 0;
bool g_reloadPending = false;

// What the built list was last made for: a contact just stored can be put into it only while
// they hold and the store of that contact is the one change to the records since.
struct ListShape {
  std::uint8_t filter = 0;
  std::uint8_t sortIndex = 0;
  const ResultListEntry* entries = nullptr;
  std::int32_t count = -1;
  std::uint64_t tableChanges = 0;
};
ListShape g_listShape;

void RememberListShape(const ResultList& list) {
  g_listShape = {TheAddressBase().groupFilter, TheAddressBase().sortIndex, list.entries, list.count,
                 TheAddressBase().table.ChangeCount()};
}

bool ListKeepsItsShape(const ResultList& list) {
  return g_listBuilt && g_listShape.tableChanges + 1 == TheAddressBase().table.ChangeCount() &&
         g_listShape.filter == TheAddressBase().groupFilter &&
         g_listShape.sortIndex == TheAddressBase().sortIndex &&
         g_listShape.entries == list.entries && g_listShape.count == list.count;
}

// The place of a new contact in the built list: after every entry whose sort key is not greater
// than its own, as the index puts an equal key after those equal to it. Each step of the search
// reads one key field. -1 when a key cannot be read.
std::int32_t SearchPlaceInList(const ResultList& list, const AddressRecord& record) {
  const int field = GetSortField(TheAddressBase().sortIndex);
  const char* key = record.fields[field];
  char listed[kAddressFieldSize];
  std::int32_t low = 0, high = list.count;
  while (low < high) {
    std::int32_t mid = low + (high - low) / 2;
    if (TheAddressBase().table.ReadRecordPart(list.entries[mid].position, AddressFieldOffset(field),
                                              listed, kAddressFieldSize) != 0) {
      return -1;
    }
    if (CompareKeyText(key, listed, kAddressFieldSize) < 0)
      high = mid;
    else
      low = mid + 1;
  }
  return low;
}

std::int32_t RowOf(const ResultList& list, std::int32_t number) {
  for (std::int32_t row = 0; row < list.count; ++row)
    if (list.entries[row].position == number) return row;
  return -1;
}

// The place of the contact just stored from the sort index, whose pages along its key the insert
// has just read: before the first listed contact that follows it in the index (the list holds
// its group in the index's order), or at the end. A search of the list would read a record for
// each of its steps, which after an open come one by one from the disk. -1 when the index
// cannot tell.
std::int32_t IndexPlaceInList(const ResultList& list, const AddressRecord& record) {
  RecordTable& table = TheAddressBase().table;
  const int field = GetSortField(TheAddressBase().sortIndex);
  if (table.SelectIndex(TheAddressBase().sortIndex) != 0) return -1;
  std::int32_t row = -1;
  AddressRecord found = record;
  char key[kAddressFieldSize];
  bool standsOnIt = table.Find(&found, kFindNextGreater) == 0;
  // Past the contacts of an equal key stored before it.
  while (standsOnIt && table.CurrentRecordNumber() != record.recordNumber) {
    standsOnIt = table.Next() != -1 && table.ReadCurrentKey(key) == 0 &&
                 CompareKeyText(key, record.fields[field], kAddressFieldSize) == 0;
  }
  // A few steps find a contact of the group; a group with few contacts is searched instead, as
  // is a contact stored last in the index (a cursor that cannot move may be a damaged page).
  constexpr int kMostSteps = 64;
  for (int step = 0; standsOnIt && step <= kMostSteps; ++step) {
    const int moved = table.Next();
    if (moved == -1) break;
    if (address_base::ListedTag(table.CurrentRecordNumber()) != nullptr) {
      row = RowOf(list, table.CurrentRecordNumber());
      break;
    }
    if (moved == kReachedLast) {
      row = list.count;
      break;
    }
  }
  table.DeselectIndex();
  return row;
}

// The index is asked when it is loaded (a change loads every index); the list is searched else.
std::int32_t PlaceInList(const ResultList& list, const AddressRecord& record) {
  const std::int32_t row = TheAddressBase().table.IndexIsLoaded(TheAddressBase().sortIndex)
                               ? IndexPlaceInList(list, record)
                               : -1;
  return row >= 0 ? row : SearchPlaceInList(list, record);
}

}  // namespace

void address_base::ForgetAddressList() {
  g_listBuilt = false;
}

AddressListReloadBatch::AddressListReloadBatch() {
  ++g_reloadBatches;
}

AddressListReloadBatch::~AddressListReloadBatch() {
  if (--g_reloadBatches == 0 && g_reloadPending) {
    g_reloadPending = false;
    ReloadAddressList();
  }
}

int ReloadAddressList() {
  if (g_reloadBatches > 0) {
    g_reloadPending = true;
    return AddressResultList().count;
  }
  address_base::ConfirmKeptTags();
  RecordTable& table = TheAddressBase().table;
  address_base::ReadTagsFor(TheAddressBase().groupFilter);
  const std::vector<std::int32_t>* order =
      TheAddressBase().sortIndex == kAddressNameIndex ? address_base::KeptNameOrder() : nullptr;
  if (order == nullptr && table.SelectIndex(TheAddressBase().sortIndex) != 0) return 0;
  ResultList& list = AddressResultList();
  std::int32_t count = ListContacts(list, order);
  table.DeselectIndex();
  list.count = count;
  list.top = 0;
  list.selected = -1;
  g_listBuilt = true;
  RememberListShape(list);
  return count;
}

int AddToAddressList(const AddressRecord& record) {
  ResultList& list = AddressResultList();
  if (g_reloadBatches > 0 || !ListKeepsItsShape(list) ||
      GetSortField(TheAddressBase().sortIndex) == 0 || record.recordNumber < 1) {
    return ReloadAddressList();
  }
  if (address_base::InFilteredGroup(record)) {
    std::int32_t row = RowOf(list, record.recordNumber) >= 0 ? -1 : PlaceInList(list, record);
    if (row < 0 || !RoomFor(list, list.count)) return ReloadAddressList();
    std::memmove(&list.entries[row + 1], &list.entries[row],
                 static_cast<std::size_t>(list.count - row) * sizeof(ResultListEntry));
    list.entries[row] = {record.uniqueId, record.recordNumber, 0};
    ++list.count;
    RememberListShape(list);
  }
  list.top = 0;
  list.selected = -1;
  return list.count;
}

bool AddressListIsCurrent() {
  const ResultList& list = AddressResultList();
  return g_listBuilt && g_reloadBatches == 0 && !g_reloadPending &&
         g_listShape.tableChanges == TheAddressBase().table.ChangeCount() &&
         g_listShape.filter == TheAddressBase().groupFilter &&
         g_listShape.sortIndex == TheAddressBase().sortIndex &&
         g_listShape.entries == list.entries && g_listShape.count == list.count;
}

const ResultList& GetAddressList() {
  if (!g_listBuilt && TheAddressBase().table.IsOpen()) ReloadAddressList();
  return AddressResultList();
}
