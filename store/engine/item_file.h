// The item file "organiz.fl": a day index of one 29-byte entry per day slot (1994 to 2035,
// 366 slots a year), followed by the chains of variable-length records of every section
// store. The day index is held in memory for the whole run, read a piece at a time as its
// entries are first asked for, and every changed entry is written straight through to the file.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file_io.h"
#include "platform/memory_block.h"

static_assert(std::endian::native == std::endian::little, "files are little-endian images");

constexpr char kItemFileName[] = "organiz.fl";
// Its free-space map (heap_free_map.h), made right after the day index is complete.
constexpr char kFreeMapFileName[] = "organiz.emp";

constexpr int kDayIndexEntryCount = 15372;  // 42 years of 366 day slots
constexpr std::int32_t kDayIndexEntrySize = 29;
constexpr std::int32_t kDayIndexBytes = kDayIndexEntryCount * kDayIndexEntrySize;  // 445788
// Chain records start after the day index; no valid record position is lower.
constexpr std::int32_t kFirstChainPosition = kDayIndexBytes;

// The data version stamp: the int32 at offset 25 of the entry of 1 January 2001.
constexpr int kVersionStampDaySlot = 2562;
constexpr std::int32_t kCurrentDataVersion = 60;

constexpr std::int32_t kNoChain = -1;  // the head of an empty chain, the end of every chain

#pragma pack(push, 1)
struct DayIndexEntry {
  std::int32_t plannerHead;   // planner projects, in the entry of 1 January 2003 only
  std::uint8_t reserved[5];   // always 0xFF
  std::int32_t calendarHead;  // the appointments of the day
  std::int32_t todoHead;      // to-do items, in the entry of 1 January 2002 only
  std::int32_t reserved17;    // always -1
  std::int32_t reserved21;    // always -1
  std::int32_t specialHead;   // anniversaries, notes, link projects, ...; or the version stamp
};
#pragma pack(pop)
static_assert(sizeof(DayIndexEntry) == kDayIndexEntrySize);
static_assert(offsetof(DayIndexEntry, plannerHead) == 0);
static_assert(offsetof(DayIndexEntry, reserved) == 4);
static_assert(offsetof(DayIndexEntry, calendarHead) == 9);
static_assert(offsetof(DayIndexEntry, todoHead) == 13);
static_assert(offsetof(DayIndexEntry, reserved17) == 17);
static_assert(offsetof(DayIndexEntry, reserved21) == 21);
static_assert(offsetof(DayIndexEntry, specialHead) == 25);
static_assert(kVersionStampDaySlot * kDayIndexEntrySize + 25 == 74323);

// The chain-head fields of an entry, by their byte offset.
enum class DayField : int { Planner = 0, Calendar = 9, Todo = 13, Special = 25 };

std::int32_t GetDayField(const DayIndexEntry& entry, DayField field);
void SetDayField(DayIndexEntry* entry, DayField field, std::int32_t value);

// An entry of a new item file: every int32 -1, the reserved bytes 0xFF.
DayIndexEntry EmptyDayIndexEntry();

class DayIndexTable {
 public:
  DayIndexTable() = default;
  DayIndexTable(const DayIndexTable&) = delete;
  DayIndexTable& operator=(const DayIndexTable&) = delete;
  ~DayIndexTable();

  // Opens the item file at that path; a missing file is created with the initial day index.
  // The entries are read when first asked for (a start needs a few days of the 42 years).
  // -1 when already open, else 1. Errors end the program.
  int Open(const std::string& itemFilePath);
  // Closes the file and frees the memory; 1, also when closed.
  int Close();

  // 1, or -1 for a day index outside 0..15371 or when its piece of the index cannot be read.
  int GetEntry(DayIndexEntry* entry, int dayIndex) const;
  // Stores the entry and writes it through. -1 out of range, when its piece of the index cannot
  // be read, or when the write fails; the table and the file then keep the old entry.
  int PutEntry(const DayIndexEntry& entry, int dayIndex);

  bool IsOpen() const { return file_ != kNoFile; }
  FileHandle File() const { return file_; }
  const std::string& FileName() const { return fileName_; }
  int EntryCount() const { return entryCount_; }

 private:
  // The day index is read in pieces of this many bytes (the item file image's page).
  static constexpr std::int32_t kPieceBytes = 64 * 1024;
  static constexpr int kPieceCount = (kDayIndexBytes + kPieceBytes - 1) / kPieceBytes;

  void CreateFile();
  void ReadIndex();
  // The entry's bytes in memory, its pieces read first; null when a read fails.
  std::uint8_t* EntryBytes(std::uint8_t* bytes, int dayIndex) const;

  mutable MemoryBlock block_;
  mutable bool pieceRead_[kPieceCount] = {};
  FileHandle file_ = kNoFile;
  int entryCount_ = kDayIndexEntryCount;
  std::string fileName_;
};

// The day index of the open database, and the item file handle every chain store shares.
DayIndexTable& TheDayIndexTable();
FileHandle ItemFileHandle();

// Opens "organiz.fl" and its free-space map "organiz.emp" in a database folder into the
// global day index and free-space map; -1 when they are open already, else 1. Errors end
// the program.
int OpenItemFile(const std::string& databaseFolder);
// Closes the free-space map and the item file; 1.
int CloseItemFile();
