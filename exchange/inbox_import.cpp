#include "exchange/inbox_import.h"

#include <cstring>
#include <vector>

#include "address/address_groups.h"
#include "address/address_queries.h"
#include "address/address_records.h"
#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/dates.h"
#include "store/engine/open_or_create.h"
#include "store/engine/section_codes.h"
#include "store/engine/store_changes.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/today.h"
#include "store/sections/anniversary_store.h"
#include "store/sections/appointment_store.h"
#include "store/sections/note_exchange.h"
#include "store/sections/note_record.h"
#include "store/sections/planner_store.h"
#include "store/sections/recurrence_series.h"
#include "store/sections/todo_exchange.h"
#include "store/sections/todo_record.h"

namespace {

struct InboxKind {
  const char* file;
  int section;
  std::int32_t fixedSize;
};
constexpr InboxKind kInboxes[] = {
    {"Calendar.ext", kSectionCalendar, sizeof(AppointmentRecord)},
    {"ToDo.ext", kSectionTodo, sizeof(TodoRecord)},
    {"Notes.ext", kSectionNotes, sizeof(NoteRecord)},
    {"Anniver.ext", kSectionAnniversary, sizeof(AnniversaryRecord)},
    {"Planner.ext", kSectionPlanner, sizeof(PlannerProjectRecord)},
    {"Address.ext", kSectionAddressBook, sizeof(AddressRecord)},
};

const InboxKind* KindOf(int section) {
  for (const InboxKind& kind : kInboxes)
    if (kind.section == section) return &kind;
  return nullptr;
}

bool ValidDate(std::int32_t day, std::int32_t month, std::int32_t year) {
  return GetDayIndex(year, month, day) >= 0;
}

bool ValidTime(const ClockTime& time) {
  return time.hour >= 0 && time.hour <= 11 && time.minute >= 0 && time.minute <= 59 &&
         (time.flag == 1 || time.flag == 2);
}

template <typename Record>
Record FixedPart(const std::vector<char>& block) {
  Record record;
  std::memcpy(&record, block.data(), sizeof record);
  return record;
}

std::int32_t Int32At(const std::vector<char>& block, std::int32_t offset) {
  std::int32_t value;
  std::memcpy(&value, block.data() + offset, sizeof value);
  return value;
}

// What a record's section step did with it.
constexpr int kRecordStored = 1;
constexpr int kRecordDropped = 0;  // unsound, a duplicate, or refused by the user
constexpr int kRecordFailed = -1;  // sound and new, but the store could not take it

// 1 and 0 as they are; any other answer of a store's add is a failure.
int AddResult(int added) {
  return added == kRecordStored || added == kRecordDropped ? added : kRecordFailed;
}

// A duplicate test's answer as a record step: a duplicate is dropped, and a store that could
// not be read through leaves the record for the next run rather than taking it as a duplicate.
int DuplicateResult(int isNew) {
  return isNew == 0 ? kRecordDropped : kRecordFailed;
}

// One record's section step: kRecordStored, kRecordDropped or kRecordFailed.
int StoreCalendar(const std::vector<char>& block, const std::string& text) {
  auto record = FixedPart<AppointmentRecord>(block);
  if (!ValidDate(record.day, record.month, record.year) || !ValidTime(record.start) ||
      !ValidTime(record.end))
    return 0;
  std::uint8_t alarm = record.alarmKind;
  if (!(alarm == kNoAlarm || alarm == 0 || (alarm >= 3 && alarm <= 7))) record.alarmKind = kNoAlarm;
  if (record.alarmLead > 59) record.alarmLead = 0;
  record.uniqueId = -1;
  record.seriesId = kNoSeries;
  record.linkField = kNoLinks;
  InitSyncStamp(&record.stamp);
  auto length = static_cast<std::int32_t>(text.size()) + 1;
  CalendarDayList list;
  if (list.Init(record.year, record.month, record.day) < 0) return kRecordFailed;
  int stored = kRecordDropped;
  if (record.rule.kind == kRecurNone) {
    record.rule = kNoRecurrence;
    int isNew = CalendarStore::IsNewItem(list, record, text.c_str(), length);
    stored = isNew == 1 ? AddResult(CalendarStore::AddStored(list, record, text.c_str(), length))
                        : DuplicateResult(isNew);
  } else if (ValidDate(record.rule.firstDay, record.rule.firstMonth, record.rule.firstYear) &&
             ValidDate(record.rule.lastDay, record.rule.lastMonth, record.rule.lastYear)) {
    AppointmentItem item;
    UnpackAppointment(record, &item);
    item.uniqueId = -1;
    item.seriesId = -1;
    item.linkField = kNoLinks;
    item.recordPosition = -1;
    stored = AddResult(ExpandRecurrence(list, &item, text.c_str(), length));
  }
  list.FreeBuffer();
  return stored;
}

int StoreTodo(const std::vector<char>& block, const std::string& text) {
  auto record = FixedPart<TodoRecord>(block);
  if (record.priority < 1 || record.priority > 9 || record.percentComplete > kTodoComplete ||
      !ValidDate(record.startDay, record.startMonth, record.startYear) ||
      !ValidDate(record.endDay, record.endMonth, record.endYear))
    return 0;
  record.id = -1;
  record.linkField = -1;
  record.category[sizeof record.category - 1] = '\0';
  InitSyncStamp(&record.stamp);
  auto length = static_cast<std::int32_t>(text.size()) + 1;
  if (int isNew = FindTodoDuplicate(record, text.c_str(), length); isNew != 1)
    return DuplicateResult(isNew);
  return AddImportedTodo(record, text.c_str(), length) == 1 ? kRecordStored : kRecordFailed;
}

// A leftover file read again holds notes that its first run stored and told of already: they are
// passed over without telling the user again.
int StoreNote(const std::vector<char>& block, const std::string& text, const InboxHooks& hooks,
              bool leftover) {
  auto note = FixedPart<NoteRecord>(block);
  if (note.folder > 9 || note.colour < kNoteYellow || note.colour > kNoteWhite) return 0;
  if (note.day != 0 && !ValidDate(note.day, note.month, note.year)) return 0;
  note.id = -1;
  note.linkField = -1;
  note.recordPosition = -1;
  note.title[kNoteTitleLength] = '\0';
  InitSyncStamp(&note.stamp);
  auto length = static_cast<std::int32_t>(text.size()) + 1;
  if (int isNew = FindNoteDuplicate(note, text.c_str(), length); isNew != 1) {
    if (isNew == 0 && !leftover && hooks.duplicateNote) hooks.duplicateNote();
    return DuplicateResult(isNew);
  }
  return AddImportedNote(&note, text.c_str(), length) == 1 ? kRecordStored : kRecordFailed;
}

int StoreAnniversary(const std::vector<char>& block, const std::string& text) {
  auto record = FixedPart<AnniversaryRecord>(block);
  if (record.month < 1 || record.month > 12 || record.day < 1 ||
      record.day > GetDaysInMonth(2000, record.month) || record.icon < kFirstAnniversaryIcon ||
      record.icon > kLastAnniversaryIcon)
    return 0;
  record.position = -1;
  auto length = static_cast<std::int32_t>(text.size()) + 1;
  if (int isNew = FindAnniversaryDuplicate(record, text.c_str(), length); isNew != 1)
    return DuplicateResult(isNew);
  return AddImportedAnniversary(&record, text.c_str(), length) == 1 ? kRecordStored : kRecordFailed;
}

int StorePlanner(const std::vector<char>& block, const std::string& text) {
  auto record = FixedPart<PlannerProjectRecord>(block);
  if (record.key < 1 || record.key > 18 || record.row < 1 || record.row > 3 ||
      record.percentComplete < 0 || record.percentComplete > 100 ||
      !ValidDate(record.startDay, record.startMonth, record.startYear) ||
      !ValidDate(record.endDay, record.endMonth, record.endYear))
    return 0;
  record.id = -1;
  record.linkField = -1;
  auto length = static_cast<std::int32_t>(text.size()) + 1;
  if (int isNew = FindPlannerDuplicate(record, text.c_str(), length); isNew != 1)
    return DuplicateResult(isNew);
  return AddImportedPlannerProject(&record, text.c_str(), length) == 1 ? kRecordStored
                                                                       : kRecordFailed;
}

int StoreAddress(const std::vector<char>& block, std::int32_t fixedSize) {
  auto record = FixedPart<AddressRecord>(block);
  std::int32_t compared = Int32At(block, fixedSize + 54);
  std::int32_t groupNumber = Int32At(block, fixedSize + 58);
  AddressGroup group;
  if (groupNumber < 1 || groupNumber > kAddressGroupCount ||
      GetAddressGroup(groupNumber - 1, &group) != 1 || group.id == -1)
    return 0;
  compared = compared < 1 ? 1 : compared > kAddressFieldCount ? kAddressFieldCount : compared;
  record.recordNumber = 0;
  record.uniqueId = -1;
  record.linkField = -1;
  record.group = static_cast<std::uint8_t>(groupNumber);
  record.picture[kAddressPictureSize - 1] = '\0';
  for (auto& field : record.fields) field[kAddressFieldSize - 1] = '\0';
  InitSyncStamp(&record.stamp);
  if (int isNew = IsAddressUnique(record, static_cast<std::uint8_t>(groupNumber), compared);
      isNew != 1)
    return DuplicateResult(isNew);
  return InsertAddressIntoGroup(&record, static_cast<std::uint8_t>(groupNumber)) == 1
             ? kRecordStored
             : kRecordFailed;
}

}  // namespace

