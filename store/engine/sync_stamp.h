// The synchronisation stamp at the end of every stored calendar, to-do, note and address
// record: a random 64-bit identity that survives rewrites (it also keys the record's attached
// note), the id of the handheld record it is paired with, and whether the record changed since
// the last synchronisation. Always copied as one 43-byte block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/hook_table.h"
#include "store/engine/dates.h"

#pragma pack(push, 1)
struct SyncStamp {
  std::int32_t recordIdLow;  // the 64-bit record id, low half first
  std::int32_t recordIdHigh;
  std::int32_t handheldId;  // 0: never synchronised (or unpaired again)
  std::uint8_t state;       // kSyncNew, kSyncChanged or kSyncSynchronised
  std::uint8_t created;     // 1 for a record made here or received from the handheld
  std::uint8_t archived;    // 1: removed on the handheld, kept here, never logged as deleted
  std::int32_t deviceTag;   // one value of the handheld record as last received; 0 here
  DateRecord createdDate;
  DateRecord changedDate;
};
#pragma pack(pop)
static_assert(sizeof(SyncStamp) == 43);
static_assert(offsetof(SyncStamp, recordIdHigh) == 4);
static_assert(offsetof(SyncStamp, handheldId) == 8);
static_assert(offsetof(SyncStamp, state) == 12);
static_assert(offsetof(SyncStamp, created) == 13);
static_assert(offsetof(SyncStamp, archived) == 14);
static_assert(offsetof(SyncStamp, deviceTag) == 15);
static_assert(offsetof(SyncStamp, createdDate) == 19);
static_assert(offsetof(SyncStamp, changedDate) == 31);

constexpr std::uint8_t kSyncNew = 0;
constexpr std::uint8_t kSyncChanged = 1;
constexpr std::uint8_t kSyncSynchronised = 2;

// Kinds of SetSyncStampState.
constexpr int kStampEdited = 1;
constexpr int kStampSynchronised = 2;

// A random 64-bit value.
std::uint64_t MakeRandomId();
std::uint64_t GetRecordId(const SyncStamp& stamp);

// Where the ids of new stamps come from: null (the default) draws random ones. A generator of
// files shipped with the program installs a fixed sequence, so that every build makes them
// alike.
struct RecordIdSourceHooks {
  std::uint64_t (*nextId)() = nullptr;
};

// A stamp for a new record: a new id (random, or the set source's next), handheld id 0, state new,
// created 1, archived 0, device tag 0, both dates the clock's date (a fixed today does not apply).
// 1, or -1 when the clock's date lies outside 1994..2035 (the stamp is filled all the same).
int InitSyncStamp(SyncStamp* stamp);

// After a change: kStampEdited marks a paired, synchronised record changed (a record that was
// never synchronised stays new) and kStampSynchronised marks it synchronised, both with the
// clock's date as last change; any other kind makes it new and leaves the dates.
void SetSyncStampState(SyncStamp* stamp, int kind);

// 1 when the record waits for the next synchronisation: new, changed, or archived; else 0.
int IsStampPendingSync(const SyncStamp& stamp);

// The deleted-id log of a section in the database folder ("pda_cal.del", "pda_todo.del",
// "pda_notes.del", "pda_address.del"); null for a section without one.
const char* DeletedIdLogName(int section);
// For a deleted record: deletes its attached note (through DeletedRecordNoteHooks, which the
// attached-note store installs) and appends its handheld id to the section's deleted-id log
// when it has one and is not archived. 1 when an id was logged, else 0.
int LogDeletedSyncRecord(int section, const SyncStamp& stamp);
// Unset, no note is deleted.
struct DeletedRecordNoteHooks {
  void (*deleteNote)(const SyncStamp& stamp) = nullptr;
};

// The title of a note: the first line of the text (up to CR, LF or the end), at most 20
// characters, its last three "..." when the line is longer; "Untitled" for an empty line.
constexpr std::size_t kNoteTitleSize = 21;
void MakeNoteTitle(const char* text, char title[kNoteTitleSize]);
