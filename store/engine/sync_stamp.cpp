/*
 * Gives records a stamp with a random identity, moves that stamp through its sync states, and logs
 * the handheld ids of deleted records; it also cuts note titles. A stamp starts in InitSyncStamp
 * as new, SetSyncStampState then changes its state, and IsStampPendingSync reads the result. No
 * function here stores a nonzero handheldId, so other code must set it before an edit can count as
 * a change or a deletion can be logged.
 */
#include "store/engine/sync_stamp.h"

#include <cstring>
#include <random>

#include "platform/file_io.h"
#include "platform/system.h"
#include "store/engine/database_paths.h"
#include "store/engine/open_or_create.h"
#include "store/engine/section_codes.h"
#include "store/engine/today.h"

namespace {

constexpr std::size_t kTitleLength = kNoteTitleSize - 1;
// 20 - 3 = 17 characters of text, so that the dots still fit before the closing NUL.
constexpr std::size_t kShortenedLength = kTitleLength - 3;
// A first line is measured only this far: anything longer is cut all the same.
constexpr std::size_t kMeasuredLineLength = 37;

DateRecord ClockDate(int* result) {
  int year = 0, month = 0, day = 0;
  *result = GetClockDate(&year, &month, &day);
  return DateRecord{day, month, year};
}

}  // namespace

std::uint64_t MakeRandomId() {
  std::uint64_t id = 0;
  if (GetRandomBytes(&id, sizeof id)) return id;
  // Seeded once per run, so that ids made in the same moment still differ.
  static std::mt19937_64 generator(GetMilliseconds() ^ std::random_device{}());
  return generator();
}

std::uint64_t GetRecordId(const SyncStamp& stamp) {
  // Both halves pass through uint32_t because a negative low half would otherwise sign-extend over
  // the high one: high 1 and low -1 give 0x1FFFFFFFF.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(stamp.recordIdHigh)) << 32) |
         static_cast<std::uint32_t>(stamp.recordIdLow);
}

int InitSyncStamp(SyncStamp* stamp) {
  const auto nextId = InstalledHooks<RecordIdSourceHooks>().nextId;
  std::uint64_t id = nextId ? nextId() : MakeRandomId();
  stamp->recordIdLow = static_cast<std::int32_t>(static_cast<std::uint32_t>(id));
  stamp->recordIdHigh = static_cast<std::int32_t>(static_cast<std::uint32_t>(id >> 32));
  stamp->handheldId = 0;
  stamp->state = kSyncNew;
  stamp->created = 1;
  stamp->archived = 0;
  stamp->deviceTag = 0;
  int result = 1;
  stamp->createdDate = ClockDate(&result);
  stamp->changedDate = stamp->createdDate;
  return result;
}

void SetSyncStampState(SyncStamp* stamp, int kind) {
  int ignored = 0;
  // Only the low byte of kind counts: 257 acts as kStampEdited.
  switch (static_cast<std::uint8_t>(kind)) {
    case kStampEdited:
      // A changed record stays changed when edited again; an unpaired or new one keeps its state,
      // and only its date moves.
      if (stamp->handheldId != 0 && stamp->state != kSyncNew) stamp->state = kSyncChanged;
      stamp->changedDate = ClockDate(&ignored);
      break;
    case kStampSynchronised:
      stamp->state = kSyncSynchronised;
      stamp->changedDate = ClockDate(&ignored);
      break;
    default:
      stamp->state = kSyncNew;
      break;
  }
}

int IsStampPendingSync(const SyncStamp& stamp) {
  return stamp.state == kSyncNew || stamp.state == kSyncChanged || stamp.archived != 0 ? 1 : 0;
}

const char* DeletedIdLogName(int section) {
  switch (section) {
    case kSectionCalendar:
      return "pda_cal.del";
    case kSectionTodo:
      return "pda_todo.del";
    case kSectionNotes:
      return "pda_notes.del";
    case kSectionAddressBook:
      return "pda_address.del";
    default:
      return nullptr;
  }
}

int LogDeletedSyncRecord(int section, const SyncStamp& stamp) {
  // Runs before the early return below, so the hook is called even for records whose id is not
  // logged.
  if (const auto deleteNote = InstalledHooks<DeletedRecordNoteHooks>().deleteNote)
    deleteNote(stamp);
  const char* name = DeletedIdLogName(section);
  if (!name || stamp.handheldId == 0 || stamp.archived == 1) return 0;
  FileHandle log = kNoFile;
  OpenOrCreateResult opened = OpenOrCreateFile(MakeDatabasePath(name), &log);
  if (opened != OpenOrCreateResult::kOpened && opened != OpenOrCreateResult::kCreated) return 0;
  // After the whole entries: an append that a crash cut short leaves a part of an entry, which
  // the reader skips and this one writes over, so that the entries after it stay aligned.
  constexpr auto kEntry = static_cast<std::int32_t>(sizeof stamp.handheldId);
  const std::int32_t length = GetFileLength(log);
  // With 4-byte entries, a length of 10 gives 10 - 2 = 8, and the new id overwrites the two stray
  // bytes.
  const std::int32_t end = length - length % kEntry;
  // Each step runs only if the one before succeeded. A failed flush also yields 0, although the id
  // may already be written.
  bool logged = length >= 0 && SeekFile(log, end, kSeekStart) == end &&
                WriteFileBytes(log, &stamp.handheldId, kEntry) == kEntry &&
                FlushIfSafe(log, 0) >= 0;
  CloseFile(log);
  return logged ? 1 : 0;
}

void MakeNoteTitle(const char* text, char title[kNoteTitleSize]) {
  std::memset(title, 0, kNoteTitleSize);
  std::size_t line = 0;
  while (line < kMeasuredLineLength && text[line] != '\0' && text[line] != '\r' &&
         text[line] != '\n') {
    ++line;
  }
  if (line == 0) {
    std::memcpy(title, "Untitled", 8);
  } else if (line > kTitleLength) {
    // A line of 25 characters keeps its first 17 and gets the dots; one of exactly 20 is copied
    // whole. The memset above supplies the closing NUL in every branch.
    std::memcpy(title, text, kShortenedLength);
    std::memcpy(title + kShortenedLength, "...", 3);
  } else {
    std::memcpy(title, text, line);
  }
}
