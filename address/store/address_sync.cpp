/*
 * Finds, adds, replaces, deletes and marks contacts for a handheld synchronisation. Each operation
 * on a single paired contact starts with a lookup, which reads through two in-memory maps while an
 * AddressSyncLookup lives and otherwise walks the table in Name order. The maps hold only record
 * numbers, so the contact itself is read from the table again at each mapped lookup. Adding,
 * deleting and marking adjust the maps along with the table, and the maps go when the last
 * AddressSyncLookup ends.
 */
#include "address/store/address_sync.h"

#include <cstring>
#include <memory>
#include <unordered_map>

#include "address/address_base.h"
#include "address/address_records.h"
#include "address/address_table_hooks.h"
#include "address/store/address_walk.h"
#include "store/engine/section_codes.h"
#include "store/engine/unique_ids.h"
#include "store/sections/attached_note_store.h"

namespace {

// Stands in both halves of the sync id to ask for a lookup by handheld id; -1 in one half alone
// still means a sync id.
constexpr std::int32_t kByHandheldId = -1;

// Visits every contact of every group in Name order until visit says stop.
template <typename Visit>
void WalkAllContacts(Visit visit) {
  // The scope puts the group filter and sort index back however the walk ends, also when visit
  // stops it early or the index cannot be chosen.
  AddressWalkScope walk;
  if (!walk.Choose(kAllAddressGroups, kAddressNameIndex)) return;
  AddressRecord record;
  for (int found = FirstInGroup(&record); found == 1 && visit(record);
       found = NextInGroup(&record)) {
  }
}

// The note store calls take the low half unsigned; the bits stay the same, so -1 becomes
// 4294967295.
std::uint32_t Low(const AddressRecord& record) {
  return static_cast<std::uint32_t>(record.stamp.recordIdLow);
}

// The maps of a lookup batch: record numbers by handheld id and by sync id.
struct SyncMaps {
  std::unordered_map<std::int32_t, std::int32_t> byHandheld;
  std::unordered_map<std::uint64_t, std::int32_t> bySyncId;
};
// Counts the living AddressSyncLookup objects, so nested ones share one pair of maps.
int g_batches = 0;
std::unique_ptr<SyncMaps> g_maps;

// The low half is made unsigned before it is widened: otherwise a negative one would fill the
// upper 32 bits with ones and hide the high half. Low -1 with high 2 gives 0x00000002FFFFFFFF.
std::uint64_t SyncKey(std::int32_t idLow, std::int32_t idHigh) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(idHigh)) << 32) |
         static_cast<std::uint32_t>(idLow);
}

// emplace leaves an existing key alone, so of contacts sharing an id the first in Name order is
// kept, the same one a plain walk would stop at. Handheld id 0 means unpaired and gets no entry.
void MapContact(const AddressRecord& contact) {
  if (!g_maps) return;
  if (contact.stamp.handheldId != 0)
    g_maps->byHandheld.emplace(std::int32_t{contact.stamp.handheldId},
                               std::int32_t{contact.recordNumber});
  g_maps->bySyncId.emplace(SyncKey(contact.stamp.recordIdLow, contact.stamp.recordIdHigh),
                           std::int32_t{contact.recordNumber});
}

// The handheld entry goes only when it names this very record, so another contact mapped under the
// same id stays findable.
void UnmapContact(const AddressRecord& contact) {
  if (!g_maps) return;
  auto found = g_maps->byHandheld.find(std::int32_t{contact.stamp.handheldId});
  if (found != g_maps->byHandheld.end() && found->second == contact.recordNumber)
    g_maps->byHandheld.erase(found);
  g_maps->bySyncId.erase(SyncKey(contact.stamp.recordIdLow, contact.stamp.recordIdHigh));
}