int GetInboxRecordSize(int section) {
  const InboxKind* kind = KindOf(section);
  return kind ? kind->fixedSize + kInboxHead : 0;
}

namespace {

// Appends what could not be read of the taken-over file to NAME.rest, after anything kept there
// before. False when that failed.
bool KeepUnreadRest(const std::string& path, FileHandle file, std::int32_t position,
                    std::int32_t size) {
  std::vector<char> rest(static_cast<std::size_t>(size - position));
  FileHandle restFile = kNoFile;
  OpenOrCreateResult opened = OpenOrCreateFile(path + ".rest", &restFile);
  if (opened != OpenOrCreateResult::kOpened && opened != OpenOrCreateResult::kCreated) return false;
  const std::int32_t count = size - position;
  bool kept =
      SeekFile(file, position, 0) == position && ReadFileBytes(file, rest.data(), count) == count &&
      SeekFile(restFile, 0, kSeekEnd) >= 0 && WriteFileBytes(restFile, rest.data(), count) == count;
  CloseFile(restFile);
  return kept;
}

// Reads the taken-over file through and stores its records. It is deleted only when every sound
// and new record went in; otherwise it stays for the next run, whose duplicate checks pass over
// what this one stored. 1 when it was read and deleted, 0 when it cannot be opened or stays.
int ReadClaimedInbox(const std::string& path, const std::string& claimed, const InboxKind* kind,
                     const InboxHooks& hooks, bool leftover) {
  const int section = kind->section;
  FileHandle file = OpenExistingFile(claimed, kAccessRead, 0);
  if (file == kNoFile) return 0;
  std::int32_t size = GetFileLength(file);
  std::int32_t blockSize = GetInboxRecordSize(section);
  std::vector<char> block(static_cast<std::size_t>(blockSize));
  std::int32_t position = 0;
  int stored = 0;
  bool failed = size < 0;
  // A read that fails is no damage of the file: it stays, whole, for the next run. What reads
  // short or wrong is a damaged rest.
  while (!failed && position < size) {
    if (SeekFile(file, position, 0) != position) {
      failed = true;
      break;
    }
    std::int32_t got = ReadFileBytes(file, block.data(), blockSize);
    if (got != blockSize) {
      failed = got < 0;
      break;
    }
    std::int32_t length = Int32At(block, kind->fixedSize + kInboxReserved);
    if (length < 1 || length > kInboxMaxText) break;
    std::vector<char> text(static_cast<std::size_t>(length));
    got = ReadFileBytes(file, text.data(), length);
    if (got < 0) {
      failed = true;
      break;
    }
    if (got != length || text.back() != '\0') break;
    std::string value(text.data());
    int result = kRecordDropped;
    switch (section) {
      case kSectionCalendar:
        result = StoreCalendar(block, value);
        break;
      case kSectionTodo:
        result = StoreTodo(block, value);
        break;
      case kSectionNotes:
        result = StoreNote(block, value, hooks, leftover);
        break;
      case kSectionAnniversary:
        result = StoreAnniversary(block, value);
        break;
      case kSectionPlanner:
        result = StorePlanner(block, value);
        break;
      case kSectionAddressBook:
        result = StoreAddress(block, kind->fixedSize);
        break;
    }
    if (result == kRecordFailed) failed = true;
    if (result == kRecordStored) ++stored;
    position += blockSize + length;
  }
  // What could not be read stays beside the inbox.
  if (!failed && position < size && !KeepUnreadRest(path, file, position, size)) failed = true;
  CloseFile(file);
  if (failed) return 0;
  return DeleteFileByName(claimed) || FileExists(claimed) != 1 ? 1 : 0;
}

}  // namespace

int ImportInboxFile(const std::string& path, int section, const InboxHooks& hooks) {
  StoreChangeBatch batch;  // the open views redraw once, after the last record
  const InboxKind* kind = KindOf(section);
  if (!kind) return 0;
  // Taken over by a new name: a writer's next append makes a new inbox file. A taken-over file
  // that a run cut short left behind is read first (what it had stored already is found again
  // as a duplicate), so that no item is lost.
  // A taken-over file is never replaced: while one stays, the inbox waits.
  std::string claimed = path + ".import";
  if (FileExists(claimed) == 1 && ReadClaimedInbox(path, claimed, kind, hooks, true) != 1) return 0;
  if (FileExists(claimed) == 1) return 0;
  if (!RenameFileByName(path, claimed)) return FileExists(path) == 1 ? 0 : 1;
  return ReadClaimedInbox(path, claimed, kind, hooks, false);
}

int ImportInboxFolder(const InboxHooks& hooks) {
  for (const InboxKind& kind : kInboxes) {
    std::string path = MakeDatabasePath(kind.file);
    if (FileExists(path) == 1 || FileExists(path + ".import") == 1)
      ImportInboxFile(path, kind.section, hooks);
  }
  return 1;
}
