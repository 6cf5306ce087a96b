#include "store/engine/item_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/fatal.h"
#include "store/engine/heap_free_map.h"
#include "store/engine/item_file_check.h"
#include "store/engine/item_file_image.h"
#include "store/engine/positioned_io.h"

namespace {

// The whole day index of a new item file, as it stands in the file.
std::vector<std::uint8_t> NewDayIndexImage() {
  std::vector<std::uint8_t> image(kDayIndexBytes);
  DayIndexEntry entry = EmptyDayIndexEntry();
  for (int i = 0; i < kDayIndexEntryCount; ++i)
    std::memcpy(&image[static_cast<size_t>(i) * kDayIndexEntrySize], &entry, sizeof entry);
  entry.specialHead = kCurrentDataVersion;
  std::memcpy(&image[static_cast<size_t>(kVersionStampDaySlot) * kDayIndexEntrySize], &entry,
              sizeof entry);
  return image;
}

// The free-space map beside an item file: its name with ".emp" for the extension.
std::string FreeMapPathOf(const std::string& itemFilePath) {
  std::string::size_type dot = itemFilePath.find_last_of('.');
  return itemFilePath.substr(0, dot) + ".emp";
}

bool InRange(int dayIndex) {
  return dayIndex >= 0 && dayIndex < kDayIndexEntryCount;
}

DayIndexTable g_dayIndexTable;

}  // namespace

std::int32_t GetDayField(const DayIndexEntry& entry, DayField field) {
  std::int32_t value;
  std::memcpy(&value, reinterpret_cast<const std::uint8_t*>(&entry) + static_cast<int>(field),
              sizeof value);
  return value;
}

void SetDayField(DayIndexEntry* entry, DayField field, std::int32_t value) {
  std::memcpy(reinterpret_cast<std::uint8_t*>(entry) + static_cast<int>(field), &value,
              sizeof value);
}

DayIndexEntry EmptyDayIndexEntry() {
  DayIndexEntry entry;
  std::memset(&entry, 0xFF, sizeof entry);
  return entry;
}

DayIndexTable::~DayIndexTable() {
  Close();
}

int DayIndexTable::Open(const std::string& itemFilePath) {
  if (IsOpen()) return -1;
  fileName_ = itemFilePath;
  block_.Allocate(kDayIndexBytes);
  file_ = OpenExistingFile(fileName_, kAccessReadWrite, kShareReadWrite);
  if (file_ == kNoFile) {
    // A file that is there but cannot be opened must never be created anew over the data.
    if (FileExists(fileName_) == 1) {
      Close();
      ExitWithError("Error in creating a database. No.12");
    }
    CreateFile();
  }
  ReadIndex();
  return 1;
}

// Created without sharing, closed, opened again with sharing, written, closed and opened
// again with sharing.
void DayIndexTable::CreateFile() {
  FileHandle created = CreateNewFile(fileName_);
  if (created == kNoFile) {
    Close();
    ExitWithError("Error in creating a database. No.12");
  }
  CloseFile(created);
  file_ = OpenExistingFile(fileName_, kAccessReadWrite, kShareReadWrite);
  if (file_ == kNoFile) {
    Close();
    ExitWithError("Error in creating a database. No.13");
  }
  std::vector<std::uint8_t> image = NewDayIndexImage();
  bool written = positioned_io::WriteAt(file_, 0, image.data(), kDayIndexBytes) == 1;
  CloseFile(file_);
  file_ = written ? OpenExistingFile(fileName_, kAccessReadWrite, kShareReadWrite) : kNoFile;
  if (file_ == kNoFile) {
    Close();
    ExitWithError("Error in creating a database. No.14");
  }
}

