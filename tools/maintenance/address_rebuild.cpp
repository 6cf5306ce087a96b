/*
 * Stores the dumped groups, addresses and links in the tables of a rebuilt database. Groups have
 * to come first, because RestoreAddress asks RestoredGroups for the number of the group an address
 * names. A stored address reports its new record number and unique id to LinkEnds, and RelinkItems
 * takes the new ids from there, so it must run after the items at both ends are stored.
 */
#include "tools/maintenance/address_rebuild.h"

#include <cstring>
#include <vector>

#include "address/address_base.h"
#include "platform/file_io.h"
#include "store/engine/item_file.h"
#include "store/engine/positioned_io.h"
#include "store/engine/section_codes.h"
#include "store/engine/unique_ids.h"
#include "tools/maintenance/whole_file.h"

namespace {

constexpr std::uint8_t kRestoredGroupKind = 255;
constexpr std::uint8_t kRestoredFieldLength = 20;

// The item's link field: its offset in the fixed part and the fixed part's size.
struct LinkFieldPlace {
  int section;
  std::int32_t fixedSize;
  std::int32_t offset;
};
// The link field is found at position + 8 + offset: for a note at position 1000 that is 1033.
constexpr LinkFieldPlace kLinkFields[] = {
    {kSectionNotes, 90, 25},
    {kSectionCalendar, 96, 49},
    {kSectionTodo, 114, 29},
    {kSectionPlanner, 35, 29},
};

// Adds one to the link field of the item at end A.
bool RaiseLinkCount(const LinkRecord& link) {
  if (link.a.section == kSectionAddressBook) {
    // For an address the position is a record number; for the sections in kLinkFields it is an
    // offset in the item file.
    RecordTable& table = TheAddressBase().table;
    AddressRecord record;
    if (table.ReadRecordAt(&record, link.a.position) != 0) return false;
    // RestoreAddress stores -1, so the first link makes this 0 and the third makes it 2.
    ++record.linkField;
    return table.WriteRecordAt(&record, link.a.position) == 0;
  }
  for (const LinkFieldPlace& place : kLinkFields) {
    if (place.section != link.a.section) continue;
    std::int32_t at = link.a.position + 8 + place.offset, value = 0;
    if (positioned_io::ReadAt(ItemFileHandle(), at, &value, sizeof value) != 1) return false;
    ++value;
    return positioned_io::WriteAt(ItemFileHandle(), at, &value, sizeof value) == 1;
  }
  return true;  // other sections keep no link field
}

}  // namespace

RestoredGroups::RestoredGroups(const std::string& folder) : path_(JoinPath(folder, "adress.op")) {}

bool RestoredGroups::Load() {
  if (loaded_) return true;
  // A missing file is no error, and nothing is written yet: the file comes into being when Restore
  // stores the first group.
  if (FileExists(path_) != 1) {
    std::memset(groups_, 0, sizeof groups_);
    for (AddressGroup& free : groups_) free.id = -1;
  } else {
    std::vector<char> bytes;
    // A failed read leaves loaded_ false, so the next call tries the file again.
    if (ReadWholeFileBytes(path_, &bytes) != 1 || bytes.size() < sizeof groups_) return false;
    std::memcpy(groups_, bytes.data(), sizeof groups_);
  }
  loaded_ = true;
  return true;
}

int RestoredGroups::Restore(AddressGroup* group) {
  if (!Load()) return kStoreFailed;
  for (int slot = 0; slot < kAddressGroupCount; ++slot) {
    if (groups_[slot].id != -1) continue;
    // With the id equal to the slot, the slot + 1 that Find returns is also the id + 1 by which an
    // address refers to its group.
    group->id = slot;
    group->kind = kRestoredGroupKind;
    for (FieldSlot& field : group->slots) {
      field.state = kFieldSlotInUse;
      field.length = kRestoredFieldLength;
    }
    AddressGroup written[kAddressGroupCount];
    // The group is added to a copy first, so groups_ takes it over only once the file holds it.
    std::memcpy(written, groups_, sizeof written);
    written[slot] = *group;
    // A write cut short leaves the file as it may be: read again before the next use.
    loaded_ = false;
    if (WriteNewFile(path_, written, kGroupFileSize) != 1) return kStoreFailed;
    std::memcpy(groups_, written, sizeof groups_);
    loaded_ = true;
    return kRestored;
  }
  return kLeftOut;
}

// The lengths are compared before the bytes, so "Fri" does not match "Friends", and a stored name
// that fills its field without a terminator can still match. Of two equal names the lower slot is
// returned.
int RestoredGroups::Find(const std::string& name) {
  if (!Load()) return kStoreFailed;
  for (int slot = 0; slot < kAddressGroupCount; ++slot) {
    const AddressGroup& group = groups_[slot];
    if (group.id != -1 && strnlen(group.name, kGroupNameSize) == name.size() &&
        std::memcmp(group.name, name.data(), name.size()) == 0)
      return slot + 1;
  }
  return 0;
}

