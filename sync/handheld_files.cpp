/*
 * Maps each section number to its record size, file names and section code through one table, and
 * builds full paths in the program or database folder from it. A section outside the table yields
 * 0 or an empty string instead of an index past its end. The rest walks the text fields of device
 * records to end or check them, and reads the two small files with the sync info and the new ids.
 */
#include "sync/handheld_files.h"

#include <cstring>

#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/section_codes.h"

namespace {

// One row per section. A null name means that the section has no such file or database, and the
// functions reading the row test for it.
struct SectionFiles {
  int deviceSize;
  const char* records;
  const char* header;
  const char* exchange;
  const char* returned;
  const char* mirror;
  int sectionCode;
  const char* pocketDatabase;  // the Pocket PC's database of the section
};

// Rows are found by using the section number as the index, so their order must follow the section
// constants.
constexpr SectionFiles kSections[kHandheldSectionCount] = {
    {sizeof(PocketContactRecord), "address.rec", "address.hed", "_temp_address.sync",
     "adr_pocket_ret.pck", "pda_address.mirror", kSectionAddressBook, "Contacts Database"},
    {sizeof(PocketAppointmentRecord), "date.rec", "date.hed", "_temp_calendar.sync",
     "cal_pocket_ret.pck", "pda_calendar.mirror", kSectionCalendar, "Appointments Database"},
    {sizeof(PocketMemoRecord), "memo.rec", "memo.hed", "_temp_notes.sync", nullptr,
     "pda_notes.mirror", kSectionNotes, nullptr},
    {sizeof(PocketTaskRecord), "todo.rec", "todo.hed", "_temp_todo.sync", "todo_pocket_ret.pck",
     "pda_todo.mirror", kSectionTodo, "Tasks Database"},
};

bool ValidSection(int section) {
  return section >= 0 && section < kHandheldSectionCount;
}

}  // namespace

int DeviceRecordSize(int section) {
  return ValidSection(section) ? kSections[section].deviceSize : 0;
}

int ExchangeRecordSize(int section) {
  // An exchange record is the stamp followed directly by the device record, hence the sum of both
  // sizes.
  return ValidSection(section) ? kSections[section].deviceSize + static_cast<int>(sizeof(SyncStamp))
                               : 0;
}

bool HasAttribute(std::int32_t attributes, std::int32_t bit) {
  // The mask drops everything above the low byte: a bit of 0x100 tests false even when it is set
  // in the attributes.
  return (attributes & bit & 0xFF) != 0;
}

// A value of on other than 0 or 1 leaves the attributes untouched.
void SetAttribute(std::int32_t* attributes, std::int32_t bit, int on) {
  if (on == 1)
    *attributes |= bit;
  else if (on == 0)
    *attributes &= ~bit;
}

std::string HandheldDatabaseName(int kind, int section) {
  if (!ValidSection(section)) return {};
  const SectionFiles& names = kSections[section];
  // Notes have no Pocket PC database name, so they fall back to the record file's name on that
  // kind too.
  return kind == kDevicePocketPc && names.pocketDatabase ? names.pocketDatabase : names.records;
}

std::string HandheldFilePath(HandheldFile file, int section) {
  if (!ValidSection(section)) return {};
  const SectionFiles& names = kSections[section];
  switch (file) {
    case HandheldFile::kRecords:
      return MakeProgramPath(names.records);
    case HandheldFile::kHeader:
      return MakeProgramPath(names.header);
    case HandheldFile::kExchange:
      return MakeProgramPath(names.exchange);
    case HandheldFile::kReturn:
      // The null test comes first because notes have no return file; callers take the empty path
      // as "none".
      return names.returned ? MakeProgramPath(names.returned) : std::string();
    case HandheldFile::kMirror:
      return MakeDatabasePath(names.mirror);
    case HandheldFile::kDeletedIds:
      // The log's name comes from the section code, not from the table, so it stays the one the
      // store uses for that code.
      return MakeDatabasePath(DeletedIdLogName(names.sectionCode));
  }
  return {};
}

int HandheldSectionCode(int section) {
  return ValidSection(section) ? kSections[section].sectionCode : 0;
}

int HandheldSectionOf(int sectionCode) {
  for (int section = 0; section < kHandheldSectionCount; ++section)
    if (kSections[section].sectionCode == sectionCode) return section;
  return -1;
}

