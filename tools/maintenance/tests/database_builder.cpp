/*
 * Builds a small database folder for the tests of the passes. The builder collects each file's
 * contents in memory, and nothing reaches the disk until Write. Items go into one byte image that
 * starts with the day index, and the position AddItem returns is an offset into that image, which
 * SetNext, SetHead, Chain and links then use. Items therefore have to be added before they can be
 * chained. The Make functions give records with valid default values that a test can change before
 * adding them, and ReadDumpRecords reads back what a dump pass wrote.
 */
#include "tools/maintenance/tests/database_builder.h"

#include "platform/file_io.h"
#include "tools/maintenance/dump_reader.h"

namespace {

// Copies the objects byte for byte, so the layout of T in memory is the layout in the file.
template <typename T>
std::string Bytes(const std::vector<T>& items) {
  return std::string(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
}

// The rest of the field is zeroed. A text as long as the field or longer is cut to its size and
// leaves no closing zero: "abcdef" in 4 bytes gives "abcd".
void CopyText(char* to, std::size_t size, const std::string& text) {
  std::memset(to, 0, size);
  std::memcpy(to, text.data(), text.size() < size ? text.size() : size);
}

}  // namespace

// The index entries must come first, since SetHead finds an entry by its slot number from the
// start of the image. The first item added thus lies right behind the index.
DatabaseBuilder::DatabaseBuilder(const std::string& folder) : folder_(folder) {
  DayIndexEntry empty = EmptyDayIndexEntry();
  for (int i = 0; i < kDayIndexEntryCount; ++i)
    items_.insert(items_.end(), reinterpret_cast<char*>(&empty),
                  reinterpret_cast<char*>(&empty) + sizeof empty);
  groups_.resize(kAddressGroupCount);
  for (int slot = 0; slot < kAddressGroupCount; ++slot) {
    std::memset(&groups_[slot], 0, sizeof(AddressGroup));
    // An id of -1 marks a slot without a group; SetGroup replaces it with the slot number.
    groups_[slot].id = -1;
  }
  folders_.resize(kNoteFolderCount);
  std::memset(folders_.data(), 0, folders_.size() * sizeof(NoteFolder));
}

std::int32_t DatabaseBuilder::AddItem(const void* fixed, std::size_t fixedSize,
                                      const std::string& text) {
  // The stored length includes the closing zero: the text "abc" is written with length 4. The
  // record belongs to no chain until SetNext or Chain links it.
  ChainRecordHeader header{kNoChain, static_cast<std::int32_t>(text.size() + 1)};
  std::string record(reinterpret_cast<const char*>(&header), sizeof header);
  record.append(static_cast<const char*>(fixed), fixedSize);
  record.append(text);
  record.push_back('\0');
  return AddRaw(record);
}

// Takes the bytes as they are, without a header, so a test can also place a malformed record.
std::int32_t DatabaseBuilder::AddRaw(const std::string& bytes) {
  auto position = static_cast<std::int32_t>(items_.size());
  items_.insert(items_.end(), bytes.begin(), bytes.end());
  return position;
}

// The link to the next record is the first field of the header, so it is written at the record's
// own position.
void DatabaseBuilder::SetNext(std::int32_t position, std::int32_t next) {
  std::memcpy(items_.data() + position, &next, sizeof next);
}

// The value of a DayField is the byte offset of that chain's head within the index entry.
void DatabaseBuilder::SetHead(int daySlot, DayField field, std::int32_t head) {
  std::memcpy(items_.data() + daySlot * kDayIndexEntrySize + static_cast<int>(field), &head,
              sizeof head);
}

// For positions {p, q, r} the head becomes p, p points to q and q to r. The last record's link is
// not touched: it still holds the kNoChain of AddItem unless a test has set it. An empty list
// clears the head only.
void DatabaseBuilder::Chain(int daySlot, DayField field,
                            const std::vector<std::int32_t>& positions) {
  SetHead(daySlot, field, positions.empty() ? kNoChain : positions.front());
  for (std::size_t i = 0; i + 1 < positions.size(); ++i) SetNext(positions[i], positions[i + 1]);
}

void DatabaseBuilder::SetGroup(int slot, const std::string& name, int namedFields) {
  AddressGroup& group = groups_[slot];
  std::memset(&group, 0, sizeof group);
  group.id = slot;
  group.kind = 1;
  CopyText(group.name, sizeof group.name, name);
  for (int i = 0; i < namedFields; ++i) {
    group.slots[i].state = kFieldSlotInUse;
    CopyText(group.slots[i].name, sizeof group.slots[i].name, "Field " + std::to_string(i + 1));
  }
}

// The number set by the caller is replaced by the record's place counted from 1, in the stored
// copy only.
void DatabaseBuilder::AddAddress(const AddressRecord& record) {
  addresses_.push_back(record);
  addresses_.back().recordNumber = static_cast<std::int32_t>(addresses_.size());
}

// Only the list of free records gets an entry; the address itself stays in the address file.
void DatabaseBuilder::FreeAddress(std::int32_t number) {
  freeAddresses_.push_back({1, number});
}

void DatabaseBuilder::AddLink(const LinkRecord& link) {
  links_.push_back(link);
  links_.back().recordNumber = static_cast<std::int32_t>(links_.size());
}

void DatabaseBuilder::SetNoteFolder(int slot, const std::string& name, std::uint8_t colour) {
  folders_[slot].used = 1;
  CopyText(folders_[slot].name, sizeof folders_[slot].name, name);
  folders_[slot].colour = colour;
}

void DatabaseBuilder::SetReservedValue(int day, std::int32_t value) {
  // Day 1 goes to slot 366, right after slots 0 to 365, and day 3 to slot 368.
  SetHead(366 + day - 1, DayField::Special, value);
}

// The file named by without is left out, for tests of a missing file. One already in the folder is
// not deleted.
void DatabaseBuilder::Write(const std::string& without) {
  auto write = [&](const char* name, const std::string& bytes) {
    if (without != name) WriteWholeFile(Path(name), bytes);
  };
  write("organiz.fl", std::string(items_.begin(), items_.end()));
  write("adress.op", Bytes(groups_));
  write("adress.fl", Bytes(addresses_));
  write("adress.emp", Bytes(freeAddresses_));
  write("link.fl", Bytes(links_));
  write("link.emp", "");
  write("notes.tem", Bytes(folders_));
  // A single zero byte is the pass state RunRepair takes for a crash of the main program.
  write("bck.fl", std::string(1, '\0'));
}

std::string DatabaseBuilder::Path(const std::string& name) const {
  return JoinPath(folder_, name);
}

// The id is split into two 32-bit halves: 0x123456789 gives low 0x23456789 and high 1, while -2
// gives low -2 and high -1.
SyncStamp MakeStamp(std::int64_t recordId) {
  SyncStamp stamp{};
  stamp.recordIdLow = static_cast<std::int32_t>(recordId & 0xffffffff);
  stamp.recordIdHigh = static_cast<std::int32_t>(recordId >> 32);
  stamp.handheldId = 7;
  stamp.state = kSyncChanged;
  stamp.created = 1;
  stamp.createdDate = {5, 12, 2004};
  stamp.changedDate = {17, 1, 2005};
  return stamp;
}

AppointmentRecord MakeAppointment(int day, int month, int year, int hour, int minute) {
  AppointmentRecord r{};
  // Hours are kept as 0 to 11 with a half of the day, 1 before noon and 2 from noon on: 14:30
  // becomes {2, 30, 2} and 12:00 becomes {0, 0, 2}.
  r.start = {static_cast<std::int8_t>(hour % 12), static_cast<std::int8_t>(minute),
             static_cast<std::int8_t>(hour >= 12 ? 2 : 1)};
  r.end = r.start;
  r.allDayKind = kTimedAppointment;
  r.uniqueId = 3;
  r.alarmKind = kNoAlarm;
  r.alarmLead = 30;
  r.day = day;
  r.month = month;
  r.year = year;
  r.seriesId = kNoSeries;
  r.rule = kNoRecurrence;
  r.linkField = kNoLinks;
  r.stamp = MakeStamp(0x123456789LL);
  return r;
}

TodoRecord MakeTodo() {
  TodoRecord r{};
  r.id = 4;
  r.priority = 2;
  r.startYear = 2003, r.startMonth = 4, r.startDay = 1;
  r.endYear = 2003, r.endMonth = 4, r.endDay = 20;
  r.linkField = -1;
  CopyText(r.category, sizeof r.category, "Home");
  r.completionDay = 0, r.completionMonth = 0, r.completionYear = 0;
  r.stamp = MakeStamp(-2);
  return r;
}

NoteRecord MakeNote(std::uint8_t folder, const char* title) {
  NoteRecord r{};
  r.id = 9;
  CopyText(r.title, sizeof r.title, title);
  r.linkField = -1;
  r.folder = folder;
  r.colour = 3;
  r.year = 2003, r.month = 4, r.day = 15;
  r.stamp = MakeStamp(77);
  return r;
}

// Fields beyond the given list stay empty, and the list must not be longer than the record's
// fields.
AddressRecord MakeAddress(std::uint8_t group, const std::vector<std::string>& fields) {
  AddressRecord r;
  std::memset(&r, 0, sizeof r);
  r.uniqueId = 11;
  r.group = group;
  r.linkField = -1;
  for (std::size_t i = 0; i < fields.size(); ++i)
    CopyText(r.fields[i], kAddressFieldSize, fields[i]);
  r.stamp = MakeStamp(5);
  return r;
}

LinkRecord MakeLink(int sectionA, std::int32_t positionA, int sectionB, std::int32_t positionB) {
  LinkRecord link{};
  link.a = {1, sectionA, positionA};
  link.b = {2, sectionB, positionB};
  link.project = 4;
  return link;
}

// Reading ends at the first negative answer, be it the end or a damaged record, so the records
// before it are still returned. A dump that does not open gives an empty list.
std::vector<std::string> ReadDumpRecords(const std::string& path) {
  std::vector<std::string> records;
  DumpReader reader;
  if (reader.Open(path) != 1) return records;
  std::string record;
  while (reader.Next(&record) >= 0) records.push_back(record);
  return records;
}
