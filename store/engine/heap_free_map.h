// The free-space map "organiz.emp" of the item file: a list of the holes that removed chain
// records left in "organiz.fl", in pages of 256 {size, position} pairs. New records take
// their place from it (exact fit first, then the front of the first larger hole, else the
// end of the item file); removed records give their space back to it. The map is read from
// its file on every call; nothing is kept between calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_io.h"

constexpr int kFreeMapPairsPerPage = 256;
constexpr std::int32_t kFreeMapPageSize = 2048;

#pragma pack(push, 1)
struct FreeMapPair {
  std::int32_t size;  // bytes of the hole; 0 marks an empty pair (its position is stale)
  std::int32_t position;
  bool operator==(const FreeMapPair&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(FreeMapPair) == 8);
static_assert(kFreeMapPairsPerPage * sizeof(FreeMapPair) == kFreeMapPageSize);

// Every call of the map passes a trace line here; the default sink discards it.
using HeapTraceSink = void (*)(const char* line);
// Installs a sink (null discards); returns the previous one.
HeapTraceSink SetHeapTraceSink(HeapTraceSink sink);

class HeapFreeMap {
 public:
  HeapFreeMap() = default;
  HeapFreeMap(const HeapFreeMap&) = delete;
  HeapFreeMap& operator=(const HeapFreeMap&) = delete;
  ~HeapFreeMap();

  // Replaces the extension of the item file's name (from its last ".") with ".emp" in place
  // and keeps it as the map's name; null when the name has no extension.
  const char* MakeName(std::string* fileName);
  // Opens the map without sharing; a missing one is created with one page of zeros. The item
  // file handle gives the end of the item file. 1 (-1 when open already); errors end the
  // program.
  int Open(FileHandle itemFile, const std::string& fileName);
  int Close();

  // The position for a new record of size bytes, taken from the map; -1 when the map cannot
  // be read or updated (the map is then as it was).
  std::int32_t GetEmptyPos(std::int32_t size);
  // The position GetEmptyPos would give now, without changing the map.
  std::int32_t GetNextEmptyPos(std::int32_t size);
  // Gives a hole back, joining it to one neighbouring hole when there is one. 1 (also for a
  // size of 0 or less, which does nothing); -1 for a hole outside the chain area of the item
  // file, or when the map cannot be read or written (it is then as it was).
  int SetEmptyPos(std::int32_t position, std::int32_t size);

  bool IsOpen() const { return file_ != kNoFile; }
  const std::string& FileName() const { return fileName_; }

 private:
  // Where a record of a given size goes: a pair of the map (carved or taken whole), or the
  // end of the item file (pair -1).
  struct Placement {
    std::int32_t position = -1;
    int pair = -1;
  };
  bool Place(std::int32_t size, Placement* placement);
  bool ReadPages();
  bool Usable(const FreeMapPair& pair) const;
  bool WritePage(int page, const std::vector<FreeMapPair>& previous);
  std::vector<FreeMapPair> CopyPage(int page) const;

  FileHandle file_ = kNoFile;
  FileHandle itemFile_ = kNoFile;
  std::string fileName_;
  std::int32_t itemLength_ = 0;     // length of the item file, taken at the start of a call
  std::vector<FreeMapPair> pairs_;  // every whole page of the map, read by the current call
};

// The free-space map of the open database, and its operations.
HeapFreeMap& TheHeapFreeMap();
std::int32_t GetEmptyPos(std::int32_t size);
std::int32_t GetNextEmptyPos(std::int32_t size);
int SetEmptyPos(std::int32_t position, std::int32_t size);