std::string SyncInfoPath() {
  return MakeProgramPath("sync_info.nfo");
}
std::string NewIdPath() {
  return MakeProgramPath("new_id.id");
}
std::string SyncReadyMarkerPath() {
  return MakeProgramPath("ok_sync.palm");
}
std::string SyncStartMarkerPath() {
  return MakeDatabasePath("start_sync.palm");
}
std::string DeviceInfoPath() {
  return MakeDatabasePath("pda_info.mirror");
}

namespace {

// Calls visit(text, width) for every text field of a device record of the section.
template <typename Visit>
void ForEachDeviceText(int section, void* record, Visit visit) {
  // Taking the field by reference to its array type keeps its full size, so sizeof gives the
  // field's width and not that of a pointer. A field added to a device record must be listed in
  // the switch below, or it is neither ended nor checked.
  auto field = [&](auto& text) { visit(text, sizeof text); };
  switch (section) {
    case kHandheldAddressBook: {
      auto* contact = static_cast<PocketContactRecord*>(record);
      for (auto& slot : contact->names) field(slot);
      for (auto& slot : contact->labelled) field(slot.text);
      for (auto& slot : contact->address) field(slot);
      field(contact->note);
      for (auto& slot : contact->custom) field(slot);
      for (auto& slot : contact->extra) field(slot);
      break;
    }
    case kHandheldCalendar: {
      auto* appointment = static_cast<PocketAppointmentRecord*>(record);
      field(appointment->text);
      field(appointment->note);
      break;
    }
    case kHandheldNotes:
      field(static_cast<PocketMemoRecord*>(record)->text);
      break;
    case kHandheldTodo: {
      auto* task = static_cast<PocketTaskRecord*>(record);
      field(task->text);
      field(task->note);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void TerminateDeviceTexts(int section, void* record) {
  // Overwrites the last byte of each field: a text that fills its field loses its final character,
  // a shorter one is unchanged.
  ForEachDeviceText(section, record, [](char* text, std::size_t width) { text[width - 1] = '\0'; });
}

bool DeviceTextsEnd(int section, const void* record) {
  bool ended = true;
  // The cast only lets both functions share one walk; this visitor reads the record and writes
  // nothing.
  ForEachDeviceText(section, const_cast<void*>(record), [&](char* text, std::size_t width) {
    // The search stops at the field's width, so a text without an end is never followed into the
    // next field. Once one field fails, the result stays false.
    ended = ended && std::memchr(text, '\0', width) != nullptr;
  });
  return ended;
}

int ReadSyncInfo(SyncInfoRecord* info) {
  FileHandle file = OpenExistingFile(SyncInfoPath(), kAccessRead, kShareRead);
  if (file == kNoFile) return -1;
  std::int32_t read = ReadFileBytes(file, info, sizeof *info);
  CloseFile(file);
  // On a short read the caller's record may already be partly overwritten, so its contents count
  // only when 0 is returned.
  if (read != static_cast<std::int32_t>(sizeof *info)) return -1;
  info->deviceName[sizeof info->deviceName - 1] = '\0';
  return 0;
}

std::vector<NewIdEntry> LoadNewIdEntries() {
  return LoadNewIdEntries(NewIdPath());
}

std::vector<NewIdEntry> LoadNewIdEntries(const std::string& path) {
  std::vector<NewIdEntry> entries;
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) return entries;
  std::int32_t length = GetFileLength(file);
  if (length >= static_cast<std::int32_t>(sizeof(NewIdEntry))) {
    // The division drops a trailing partial entry: a file of 30 bytes gives two entries of 12
    // bytes, and the last 6 bytes are ignored.
    entries.resize(static_cast<std::size_t>(length) / sizeof(NewIdEntry));
    auto bytes = static_cast<std::int32_t>(entries.size() * sizeof(NewIdEntry));
    // All or nothing: after a short read no entry is returned, so no half-filled list is taken for
    // a complete one.
    if (ReadFileBytes(file, entries.data(), bytes) != bytes) entries.clear();
  }
  CloseFile(file);
  return entries;
}

std::uint32_t LookUpNewId(std::uint32_t keyLow, std::int32_t keyHigh,
                          const std::vector<NewIdEntry>& entries) {
  // Both halves of the key must match. The search is linear and the first match wins; for many
  // lookups a map keyed by DesktopKeyOf saves repeated scans.
  for (const NewIdEntry& entry : entries)
    if (entry.desktopKeyLow == keyLow && entry.desktopKeyHigh == keyHigh) return entry.newDeviceId;
  return 0;
}