// A file shorter than the day index whose creation was cut off holds no chain record; its
// missing entries are completed as in a new file, so that records are never placed inside
// the day index. Any other short file lost its records: it is refused unchanged (regrowing it
// would hide the loss and link new records to heads that point past its end).
// A whole day index is read piece by piece as its entries are asked for.
void DayIndexTable::ReadIndex() {
  std::fill(std::begin(pieceRead_), std::end(pieceRead_), false);
  std::int32_t length = GetFileLength(file_);
  if (length >= kDayIndexBytes) {
    KeepItemFileImage(file_, length);
    return;
  }
  auto* bytes = static_cast<std::uint8_t*>(block_.Lock());
  std::int32_t have = std::max(length, 0);
  bool ok = length >= 0 && positioned_io::ReadAt(file_, 0, bytes, have) == 1;
  if (ok) KeepItemFileImage(file_, length);
  if (ok) ok = IsUnfinishedItemFile(bytes, have, FreeMapPathOf(fileName_));
  if (ok) {
    std::vector<std::uint8_t> image = NewDayIndexImage();
    std::memcpy(bytes + have, image.data() + have, static_cast<size_t>(kDayIndexBytes - have));
    ok = positioned_io::WriteAt(file_, have, bytes + have, kDayIndexBytes - have) == 1;
  }
  if (ok) std::fill(std::begin(pieceRead_), std::end(pieceRead_), true);
  block_.Unlock();
  if (!ok) {
    Close();
    ExitWithError("Error in creating a database. No.12");
  }
}

int DayIndexTable::Close() {
  DropItemFileImage(file_);
  if (file_ != kNoFile) CloseFile(file_);
  file_ = kNoFile;
  block_.Free();
  std::fill(std::begin(pieceRead_), std::end(pieceRead_), false);
  return 1;
}

std::uint8_t* DayIndexTable::EntryBytes(std::uint8_t* bytes, int dayIndex) const {
  const std::int32_t position = dayIndex * kDayIndexEntrySize;
  const int last = (position + kDayIndexEntrySize - 1) / kPieceBytes;
  for (int piece = position / kPieceBytes; piece <= last; ++piece) {
    if (pieceRead_[piece]) continue;
    const std::int32_t start = piece * kPieceBytes;
    const std::int32_t count = std::min(kPieceBytes, kDayIndexBytes - start);
    if (positioned_io::ReadAt(file_, start, bytes + start, count) != 1) return nullptr;
    pieceRead_[piece] = true;
  }
  return bytes + position;
}

int DayIndexTable::GetEntry(DayIndexEntry* entry, int dayIndex) const {
  if (!InRange(dayIndex) || !IsOpen() || !block_.IsAllocated()) return -1;
  auto* bytes = static_cast<std::uint8_t*>(block_.Lock());
  const std::uint8_t* slot = EntryBytes(bytes, dayIndex);
  if (slot) std::memcpy(entry, slot, sizeof *entry);
  block_.Unlock();
  return slot ? 1 : -1;
}

int DayIndexTable::PutEntry(const DayIndexEntry& entry, int dayIndex) {
  if (!InRange(dayIndex) || !IsOpen()) return -1;
  // The entry it replaces is known first: a failed write puts it back.
  std::uint8_t* slot = EntryBytes(static_cast<std::uint8_t*>(block_.Lock()), dayIndex);
  std::int32_t position = dayIndex * kDayIndexEntrySize;
  int result =
      slot ? positioned_io::WriteAt(file_, position, &entry, kDayIndexEntrySize, slot) : -1;
  if (result == 1) std::memcpy(slot, &entry, sizeof entry);
  block_.Unlock();
  return result;
}

DayIndexTable& TheDayIndexTable() {
  return g_dayIndexTable;
}

FileHandle ItemFileHandle() {
  return g_dayIndexTable.File();
}

int OpenItemFile(const std::string& databaseFolder) {
  if (g_dayIndexTable.IsOpen()) return -1;
  g_dayIndexTable.Open(JoinPath(databaseFolder, kItemFileName));
  std::string mapName = g_dayIndexTable.FileName();
  HeapFreeMap& map = TheHeapFreeMap();
  map.MakeName(&mapName);
  map.Open(g_dayIndexTable.File(), mapName);
  return 1;
}

int CloseItemFile() {
  TheHeapFreeMap().Close();
  g_dayIndexTable.Close();
  return 1;
}