int RestoreAddress(RestoredGroups* groups, AddressRecord* record, const std::string& groupName,
                   std::int32_t oldRecordNumber, LinkEnds* links, std::int32_t* newId) {
  // The id is allocated before the group is looked up, so an address that is then left out has had
  // one allocated too.
  record->uniqueId = AllocateUniqueId();
  if (record->uniqueId == kNoUniqueId) return kStoreFailed;
  record->linkField = -1;
  int group = groups->Find(groupName);
  if (group == kStoreFailed) return kStoreFailed;
  if (group == 0) return kLeftOut;
  record->group = static_cast<std::uint8_t>(group);
  RecordTable& table = TheAddressBase().table;
  if (table.SelectIndex(kAddressIdIndex) != 0) return kStoreFailed;
  record->recordNumber = table.PeekNextRecordNumber();
  int inserted = table.Insert(record, 1);
  // Deselected before the result is examined, so that none of the returns below leaves the index
  // selected.
  table.DeselectIndex();
  if (inserted == kDuplicateKey) return kLeftOut;
  if (inserted != 0) return kStoreFailed;
  std::int32_t number = table.CurrentRecordNumber();
  // The number put in before the insert was only a forecast. When the table gives the record
  // another one, the stored copy is written again with the number it really has.
  if (number != record->recordNumber) {
    record->recordNumber = number;
    if (table.WriteRecordAt(record, number) != 0) return kStoreFailed;
  }
  // Reached only when the address is stored, so the links never receive a number for one that was
  // left out.
  links->UpdateLinkEnds(oldRecordNumber, number, record->uniqueId);
  *newId = record->uniqueId;
  return kRestored;
}

int FindLinkRecord(std::int32_t idA, std::int32_t idB, std::int32_t project) {
  RecordTable& table = TheLinkTable();
  if (table.SelectIndex(kLinkIndexEndA) != 0) return -1;
  LinkRecord record{};
  record.a.id = idA;
  int found = 0;
  if (table.Find(&record, kFindNextGreater) == 0) {
    // The walk relies on the index keeping the records of one end A together: the first record
    // with another id ends it.
    while (record.a.id == idA) {
      if (record.b.id == idB && record.project == project) {
        found = 1;
        break;
      }
      int next = table.Next();
      // kReachedLast does not end the walk, because the record arrived at still has to be read and
      // compared.
      if (next != 0 && next != kReachedLast) break;
      if (table.ReadCurrent(&record) != 0) break;
    }
  }
  table.DeselectIndex();
  return found;
}

int StoreLinkPair(LinkRecord a, LinkRecord b) {
  RecordTable& table = TheLinkTable();
  // The number for the second record is asked for only after the first is inserted; asked for
  // together, both could get the same one.
  for (LinkRecord* record : {&a, &b}) {
    if (table.SelectIndex(kLinkIndexRecordNumber) != 0) return -1;
    record->recordNumber = table.PeekNextRecordNumber();
    int inserted = table.Insert(record, record == &b ? 1 : 0);
    table.DeselectIndex();
    if (inserted != 0) return -1;
  }
  // RaiseLinkCount looks only at end A. Since b is the mirror of a, the two calls reach both
  // items.
  return RaiseLinkCount(a) && RaiseLinkCount(b) ? 1 : -1;
}

int RelinkItems(const LinkEnds& links, std::int32_t* leftOut) {
  std::int32_t halves = 0;
  for (const LinkTransferEntry& entry : links.Entries()) {
    // A lost link usually comes by twice, once from each end, so the entries are halved at the end
    // and rounded up: 4 entries give 2 links, and so do 3.
    if (entry.newIdA == -1 || entry.newIdB == -1) {
      ++halves;
      continue;
    }
    int found = FindLinkRecord(entry.newIdA, entry.newIdB, entry.project);
    if (found < 0) return kStoreFailed;
    // The second entry of a link normally ends here: storing A-B also stored B-A, so the mirror
    // entry is found and the link fields are not raised again.
    if (found == 1) continue;
    LinkRecord ab{0,
                  {entry.newIdA, entry.sectionA, entry.keyA},
                  {entry.newIdB, entry.sectionB, entry.keyB},
                  entry.project};
    LinkRecord ba{0, ab.b, ab.a, entry.project};
    if (StoreLinkPair(ab, ba) != 1) return kStoreFailed;
  }
  *leftOut = (halves + 1) / 2;
  return kRestored;
}
