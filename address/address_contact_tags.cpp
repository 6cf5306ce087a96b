// The memory of the contacts' ids and groups that the address list is built from: taken from
// the file the last clean close kept, or read from the id index and the records, and told of
// every change the stores of this folder make.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "address/address_base.h"
#include "address/address_base_internal.h"
#include "address/contact_tag_file.h"
#include "platform/file_io.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"

namespace address_base {

namespace {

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

void TagsMatchTableNow() {
  g_tagsFollowTable = true;
  g_tagsChangeCount = TheAddressBase().table.ChangeCount();
}

// A change just told: the tags still follow the table when it was the one change since.
void FollowToldChange() {
  if (g_tagsFollowTable && g_tagsChangeCount + 1 == TheAddressBase().table.ChangeCount())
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
  if (TheAddressBase().table.ReadRecordPart(number, kTagOffset, bytes, kTagLength) != 0) {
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
    TheAddressBase().table.PrefetchRecordPart(static_cast<std::int32_t>(spot(k)), kTagOffset,
                                              kTagLength);
  }
  for (std::size_t k = 0; k < kSpots && count > 0; ++k) {
    const std::size_t number = spot(k);
    std::uint8_t bytes[kTagLength];
    if (TheAddressBase().table.ReadRecordPart(static_cast<std::int32_t>(number), kTagOffset, bytes,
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
  RecordTable& table = TheAddressBase().table;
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

// Every contact's id from the id index, whose keys they are: no record is read.
void ReadAllIds() {
  if (g_idsRead) return;
  RecordTable& table = TheAddressBase().table;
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
  RecordTable& table = TheAddressBase().table;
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
  RecordTable& table = TheAddressBase().table;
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

}  // namespace

void StartTagsAtOpen() {
  ForgetTags();
  g_openChangeCount = TheAddressBase().table.ChangeCount();
}

bool ChangedSinceOpen() {
  return TheAddressBase().table.ChangeCount() != g_openChangeCount;
}

bool StopWaitingOnKeptFile() {
  const bool stands = g_pendingKept.pending;
  g_pendingKept.pending = false;
  return stands;
}

const std::vector<std::int32_t>* KeptNameOrder() {
  return g_hasNameOrder && g_nameOrderChangeCount == TheAddressBase().table.ChangeCount()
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

// Compares the kept tags with the records the first time they are needed rather than at the
// open, which then reads no record; tags that disagree are dropped (read anew when listed).
void ConfirmKeptTags() {
  TakePendingTags();
  if (!g_tagsUnconfirmed) return;
  g_tagsUnconfirmed = false;
  if (!SpotChecksAgree()) ForgetTags();
}

bool FindKeptTags(const std::string& path, const std::string& nameIndexFile) {
  // Left by a close cut short: never taken, only in the way.
  if (NameExists(path + ".new")) DeleteFileByName(path + ".new");
  ContactTagFileHeader header;
  if (!ReadContactTagFileHeader(path, sizeof(AddressRecord),
                                TheAddressBase().table.EndRecordNumber() - 1, &header)) {
    return false;
  }
  g_pendingKept = {true, path, header, ForceIndexRebuild == 0 && NameExists(nameIndexFile)};
  return true;
}

bool CollectTags(KeptContacts* kept) {
  RecordTable& table = TheAddressBase().table;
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
  const std::uint8_t filter = TheAddressBase().groupFilter;
  const ContactTag* tag = &TagSlot(number);
  if (filter == kAllAddressGroups ? !tag->hasId : tag->group == 0) tag = &TagOf(number);
  if (!tag->hasId) return nullptr;
  return filter == kAllAddressGroups || tag->group == filter ? tag : nullptr;
}

}  // namespace address_base

void NoteAddressStored(const AddressRecord& record) {
  if (record.recordNumber < 1) {
    address_base::g_tagsFollowTable = false;
    AnnounceStoreChange(ItemChange(kSectionAddressBook, kManyItems));
    return;
  }
  address_base::ContactTag& tag = address_base::TagSlot(record.recordNumber);
  tag.id = record.uniqueId;
  tag.hasId = true;
  address_base::TakeGroup(&tag, record.group);
  address_base::FollowToldChange();
  AnnounceStoreChange(ItemChange(kSectionAddressBook, record.recordNumber));
}

void NoteAddressDeleted(std::int32_t recordNumber) {
  address_base::FollowToldChange();
  AnnounceStoreChange(ItemChange(kSectionAddressBook, recordNumber));
}
