#include "address/address_base.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <vector>

#include "address/contact_tag_file.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "shell/common/result_tables.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/unique_ids.h"
#include "store/engine/user_settings_file.h"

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
std::vector<ContactTag> g_tags;
bool g_idsRead = false;
bool g_groupsRead = false;
// True while every record's tag is known and matches the record: each change of the table since
// (its ChangeCount) was told right after it happened. Only then can a close keep the tags
// without reading every record again.
bool g_tagsFollowTable = false;
std::uint64_t g_tagsChangeCount = 0;
// The tags were taken from the kept file and not yet compared with the records: done before
// anything uses them or anything is written (see ConfirmKeptTags).
bool g_tagsUnconfirmed = false;
// The open found a kept file standing by its header and left its body to be read when the tags
// are first needed (see TakePendingTags): an open that lists nothing reads 28 bytes of it.
struct PendingKeptFile {
  bool pending = false;
  std::string path;
  ContactTagFileHeader header{};
  bool nameOrderUsable = false;
};
PendingKeptFile g_pendingKept;
std::uint64_t g_openChangeCount = 0;  // the table's ChangeCount at the open
// The Name index's record numbers in its order, as the last close kept them: the first list in
// Name order is made from them without loading the index, while the table has not changed.
std::vector<std::int32_t> g_nameOrder;
bool g_hasNameOrder = false;
std::uint64_t g_nameOrderChangeCount = 0;

const std::vector<std::int32_t>* KeptNameOrder() {
  return g_hasNameOrder && g_nameOrderChangeCount == g_addressBase.table.ChangeCount()
             ? &g_nameOrder
             : nullptr;
}

void ForgetTags() {
  g_pendingKept.pending = false;
  g_tags.clear();
  g_idsRead = g_groupsRead = g_tagsFollowTable = g_tagsUnconfirmed = false;
  g_nameOrder.clear();
  g_hasNameOrder = false;
}

void TagsMatchTableNow() {
  g_tagsFollowTable = true;
  g_tagsChangeCount = g_addressBase.table.ChangeCount();
}

// A change just told: the tags still follow the table when it was the one change since.
void FollowToldChange() {
  if (g_tagsFollowTable && g_tagsChangeCount + 1 == g_addressBase.table.ChangeCount())
    ++g_tagsChangeCount;
  else
    g_tagsFollowTable = false;
}

constexpr int kTagOffset = offsetof(AddressRecord, uniqueId);
constexpr int kTagLength = offsetof(AddressRecord, linkField) - kTagOffset;
constexpr int kRecordsPerRead = 64;

ContactTag& TagSlot(std::int32_t number) {
  std::size_t slot = static_cast<std::size_t>(number);
  if (slot >= g_tags.size()) g_tags.resize(slot + 1);
  return g_tags[slot];
}

std::uint8_t ListedGroup(std::uint8_t group) {
  return group != 0 ? group : kAllAddressGroups;  // no group: listed under "All" only
}

void TakeGroup(ContactTag* tag, std::uint8_t group) {
  tag->group = ListedGroup(group);
}

// A contact's tag read from its own record (one the passes could not give).
const ContactTag& TagOf(std::int32_t number) {
  static const ContactTag kUnknown;
  if (number < 1) return kUnknown;
  ContactTag& tag = TagSlot(number);
  if (tag.group != 0) return tag;
  std::uint8_t bytes[kTagLength];
  if (g_addressBase.table.ReadRecordPart(number, kTagOffset, bytes, kTagLength) != 0) {
    return kUnknown;
  }
  std::memcpy(&tag.id, bytes, sizeof tag.id);
  tag.hasId = true;
  TakeGroup(&tag, bytes[offsetof(AddressRecord, group) - kTagOffset]);
  return tag;
}

// A few records spread over the file agree with the kept tags: a data file put back from
// elsewhere with as many records is not taken for the one they were kept for.
bool SpotChecksAgree() {
  constexpr std::size_t kSpots = 8;
  const std::size_t count = g_tags.size() - 1;
  auto spot = [count](std::size_t k) { return 1 + k * (count - 1) / (kSpots - 1); };
  for (std::size_t k = 0; k < kSpots && count > 0; ++k) {
    g_addressBase.table.PrefetchRecordPart(static_cast<std::int32_t>(spot(k)), kTagOffset,
                                           kTagLength);
  }
  for (std::size_t k = 0; k < kSpots && count > 0; ++k) {
    const std::size_t number = spot(k);
    std::uint8_t bytes[kTagLength];
    if (g_addressBase.table.ReadRecordPart(static_cast<std::int32_t>(number), kTagOffset, bytes,
                                           kTagLength) != 0) {
      return false;
    }
    std::int32_t id;
    std::memcpy(&id, bytes, sizeof id);
    if (id != g_tags[number].id ||
        ListedGroup(bytes[offsetof(AddressRecord, group) - kTagOffset]) != g_tags[number].group) {
      return false;
    }
  }
  return true;
}

