#include "store/engine/item_file_check.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/chain_store.h"
#include "store/engine/day_slot_uses.h"
#include "store/engine/heap_free_map.h"
#include "store/engine/item_file.h"
#include "store/engine/positioned_io.h"

namespace {

constexpr DayField kHeadFields[] = {DayField::Planner, DayField::Calendar, DayField::Todo,
                                    DayField::Special};

// True when size bytes at position lie in the chain area of a file of that length.
bool InChainArea(std::int64_t position, std::int64_t size, std::int64_t length) {
  return position >= kFirstChainPosition && size >= 0 && position + size <= length;
}

// Every record of the chain, its fixed part of fixedSize bytes and its text, inside the file,
// and no more records than the file can hold (a loop is damage too).
bool ChainFits(FileHandle file, std::int32_t length, std::int32_t head, std::int32_t fixedSize) {
  std::int64_t steps = (length - kFirstChainPosition) / sizeof(ChainRecordHeader);
  for (std::int32_t at = head; at != kNoChain; --steps) {
    ChainRecordHeader header;
    if (steps <= 0 || !InChainArea(at, sizeof header, length) ||
        positioned_io::ReadAt(file, at, &header, sizeof header) != 1 || header.textLength < 0 ||
        !InChainArea(at, std::int64_t{sizeof header} + fixedSize + header.textLength, length))
      return false;
    at = header.next;
  }
  return true;
}

// Every head of the whole entries the bytes hold leads to a chain inside the file.
bool HeadsFit(FileHandle file, std::int32_t length, const std::uint8_t* index,
              std::size_t indexBytes, ChainFixedSize fixedSize) {
  std::size_t entries = indexBytes / kDayIndexEntrySize;
  for (std::size_t i = 0; i < entries; ++i) {
    DayIndexEntry entry;
    std::memcpy(&entry, index + i * kDayIndexEntrySize, sizeof entry);
    int slot = static_cast<int>(i);
    for (DayField field : kHeadFields) {
      std::int32_t head = GetDayField(entry, field);
      if (field == DayField::Special && GetSpecialSlotUse(slot) != SpecialSlotUse::kChainHead) {
        if (!IsSoundSpecialValue(slot, head)) return false;
        continue;
      }
      std::int32_t fixed = fixedSize ? fixedSize(static_cast<int>(i), field) : 0;
      if (head != kNoChain && !ChainFits(file, length, head, fixed)) return false;
    }
  }
  return true;
}

// Every hole of the free-space map inside the item file's chain area; a map that cannot be
// opened is left to the open (it is made anew when missing).
bool HolesFit(const std::string& mapPath, std::int32_t length) {
  FileHandle map = OpenExistingFile(mapPath, kAccessRead, kShareReadWrite);
  if (map == kNoFile) return true;
  bool fit = true;
  FreeMapPair page[kFreeMapPairsPerPage];
  while (fit && ReadFileBytes(map, page, kFreeMapPageSize) == kFreeMapPageSize) {
    for (const FreeMapPair& pair : page)
      if (pair.size != 0 && (pair.size < 0 || !InChainArea(pair.position, pair.size, length)))
        fit = false;
  }
  CloseFile(map);
  return fit;
}

}  // namespace

bool IsUnfinishedItemFile(const std::uint8_t* index, std::int32_t length,
                          const std::string& mapPath) {
  // A short file can hold no chain record, so every head must be empty.
  return length >= 0 && length < kDayIndexBytes && !NameExists(mapPath) &&
         HeadsFit(kNoFile, length, index, static_cast<std::size_t>(length), nullptr);
}

ItemFileState CheckItemFile(const std::string& databaseFolder, ChainFixedSize fixedSize) {
  std::string path = JoinPath(databaseFolder, kItemFileName);
  if (!NameExists(path)) return ItemFileState::kMissing;
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareReadWrite);
  if (file == kNoFile) return ItemFileState::kUnreadable;
  std::int32_t length = GetFileLength(file);
  std::vector<std::uint8_t> index(static_cast<std::size_t>(
      length < kDayIndexBytes ? (length > 0 ? length : 0) : kDayIndexBytes));
  ItemFileState state = ItemFileState::kUnreadable;
  if (length >= 0 &&
      (index.empty() || positioned_io::ReadAt(file, 0, index.data(),
                                              static_cast<std::int32_t>(index.size())) == 1)) {
    std::string mapPath = JoinPath(databaseFolder, kFreeMapFileName);
    if (length < kDayIndexBytes)
      state = IsUnfinishedItemFile(index.data(), length, mapPath) ? ItemFileState::kUnfinished
                                                                  : ItemFileState::kDamaged;
    else
      state =
          HeadsFit(file, length, index.data(), index.size(), fixedSize) && HolesFit(mapPath, length)
              ? ItemFileState::kSound
              : ItemFileState::kDamaged;
  }
  CloseFile(file);
  return state;
}
