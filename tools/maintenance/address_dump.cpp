#include "tools/maintenance/address_dump.h"

#include <cstring>

#include "address/address_groups.h"
#include "platform/file_io.h"
#include "tools/maintenance/dump_record.h"
#include "tools/maintenance/whole_file.h"

namespace {

constexpr int kMinimumGroupFields = 3;

AddressGroup GroupAt(const GroupFile& groups, int slot) {
  AddressGroup group;
  std::memcpy(&group, groups.data() + slot * sizeof(AddressGroup), sizeof group);
  return group;
}

bool IsGroupInUse(const AddressGroup& group) {
  return group.id >= 0 && group.id < kAddressGroupCount;
}

// A fixed text of size bytes holds a NUL within it.
bool Terminated(const char* text, std::size_t size) {
  return std::memchr(text, 0, size) != nullptr;
}

// Adds a stored text through the dump's text check; false when it fails.
bool AddCheckedText(DumpRecordBuilder* builder, const char* text, std::size_t size) {
  std::vector<char> copy(size + 1, '\0');
  std::memcpy(copy.data(), text, size);
  auto stored = static_cast<std::int32_t>(std::strlen(copy.data()) + 1);
  if (CheckDumpText(copy.data(), stored) != 1) return false;
  builder->AddBytes(copy.data(), static_cast<std::size_t>(stored - 1));
  return true;
}

}  // namespace

int DumpAddressGroups(const GroupFile& groups, DumpOutput* out) {
  for (int slot = 0; slot < kAddressGroupCount; ++slot) {
    AddressGroup group = GroupAt(groups, slot);
    if (!IsGroupInUse(group)) continue;
    DumpRecordBuilder builder('a');
    if (AddCheckedText(&builder, group.name, kGroupNameSize)) {
      for (const FieldSlot& field : group.slots) {
        if (field.name[0] == '\0' || !Terminated(field.name, kGroupNameSize)) break;
        if (!AddCheckedText(&builder, field.name, kGroupNameSize)) break;
      }
    }
    if (!out->Add(builder.Finish())) return -1;
  }
  return 1;
}

int CountGroupFields(const GroupFile& groups, const AddressRecord& record, std::string* name) {
  if (record.group < 1 || record.group > kAddressGroupCount) return -1;
  for (int slot = 0; slot < kAddressGroupCount; ++slot) {
    AddressGroup group = GroupAt(groups, slot);
    if (group.id != record.group - 1) continue;
    name->assign(group.name, strnlen(group.name, kGroupNameSize));
    int count = 0;
    while (count < kGroupFieldCount && group.slots[count].name[0] != '\0') ++count;
    return count < kMinimumGroupFields ? -1 : count;
  }
  return -1;
}

int CheckAddressRecord(const GroupFile& groups, const LinkEndCounts& links, AddressRecord* record,
                       std::int32_t recordNumber) {
  std::string name;
  int count = CountGroupFields(groups, *record, &name);
  if (count < 0) return -1;
  // The picture name and the field texts are bounded by their fields (120 and 80 bytes).
  if (record->linkField < -1) return -1;
  if (record->linkField != -1) record->linkField = links.CountLinkEnds(recordNumber);
  return 1;
}

std::string MakeAddressDumpRecord(const GroupFile& groups, const AddressRecord& record,
                                  std::int32_t recordNumber) {
  std::string name;
  int count = CountGroupFields(groups, record, &name);
  DumpRecordBuilder builder('A');
  if (count < 0 || !AddCheckedText(&builder, name.c_str(), name.size())) return std::string();
  for (int field = 0; field < count; ++field) {
    if (!AddCheckedText(&builder, record.fields[field], kAddressFieldSize)) return std::string();
  }
  if (record.picture[0] == '\0') {
    builder.AddText("NULL");
  } else if (!AddCheckedText(&builder, record.picture, kAddressPictureSize)) {
    return std::string();
  }
  builder.AddStamp(record.stamp);
  builder.AddNumber(record.linkField < 0 ? -1 : recordNumber);
  builder.AddNumber(record.uniqueId);
  return builder.Finish();
}

int DumpAddressBook(const std::string& folder, const LinkEndCounts& links, DumpOutput* out) {
  GroupFile groups;
  if (ReadWholeFileBytes(JoinPath(folder, "adress.op"), &groups) != 1 ||
      groups.size() < static_cast<std::size_t>(kGroupFileSize))
    return -1;
  std::vector<char> addresses;
  if (ReadWholeFileBytes(JoinPath(folder, "adress.fl"), &addresses) != 1) return -1;
  FreeSlotList freeSlots;
  freeSlots.Load(JoinPath(folder, "adress.emp"));

  if (DumpAddressGroups(groups, out) != 1) return -1;
  // A partial record at the end (a write cut short) holds no whole address: it is left out.
  for (std::size_t at = 0; at + sizeof(AddressRecord) <= addresses.size();
       at += sizeof(AddressRecord)) {
    auto number = static_cast<std::int32_t>(at / sizeof(AddressRecord) + 1);
    if (freeSlots.IsFree(number)) continue;
    AddressRecord record;
    std::memcpy(&record, addresses.data() + at, sizeof record);
    if (CheckAddressRecord(groups, links, &record, number) != 1) continue;
    std::string dumped = MakeAddressDumpRecord(groups, record, number);
    if (!dumped.empty() && !out->Add(dumped)) return -1;
  }
  return 1;
}