// Takes the body of the kept file whose header the open found standing, as the tags of the
// records at the open, unconfirmed. A body that is not the one that header announced (damaged,
// or written anew since) is not taken: the tags are then read from the records when listed.
void TakePendingTags() {
  if (!g_pendingKept.pending) return;
  g_pendingKept.pending = false;
  RecordTable& table = g_addressBase.table;
  KeptContacts kept;
  if (!ReadContactTagFile(g_pendingKept.path, sizeof(AddressRecord), table.EndRecordNumber() - 1,
                          &kept, &g_pendingKept.header)) {
    return;
  }
  g_tags.resize(kept.tags.size() + 1);
  for (std::size_t i = 0; i < kept.tags.size(); ++i) {
    ContactTag& tag = g_tags[i + 1];
    tag.id = kept.tags[i].uniqueId;
    tag.hasId = true;
    tag.group = ListedGroup(kept.tags[i].group);
  }
  g_idsRead = g_groupsRead = true;
  g_tagsUnconfirmed = true;
  // Every write of the table takes the pending body first: the tags match it as it was opened.
  g_tagsFollowTable = true;
  g_tagsChangeCount = g_openChangeCount;
  if (kept.hasNameOrder && g_pendingKept.nameOrderUsable) {
    g_nameOrder = std::move(kept.nameOrder);
    g_hasNameOrder = true;
    g_nameOrderChangeCount = g_openChangeCount;
  }
}

// Compares the kept tags with the records the first time they are needed rather than at the
// open, which then reads no record; tags that disagree are dropped (read anew when listed).
void ConfirmKeptTags() {
  TakePendingTags();
  if (!g_tagsUnconfirmed) return;
  g_tagsUnconfirmed = false;
  if (!SpotChecksAgree()) ForgetTags();
}

// Finds the file the last clean close kept standing, by its header and length; its body is
// taken when the tags are first needed (TakePendingTags). The file stays while the table is
// unchanged: the first write removes it (see OpenAddressBase). The Name order is taken only
// when the Name index file is there now: one built anew may order equal names otherwise. True
// when the file stands, which also tells that every index file was closed cleanly with it.
bool FindKeptTags(const std::string& path, const std::string& nameIndexFile) {
  // Left by a close cut short: never taken, only in the way.
  if (NameExists(path + ".new")) DeleteFileByName(path + ".new");
  ContactTagFileHeader header;
  if (!ReadContactTagFileHeader(path, sizeof(AddressRecord),
                                g_addressBase.table.EndRecordNumber() - 1, &header)) {
    return false;
  }
  g_pendingKept = {true, path, header, ForceIndexRebuild == 0 && NameExists(nameIndexFile)};
  return true;
}

// Every contact's id from the id index, whose keys they are: no record is read.
void ReadAllIds() {
  if (g_idsRead) return;
  RecordTable& table = g_addressBase.table;
  AddressRecord record;
  if (table.SelectIndex(kAddressIdIndex) != 0) return;
  if (table.First(&record) == 0) {
    do {
      std::int32_t id;
      if (table.ReadCurrentKey(&id) != 0) break;
      ContactTag& tag = TagSlot(table.CurrentRecordNumber());
      tag.id = id;
      tag.hasId = true;
    } while (table.Next() != -1);
  }
  table.DeselectIndex();
  g_idsRead = true;
}

// Every record's id and group in one walk over the data file.
void ReadAllGroups() {
  if (g_groupsRead) return;
  RecordTable& table = g_addressBase.table;
  std::vector<AddressRecord> run(kRecordsPerRead);
  const std::int32_t end = table.EndRecordNumber();
  for (std::int32_t first = 1; first < end; first += kRecordsPerRead) {
    int count = table.ReadRecordRun(first, kRecordsPerRead, run.data());
    if (count <= 0) return;  // the rest are read one by one when listed
    for (int i = 0; i < count; ++i) {
      ContactTag& tag = TagSlot(first + i);
      tag.id = run[static_cast<std::size_t>(i)].uniqueId;
      tag.hasId = true;
      TakeGroup(&tag, run[static_cast<std::size_t>(i)].group);
    }
  }
  g_groupsRead = g_idsRead = true;
  TagsMatchTableNow();
}

// The Name index's record numbers in its order: kept from the open while the table has not
// changed, else walked when the index is loaded already.
bool CollectNameOrder(std::vector<std::int32_t>* order) {
  if (const std::vector<std::int32_t>* same = KeptNameOrder()) {
    *order = *same;
    return true;
  }
  RecordTable& table = g_addressBase.table;
  AddressRecord record;
  order->clear();
  // Only an index loaded in this open (by a list, a search, a store or a delete) is walked: loading
  // it here could build it anew, and a failure of that would end the program at its close.
  if (!table.IndexIsLoaded(kAddressNameIndex)) return false;
  bool walked = table.SelectIndex(kAddressNameIndex) == 0 && table.First(&record) == 0;
  if (walked) {
    do {
      order->push_back(table.CurrentRecordNumber());
    } while (table.Next() != -1);
  }
  table.DeselectIndex();
  return walked;
}