// The lookup through the maps (made at the first one of a batch); -1 when no batch runs.
int FindMapped(bool byHandheld, std::int32_t handheldId, std::int32_t idLow, std::int32_t idHigh,
               AddressRecord* record) {
  // -1 sends the caller to its own walk, while 0 below is a final "not found".
  if (g_batches == 0) return -1;
  if (!g_maps) {
    // The maps must exist before the walk, because MapContact does nothing without them.
    g_maps = std::make_unique<SyncMaps>();
    WalkAllContacts([](const AddressRecord& contact) {
      MapContact(contact);
      return true;
    });
  }
  std::int32_t number = 0;
  if (byHandheld) {
    auto found = g_maps->byHandheld.find(handheldId);
    if (found == g_maps->byHandheld.end()) return 0;
    number = found->second;
  } else {
    auto found = g_maps->bySyncId.find(SyncKey(idLow, idHigh));
    if (found == g_maps->bySyncId.end()) return 0;
    number = found->second;
  }
  AddressRecord contact;
  if (TheAddressBase().table.ReadRecordAt(&contact, number) != 0) return 0;
  // The ids are compared again with the record just read, so an entry whose contact has since
  // taken other ids counts as not found.
  const bool match =
      byHandheld ? contact.stamp.handheldId == handheldId
                 : contact.stamp.recordIdLow == idLow && contact.stamp.recordIdHigh == idHigh;
  if (!match) return 0;
  if (record) *record = contact;
  return 1;
}

int FindBySyncId(std::int32_t idLow, std::int32_t idHigh, AddressRecord* record) {
  // Any non-zero handheld id makes the lookup one by sync id.
  return FindAddressForSync(1, idLow, idHigh, record);
}

// Copies what stays from the stored contact, writes the received one (re-indexed when a key
// field changed) and sets its note.
int ReplaceAddress(const AddressRecord& old, AddressRecord* incoming, const char* note) {
  incoming->uniqueId = old.uniqueId;
  incoming->linkField = old.linkField;
  incoming->group = old.group;
  incoming->recordNumber = old.recordNumber;
  std::memcpy(incoming->picture, old.picture, sizeof old.picture);
  // 0 means that no indexed field differs, so the record can be overwritten where it stands
  // without touching the indexes.
  if (FindChangedKeyField(old, *incoming) == 0) {
    if (WriteAddressRecord(*incoming) != 0) return 0;
  } else {
    RecordTable& table = TheAddressBase().table;
    // Update takes a pointer it may write through; the copy keeps old intact for the note below.
    AddressRecord stored = old;
    // Starting at -1 makes a failed SelectIndex count as a refused change.
    int changed = -1;
    if (table.SelectIndex(kAddressIdIndex) == 0)
      changed = table.Update(&stored, incoming, kDuplicateKey);
    table.DeselectIndex();
    if (changed != 0) return 0;
    NoteAddressStored(*incoming);
  }
  // The note is filed under the stored contact's sync id, and only after the table took the
  // change, so a refusal leaves the old note.
  SetAttachedNoteText(kSectionAddressBook, Low(old), old.stamp.recordIdHigh, note);
  return 1;
}

int MarkSynced(std::int32_t idLow, std::int32_t idHigh, const std::int32_t* handheldId) {
  AddressRecord record;
  if (FindBySyncId(idLow, idHigh, &record) != 1) return 0;
  // Unmapping comes before the new handheld id is set, since the old entry is found by the old id.
  UnmapContact(record);
  if (handheldId) record.stamp.handheldId = *handheldId;
  SetSyncStampState(&record.stamp, kStampSynchronised);
  MapContact(record);
  return WriteAddressRecord(record) == 0 ? 1 : 0;
}

}  // namespace

AddressSyncLookup::AddressSyncLookup() {
  ++g_batches;
}

// With two nested lookups the count falls from 2 to 1 and the maps stay; at 0 they are freed.
AddressSyncLookup::~AddressSyncLookup() {
  if (--g_batches == 0) g_maps.reset();
}

int FindAddressForSync(std::int32_t handheldId, std::int32_t idLow, std::int32_t idHigh,
                       AddressRecord* record) {
  if (handheldId == 0) return 0;
  bool byHandheld = idLow == kByHandheldId && idHigh == kByHandheldId;
  // With all three arguments -1 there is no id to look for.
  if (byHandheld && handheldId == -1) return 0;
  const int mapped = FindMapped(byHandheld, handheldId, idLow, idHigh, record);
  if (mapped >= 0) return mapped;
  int found = 0;
  WalkAllContacts([&](const AddressRecord& contact) {
    bool match = byHandheld
                     ? contact.stamp.handheldId == handheldId
                     : contact.stamp.recordIdLow == idLow && contact.stamp.recordIdHigh == idHigh;
    if (!match) return true;
    if (record) *record = contact;
    found = 1;
    return false;
  });
  return found;
}

