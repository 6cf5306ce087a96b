/*
 * Turns the address files of one database folder into dump records. DumpAddressBook gathers the
 * group slots, the address table and the free slot list, lets DumpAddressGroups write the groups,
 * then walks the fixed-size address records and passes the usable ones to MakeAddressRecord. The
 * same group bytes serve both halves: an address carries only a group number, which
 * CountGroupFields turns into the group's name and field count. AddressLayout supplies the sizes
 * that differ between versions, so a group buffer must be read with the layout it was made for.
 */
#include "tools/maintenance/address_dump.h"

#include <cstring>

#include "address/address_groups.h"
#include "address/address_record.h"
#include "platform/file_io.h"
#include "shell/frame/repair_losses.h"
#include "store/engine/sync_stamp.h"
#include "tools/maintenance/dump_record.h"
#include "tools/maintenance/whole_file.h"

namespace {

// CountGroupFields refuses a group with fewer named fields than this, and its addresses are then
// left out of the dump.
constexpr int kMinimumGroupFields = 3;
constexpr int kGroupSlots = 6;
constexpr int kGroupNameOffset = 5;
// Field slot n starts at 25 + 22 * n, and the slots fill the group slot to its end: 25 + 40 * 22 =
// 905 and 25 + 10 * 22 = 245, the two groupSlotSize values.
constexpr int kFieldSlotsOffset = 25;
constexpr int kFieldSlotSize = 22;
constexpr int kGroupOffset = 8;
constexpr int kLinkOffset = 9;
// The stamp begins where a version 5 record ends, so it may be read only when the layout has
// hasStamp.
constexpr int kStampOffset = 3333;

// The bytes are copied because some numbers stand at odd offsets, such as the link field at 9,
// where a direct read would be misaligned.
std::int32_t Int32At(const char* bytes) {
  std::int32_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

const char* Slot(const GroupFile& groups, const AddressLayout& layout, int slot) {
  return groups.data() + slot * layout.groupSlotSize;
}

bool InUse(const char* slot) {
  std::int32_t id = Int32At(slot);
  return id >= 0 && id < kGroupSlots;
}

// The name follows one leading byte of its slot: field 0 has it at offset 26, field 1 at 48.
const char* FieldName(const char* slot, int field) {
  return slot + kFieldSlotsOffset + 1 + field * kFieldSlotSize;
}

// Adds a stored text of at most size bytes through the dump's text check; false when it fails.
bool AddCheckedText(DumpRecordBuilder* builder, const char* text, std::size_t size) {
  // The extra zero byte ends a text that fills its whole field. For "Bob" in an 80-byte field,
  // stored is 4, since the check is given the length with the terminator, and 3 bytes go into the
  // record.
  std::vector<char> copy(size + 1, '\0');
  std::memcpy(copy.data(), text, size);
  auto stored = static_cast<std::int32_t>(std::strlen(copy.data()) + 1);
  if (CheckDumpText(copy.data(), stored) != 1) return false;
  builder->AddBytes(copy.data(), static_cast<std::size_t>(stored - 1));
  return true;
}

// The 'A' record of an address whose link field was recounted; empty when a text fails.
std::string MakeAddressRecord(const GroupFile& groups, const AddressLayout& layout,
                              const char* record, std::int32_t linkField, std::int32_t number) {
  std::string name;
  int count =
      CountGroupFields(groups, layout, static_cast<std::uint8_t>(record[kGroupOffset]), &name);
  DumpRecordBuilder builder('A');
  if (count < 0 || !AddCheckedText(&builder, name.c_str(), name.size())) return std::string();
  for (int field = 0; field < count; ++field) {
    if (!AddCheckedText(&builder, record + AddressFieldOffset(field), kAddressFieldSize))
      return std::string();
  }
  const char* picture = record + offsetof(AddressRecord, picture);
  if (picture[0] == '\0') {
    builder.AddText("NULL");
  } else if (!AddCheckedText(&builder, picture, kAddressPictureSize)) {
    return std::string();
  }
  if (layout.hasStamp) {
    SyncStamp stamp;
    std::memcpy(&stamp, record + kStampOffset, sizeof stamp);
    builder.AddStamp(stamp);
  }
  // The count itself is not written: an address with links gives its own record number here, and
  // one without gives -1.
  builder.AddNumber(linkField < 0 ? -1 : number);
  if (layout.hasUniqueId) builder.AddNumber(Int32At(record + offsetof(AddressRecord, uniqueId)));
  return builder.Finish();
}

}  // namespace

int DumpAddressGroups(const GroupFile& groups, const AddressLayout& layout, DumpOutput* out) {
  for (int slot = 0; slot < kGroupSlots; ++slot) {
    const char* group = Slot(groups, layout, slot);
    if (!InUse(group)) continue;
    DumpRecordBuilder builder('a');
    if (AddCheckedText(&builder, group + kGroupNameOffset, kGroupNameSize)) {
      for (int field = 0; field < layout.groupFieldCount; ++field) {
        const char* name = FieldName(group, field);
        // A name without a terminator ends the list just as an empty one does; the record is still
        // written with the fields added before it.
        if (name[0] == '\0' || !std::memchr(name, 0, kGroupNameSize)) break;
        if (!AddCheckedText(&builder, name, kGroupNameSize)) break;
      }
    }
    if (!out->Add(builder.Finish())) return -1;
  }
  return 1;
}

int CountGroupFields(const GroupFile& groups, const AddressLayout& layout, int groupNumber,
                     std::string* name) {
  if (groupNumber < 1 || groupNumber > kGroupSlots) return -1;
  for (int slot = 0; slot < kGroupSlots; ++slot) {
    const char* group = Slot(groups, layout, slot);
    // Ids are matched by value, not by slot position, and the first slot with the id decides.
    // Group number 3 looks for id 2.
    if (Int32At(group) != groupNumber - 1) continue;
    name->assign(group + kGroupNameOffset, strnlen(group + kGroupNameOffset, kGroupNameSize));
    int count = 0;
    while (count < layout.groupFieldCount && FieldName(group, count)[0] != '\0') ++count;
    return count < kMinimumGroupFields ? -1 : count;
  }
  return -1;
}

int DumpAddressBook(const std::string& folder, const AddressLayout& layout,
                    const LinkEndCounts& links, DumpOutput* out, const GroupFile* givenGroups,
                    bool salvage, std::int32_t* leftOut) {
  // The count is only raised in this function, not reset, so it adds to whatever value the caller
  // starts with.
  std::int32_t ignored = 0;
  if (!leftOut) leftOut = &ignored;
  // Salvaging, a short group file keeps the groups it holds whole (the contacts of the others
  // cannot be placed), and an address table that cannot be read costs its records only.
  GroupFile read;
  const auto groupBytes = static_cast<std::size_t>(layout.GroupFileSize());
  if (!givenGroups &&
      (ReadWholeFileBytes(JoinPath(folder, "adress.op"), &read) != 1 || read.size() < groupBytes)) {
    if (!salvage) return -1;
    NoteLostFile(folder, "adress.op");
    // Padding to the full size keeps the reads of all six slots inside the buffer. A slot of zeros
    // has no named field, so CountGroupFields refuses it.
    read.resize(groupBytes, 0);
  }
  const GroupFile& groups = givenGroups ? *givenGroups : read;
  std::vector<char> addresses;
  if (ReadWholeFileBytes(JoinPath(folder, "adress.fl"), &addresses) != 1) {
    if (!salvage) return -1;
    // A missing table is not noted as lost, only one that exists and could not be read.
    if (NameExists(JoinPath(folder, "adress.fl"))) NoteLostFile(folder, "adress.fl");
    addresses.clear();
  }
  // A remainder means the last record was cut: 6852 bytes of 3376-byte records are two records and
  // 100 bytes over. A table cleared above has size 0 and is not noted a second time.
  if (salvage && addresses.size() % static_cast<std::size_t>(layout.recordSize) != 0)
    NoteLostFile(folder, "adress.fl");
  FreeSlotList freeSlots;
  freeSlots.Load(JoinPath(folder, "adress.emp"));

  // The groups go out ahead of the addresses, whose records refer to them by name.
  if (DumpAddressGroups(groups, layout, out) != 1) return -1;
  std::vector<char> record(static_cast<std::size_t>(layout.recordSize));
  // A partial record at the end (a write cut short) holds no whole address: it is left out.
  for (std::size_t at = 0; at + record.size() <= addresses.size(); at += record.size()) {
    // Record numbers start at 1: with 3376-byte records, offset 6752 is record 3.
    auto number = static_cast<std::int32_t>(at / record.size() + 1);
    if (freeSlots.IsFree(number)) continue;
    std::memcpy(record.data(), addresses.data() + at, record.size());
    if (givenGroups) record[kGroupOffset] = 1;  // every address into the stand-in group
    std::string name;
    std::int32_t linkField = Int32At(record.data() + kLinkOffset);
    if (CountGroupFields(groups, layout, static_cast<std::uint8_t>(record[kGroupOffset]), &name) <
            0 ||
        linkField < -1) {
      ++*leftOut;
      continue;
    }
    // The picture name and the field texts are bounded by their fields (120 and 80 bytes).
    if (linkField != -1) linkField = links.CountLinkEnds(number);
    std::string dumped = MakeAddressRecord(groups, layout, record.data(), linkField, number);
    // An empty result means a text failed its check, which costs this address only; a failed write
    // ends the whole dump.
    if (dumped.empty()) {
      ++*leftOut;
    } else if (!out->Add(dumped)) {
      return -1;
    }
  }
  return 1;
}

// The bytes follow the version 4 layout and have to be dumped with the same slot sizes. Only slot
// 0 is in use, and its id 0 is what group number 1, set on each record by DumpAddressBook, leads
// to.
GroupFile DefaultOldGroups() {
  const AddressLayout& layout = kVersion4Addresses;
  GroupFile groups(static_cast<std::size_t>(layout.GroupFileSize()), '\0');
  for (int slot = 0; slot < kGroupSlots; ++slot) {
    std::int32_t id = slot == 0 ? 0 : -1;
    std::memcpy(groups.data() + slot * layout.groupSlotSize, &id, sizeof id);
  }
  char* group = groups.data();
  group[4] = 1;
  std::memcpy(group + kGroupNameOffset, kDefaultOldGroupName, sizeof kDefaultOldGroupName);
  for (int field = 0; field < layout.groupFieldCount; ++field) {
    std::string name = "Field " + std::to_string(field + 1);
    // The slot of field 0 covers offsets 25 to 46: a leading byte, the name from 26 and a last
    // byte at 46. The longest name, "Field 10", takes 9 bytes with its zero and stays clear of
    // that last byte.
    char* slot = group + kFieldSlotsOffset + field * kFieldSlotSize;
    slot[0] = 1;
    std::memcpy(slot + 1, name.c_str(), name.size() + 1);
    slot[21] = 20;
  }
  return groups;
}