// Every record's tag as the kept file holds it, read anew from the records when the tags do not
// follow the table, and the Name order. False when the tags cannot all be had.
bool CollectTags(KeptContacts* kept) {
  RecordTable& table = g_addressBase.table;
  ConfirmKeptTags();
  std::vector<std::int32_t> order;
  kept->hasNameOrder = CollectNameOrder(&order);
  if (!g_tagsFollowTable || g_tagsChangeCount != table.ChangeCount()) {
    ForgetTags();
    ReadAllGroups();
  }
  if (!g_groupsRead) return false;
  const std::int32_t end = table.EndRecordNumber();
  if (g_tags.size() < static_cast<std::size_t>(end)) return false;
  kept->tags.resize(static_cast<std::size_t>(end - 1));
  for (std::int32_t number = 1; number < end; ++number) {
    const ContactTag& tag = g_tags[static_cast<std::size_t>(number)];
    if (!tag.hasId || tag.group == 0) return false;
    kept->tags[static_cast<std::size_t>(number - 1)] = {tag.id, tag.group};
  }
  kept->nameOrder = std::move(order);
  return true;
}

// Flushes a file of the table, so that a power loss cannot keep the kept file written after it
// and lose what it describes.
bool FlushTableFile(const std::string& path) {
  FileHandle file = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return false;
  bool flushed = FlushIfSafe(file, 1) == 1;
  return CloseFile(file) != 0 && flushed;
}

// Room for one more entry: a full list grows (the book may hold any number of contacts).
bool RoomFor(ResultList& list, std::int32_t count) {
  if (count < list.capacity) return true;
  std::int32_t wanted = std::max(list.capacity * 2, g_addressBase.table.EndRecordNumber());
  return GrowResultList(&list, wanted) == 1;
}

// The contacts of the filtered group (every contact with filter 50) in the order of the sort
// index, from the index's record numbers and the tags: no record is read once the tags are.
// The tags are read before the sort index is selected.
void ReadTagsFor(std::uint8_t filter) {
  if (filter == kAllAddressGroups)
    ReadAllIds();
  else
    ReadAllGroups();
}

// The tag of record number when the list of the filtered group holds it, else null.
const ContactTag* ListedTag(std::int32_t number) {
  if (number < 1) return nullptr;
  const std::uint8_t filter = g_addressBase.groupFilter;
  const ContactTag* tag = &TagSlot(number);
  if (filter == kAllAddressGroups ? !tag->hasId : tag->group == 0) tag = &TagOf(number);
  if (!tag->hasId) return nullptr;
  return filter == kAllAddressGroups || tag->group == filter ? tag : nullptr;
}