int AddAddressFromSync(AddressRecord* record, const char* note, std::int32_t handheldId,
                       int group) {
  // Id 0 skips the duplicate check, so any number of unpaired contacts can be added.
  if (handheldId != 0 && FindAddressForSync(handheldId, kByHandheldId, kByHandheldId, nullptr) == 1)
    return 0;
  AddressGroup stored;
  // Filter values are one above the group's index: for group 3, record 2 must be readable and
  // carry id 2, else the contact goes to group 1.
  int filter = group >= 1 && group <= kAddressGroupCount &&
                       GetAddressGroup(group - 1, &stored) == 1 && stored.id == group - 1
                   ? group
                   : 1;
  AddressBase& base = TheAddressBase();
  std::uint8_t savedFilter = base.groupFilter;
  // InsertAddress is passed no group, so the choice travels through the shared filter, which is
  // put back below whether or not the insert worked.
  base.groupFilter = static_cast<std::uint8_t>(filter);
  std::memset(record->picture, 0, sizeof record->picture);
  int inserted = InsertAddress(record, 1);
  if (inserted == 1) MapContact(*record);
  if (inserted == 1 && note && note[0] != '\0')
    AddAttachedNote(kSectionAddressBook, Low(*record), record->stamp.recordIdHigh, note);
  base.groupFilter = savedFilter;
  return inserted == 1 ? 1 : 0;
}

int DeleteAddressFromSync(std::int32_t handheldId) {
  AddressRecord record;
  if (FindAddressForSync(handheldId, kByHandheldId, kByHandheldId, &record) != 1) return 0;
  const AddressTableHooks& hooks = InstalledHooks<AddressTableHooks>();
  DeleteAttachedNote(Low(record), record.stamp.recordIdHigh);
  if (record.linkField != -1 && hooks.removeLinks)
    hooks.removeLinks(record.uniqueId, record.recordNumber);
  if (hooks.deleteHistory) hooks.deleteHistory(record.uniqueId);
  RecordTable& table = TheAddressBase().table;
  int deleted = -1;
  if (table.SelectIndex(kAddressIdIndex) == 0) deleted = table.Delete(&record);
  table.DeselectIndex();
  if (deleted != 0) return 0;
  // The unique id is released only once the record is gone, so it cannot be given out while the
  // contact still holds it.
  UnmapContact(record);
  NoteAddressDeleted(record.recordNumber);
  ReleaseUniqueId(record.uniqueId);
  return 1;
}

int UpdateAddressFromSync(AddressRecord* incoming, const char* note, std::int32_t handheldId) {
  AddressRecord old;
  if (FindAddressForSync(handheldId, kByHandheldId, kByHandheldId, &old) != 1) return 0;
  return ReplaceAddress(old, incoming, note);
}

int UpdateAddressBySyncId(std::int32_t idLow, std::int32_t idHigh, AddressRecord* incoming,
                          const char* note) {
  AddressRecord old;
  if (FindBySyncId(idLow, idHigh, &old) != 1) return 0;
  // ReplaceAddress carries over nothing of the stored stamp, so the values set here are the ones
  // written.
  incoming->stamp.handheldId = 0;
  incoming->stamp.state = kSyncSynchronised;
  incoming->stamp.archived = 1;
  return ReplaceAddress(old, incoming, note);
}

int SetAddressHandheldId(std::int32_t idLow, std::int32_t idHigh, std::int32_t handheldId) {
  return MarkSynced(idLow, idHigh, &handheldId);
}

int MarkAddressSynced(std::int32_t idLow, std::int32_t idHigh) {
  return MarkSynced(idLow, idHigh, nullptr);
}

void MarkAllAddressesChanged() {
  WalkAllContacts([](const AddressRecord& contact) {
    if (contact.stamp.state == kSyncSynchronised) {
      // Only the state changes, so neither the Name order being walked nor the ids in the maps are
      // affected.
      AddressRecord changed = contact;
      changed.stamp.state = kSyncChanged;
      WriteAddressRecord(changed);
    }
    return true;
  });
}