// The list from the record numbers of the sort index in its order: the kept Name order when
// given, else a walk of the selected index.
std::int32_t ListContacts(ResultList& list, const std::vector<std::int32_t>* order) {
  RecordTable& table = g_addressBase.table;
  std::int32_t count = 0;
  // False once the list is full.
  auto add = [&](std::int32_t number) {
    const ContactTag* tag = ListedTag(number);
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
  ForgetTags();
  g_openChangeCount = table.ChangeCount();
  const std::string tagFile = ContactTagFileName(dataFile);
  const bool closedCleanly = FindKeptTags(tagFile, indexFiles[kAddressNameIndex - 1]);
  table.TrustIndexFiles(closedCleanly);
  // The kept file is trusted only while nothing can have changed the records or the indexes
  // since it was written: it goes before the first write (a failed removal fails that write).
  table.SetBeforeFirstWrite([tagFile] {
    ConfirmKeptTags();
    return DropContactTagFile(tagFile);
  });
  // A free slot that names a live contact would have the next new contact written over it.
  // The stack beside a kept file is the one the last clean close flushed with the records, as
  // sound as that session's open found it: checking it again would load every index.
  if (AddIndexes(table, indexFiles) != 0 || (!closedCleanly && table.DropUnsoundFreeSlots() < 0)) {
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
  RecordTable& table = g_addressBase.table;
  // A kept file whose body was never needed saw no write of the table (each takes it first):
  // it stands as the open found it, for the next open.
  const bool keptFileStands = g_pendingKept.pending;
  g_pendingKept.pending = false;
  ConfirmKeptTags();
  KeptContacts kept;
  // A Name order walked now comes from an index file the close may be writing anew.
  const bool orderWalked = KeptNameOrder() == nullptr;
  const bool keep = !keptFileStands && table.IsOpen() && CollectTags(&kept);
  const bool changed = table.ChangeCount() != g_openChangeCount;
  // The kept file tells the next open that every index file was closed cleanly.
  const bool closedCleanly = table.Close();
  if (keep && kept.hasNameOrder && orderWalked &&
      !FlushTableFile(g_addressBase.indexFiles[kAddressNameIndex - 1])) {
    kept.hasNameOrder = false;
  }
  if (keep && closedCleanly &&
      (!changed || (FlushTableFile(g_addressBase.dataFile) &&
                    FlushTableFile(RecordTable::MakeFreeStackName(g_addressBase.dataFile))))) {
    WriteContactTagFile(ContactTagFileName(g_addressBase.dataFile), sizeof(AddressRecord), kept);
  }
  g_listBuilt = false;
  ForgetTags();
  StoreAddressPageSize(g_cardsPerPage);
}

void ForgetClosedAddressBase() {
  if (!g_addressBase.table.IsOpen()) g_addressBase.table.ForgetClosedIndexes();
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

namespace {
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
  g_listShape = {g_addressBase.groupFilter, g_addressBase.sortIndex, list.entries, list.count,
                 g_addressBase.table.ChangeCount()};
}

bool ListKeepsItsShape(const ResultList& list) {
  return g_listBuilt && g_listShape.tableChanges + 1 == g_addressBase.table.ChangeCount() &&
         g_listShape.filter == g_addressBase.groupFilter &&
         g_listShape.sortIndex == g_addressBase.sortIndex && g_listShape.entries == list.entries &&
         g_listShape.count == list.count;
}
}  // namespace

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
  ConfirmKeptTags();
  RecordTable& table = g_addressBase.table;
  ReadTagsFor(g_addressBase.groupFilter);
  const std::vector<std::int32_t>* order =
      g_addressBase.sortIndex == kAddressNameIndex ? KeptNameOrder() : nullptr;
  if (order == nullptr && table.SelectIndex(g_addressBase.sortIndex) != 0) return 0;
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

// The place of a new contact in the built list: after every entry whose sort key is not greater
// than its own, as the index puts an equal key after those equal to it. Each step of the search
// reads one key field. -1 when a key cannot be read.
namespace {
std::int32_t SearchPlaceInList(const ResultList& list, const AddressRecord& record) {
  const int field = GetSortField(g_addressBase.sortIndex);
  const char* key = record.fields[field];
  char listed[kAddressFieldSize];
  std::int32_t low = 0, high = list.count;
  while (low < high) {
    std::int32_t mid = low + (high - low) / 2;
    if (g_addressBase.table.ReadRecordPart(list.entries[mid].position, AddressFieldOffset(field),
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
  RecordTable& table = g_addressBase.table;
  const int field = GetSortField(g_addressBase.sortIndex);
  if (table.SelectIndex(g_addressBase.sortIndex) != 0) return -1;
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
    if (ListedTag(table.CurrentRecordNumber()) != nullptr) {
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
  const std::int32_t row = g_addressBase.table.IndexIsLoaded(g_addressBase.sortIndex)
                               ? IndexPlaceInList(list, record)
                               : -1;
  return row >= 0 ? row : SearchPlaceInList(list, record);
}
}  // namespace

int AddToAddressList(const AddressRecord& record) {
  ResultList& list = AddressResultList();
  if (g_reloadBatches > 0 || !ListKeepsItsShape(list) ||
      GetSortField(g_addressBase.sortIndex) == 0 || record.recordNumber < 1) {
    return ReloadAddressList();
  }
  if (InFilteredGroup(record)) {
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
         g_listShape.tableChanges == g_addressBase.table.ChangeCount() &&
         g_listShape.filter == g_addressBase.groupFilter &&
         g_listShape.sortIndex == g_addressBase.sortIndex && g_listShape.entries == list.entries &&
         g_listShape.count == list.count;
}

const ResultList& GetAddressList() {
  if (!g_listBuilt && g_addressBase.table.IsOpen()) ReloadAddressList();
  return AddressResultList();
}

void NoteAddressStored(const AddressRecord& record) {
  if (record.recordNumber < 1) {
    g_tagsFollowTable = false;
    AnnounceStoreChange(ItemChange(kSectionAddressBook, kManyItems));
    return;
  }
  ContactTag& tag = TagSlot(record.recordNumber);
  tag.id = record.uniqueId;
  tag.hasId = true;
  TakeGroup(&tag, record.group);
  FollowToldChange();
  AnnounceStoreChange(ItemChange(kSectionAddressBook, record.recordNumber));
}

void NoteAddressDeleted(std::int32_t recordNumber) {
  FollowToldChange();
  AnnounceStoreChange(ItemChange(kSectionAddressBook, recordNumber));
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
