/*
 * Finds room in the item file for a new record and takes back the room of removed ones, using a
 * list of holes kept in a file of its own. Both the search and the giving back first read the
 * whole list and the item file's current length, so Open must come before them. A change is made
 * in pairs_ and then written as the one page that holds the changed pair, with a copy of the old
 * page at hand to undo it.
 */
#include "store/engine/heap_free_map.h"

#include <cstdint>
#include <cstdio>

#include "platform/fatal.h"
#include "store/engine/item_file.h"
#include "store/engine/open_or_create.h"
#include "store/engine/positioned_io.h"

namespace {

HeapTraceSink g_traceSink = nullptr;
HeapFreeMap g_heapFreeMap;

// The format must hold exactly two %ld, which the casts to long match; a line over 159 characters
// is cut.
void Trace(const char* format, std::int32_t position, std::int32_t size) {
  if (!g_traceSink) return;
  char line[160];
  std::snprintf(line, sizeof line, format, static_cast<long>(position), static_cast<long>(size));
  g_traceSink(line);
}

[[noreturn]] void FailOpen(FileHandle file, const char* message) {
  if (file != kNoFile) CloseFile(file);
  ExitWithError(message);
}

}  // namespace

HeapTraceSink SetHeapTraceSink(HeapTraceSink sink) {
  HeapTraceSink previous = g_traceSink;
  g_traceSink = sink;
  return previous;
}

HeapFreeMap::~HeapFreeMap() {
  Close();
}

const char* HeapFreeMap::MakeName(std::string* fileName) {
  std::size_t dot = fileName->find_last_of('.');
  std::size_t separator = fileName->find_last_of("/\\");
  // A dot before the last separator belongs to a folder: "data.v1/organiz" has no extension and
  // gives null, while "data.v1/organiz.fl" becomes "data.v1/organiz.emp".
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
    return nullptr;
  fileName->replace(dot, std::string::npos, ".emp");
  fileName_ = *fileName;
  return fileName_.c_str();
}

int HeapFreeMap::Open(FileHandle itemFile, const std::string& fileName) {
  if (IsOpen()) return -1;
  itemFile_ = itemFile;
  fileName_ = fileName;
  file_ = OpenExistingFile(fileName_, kAccessReadWrite, kShareNone);
  if (file_ != kNoFile) return 1;
  // A map that is there but cannot be opened must never be replaced by an empty one.
  if (NameExists(fileName_)) FailOpen(kNoFile, "Error in creating a database. No.8");
  // Made aside and put in place whole, so that a crash never leaves a map without its page.
  const std::string fresh = fileName_ + ".new";
  FileHandle created = CreateNewFile(fresh);
  if (created == kNoFile) FailOpen(kNoFile, "Error in creating a database. No.8");
  std::vector<FreeMapPair> zeroPage(kFreeMapPairsPerPage, FreeMapPair{0, 0});
  if (positioned_io::WriteAt(created, 0, zeroPage.data(), kFreeMapPageSize) != 1)
    FailOpen(created, "Error in creating a database. No.8");
  if (!FinishCreation(fileName_, created)) FailOpen(kNoFile, "Error in creating a database. No.8");
  file_ = OpenExistingFile(fileName_, kAccessReadWrite, kShareNone);
  if (file_ == kNoFile) FailOpen(kNoFile, "Error in creating a database. No.9");
  return 1;
}

int HeapFreeMap::Close() {
  if (file_ != kNoFile) CloseFile(file_);
  file_ = kNoFile;
  itemFile_ = kNoFile;
  pairs_.clear();
  return 1;
}

// Reads every whole page; a partial last page (a damaged map) is left out.
bool HeapFreeMap::ReadPages() {
  if (file_ == kNoFile) return false;
  itemLength_ = GetFileLength(itemFile_);
  std::int32_t length = GetFileLength(file_);
  if (itemLength_ < 0 || length < 0) return false;
  std::int32_t pages = length / kFreeMapPageSize;
  pairs_.assign(static_cast<std::size_t>(pages) * kFreeMapPairsPerPage, FreeMapPair{0, 0});
  // A map without a whole page is an empty list, not an error: records then go to the end of the
  // item file, and the first hole given back appends a page.
  if (pages == 0) return true;
  return positioned_io::ReadAt(file_, 0, pairs_.data(), pages * kFreeMapPageSize) == 1;
}

// A hole that lies inside the chain area of the item file. Pairs of a damaged map that point
// elsewhere are passed over, so that no record is ever placed inside the day index.
bool HeapFreeMap::Usable(const FreeMapPair& pair) const {
  // The size is subtracted from the file length rather than added to the position, since the
  // numbers of a damaged pair could overflow when added. SetEmptyPos relies on this test before it
  // adds the two.
  return pair.size > 0 && pair.position >= kFirstChainPosition &&
         pair.position <= itemLength_ - pair.size;
}

bool HeapFreeMap::Place(std::int32_t size, Placement* placement) {
  if (size <= 0 || !ReadPages()) return false;
  // An exact fit anywhere in the map wins over an earlier larger hole, because it leaves no
  // remainder. For 40 bytes, holes of 100 and then 40 give the second one.
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    if (Usable(pairs_[i]) && pairs_[i].size == size) {
      *placement = {pairs_[i].position, static_cast<int>(i)};
      return true;
    }
  }
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    if (Usable(pairs_[i]) && pairs_[i].size > size) {
      *placement = {pairs_[i].position, static_cast<int>(i)};
      return true;
    }
  }
  // The end of the new record must still fit a signed 32-bit offset.
  if (itemLength_ < kFirstChainPosition || itemLength_ > INT32_MAX - size) return false;
  *placement = {itemLength_, -1};
  return true;
}

std::vector<FreeMapPair> HeapFreeMap::CopyPage(int page) const {
  auto first = pairs_.begin() + static_cast<std::ptrdiff_t>(page) * kFreeMapPairsPerPage;
  return std::vector<FreeMapPair>(first, first + kFreeMapPairsPerPage);
}

// Writes one page of pairs_ and flushes it; on failure the previous page is put back.
bool HeapFreeMap::WritePage(int page, const std::vector<FreeMapPair>& previous) {
  std::int32_t offset = page * kFreeMapPageSize;
  const FreeMapPair* pairs = pairs_.data() + static_cast<std::size_t>(page) * kFreeMapPairsPerPage;
  if (positioned_io::WriteAt(file_, offset, pairs, kFreeMapPageSize, previous.data()) != 1)
    return false;
  if (FlushIfSafe(file_, 0) >= 0) return true;
  positioned_io::WriteAt(file_, offset, previous.data(), kFreeMapPageSize);
  return false;
}

std::int32_t HeapFreeMap::GetEmptyPos(std::int32_t size) {
  Placement placement;
  if (!Place(size, &placement)) return -1;
  if (placement.pair < 0) {
    Trace(
        "//---------------END FILE ------------//\r\nGetEmptyPos(): poz=%ld, size=%ld\r\n"
        "//---------------END FILE ------------//",
        placement.position, size);
    // The map is not written here and the item file does not grow: until the caller writes the
    // record, a further call that finds no hole gives this same position.
    return placement.position;
  }
  int page = placement.pair / kFreeMapPairsPerPage;
  std::vector<FreeMapPair> previous = CopyPage(page);
  FreeMapPair& pair = pairs_[static_cast<std::size_t>(placement.pair)];
  if (pair.size == size) {
    pair.size = 0;
  } else {
    // The record takes the front and the rest stays in the same pair: 40 bytes taken from a hole
    // of 100 at P leave 60 at P + 40, and P is returned.
    pair.size -= size;
    pair.position += size;
  }
  if (!WritePage(page, previous)) return -1;
  Trace("GetEmptyPos(): poz=%ld, size=%ld", placement.position, size);
  return placement.position;
}

std::int32_t HeapFreeMap::GetNextEmptyPos(std::int32_t size) {
  Placement placement;
  if (!Place(size, &placement)) return -1;
  Trace("GetNextEmptyPos(): poz=%ld, size=%ld", placement.position, size);
  return placement.position;
}

int HeapFreeMap::SetEmptyPos(std::int32_t position, std::int32_t size) {
  if (size <= 0) return 1;
  if (!ReadPages()) return -1;
  // This also keeps position + size below from overflowing, as the end of the hole cannot pass the
  // file's length.
  if (position < kFirstChainPosition || position > itemLength_ - size) return -1;
  Trace("SetEmptyPos(): poz=%ld, size=%ld", position, size);
  // Only the first neighbour found is joined, even when the hole lies between two.
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    FreeMapPair& pair = pairs_[i];
    if (!Usable(pair)) continue;
    bool endsHere = pair.position + pair.size == position;
    bool startsAfter = pair.position == position + size;
    if (!endsHere && !startsAfter) continue;
    int page = static_cast<int>(i) / kFreeMapPairsPerPage;
    std::vector<FreeMapPair> previous = CopyPage(page);
    pair.size += size;
    // The size grows either way, but the start moves only when the freed hole lies in front: 40
    // bytes at P - 40 joined to 100 at P give 140 at P - 40.
    if (startsAfter) pair.position = position;
    return WritePage(page, previous) ? 1 : -1;
  }
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    // Tests the size alone, not Usable: a pair with a nonzero size that points elsewhere is kept
    // as it is, not overwritten.
    if (pairs_[i].size != 0) continue;
    int page = static_cast<int>(i) / kFreeMapPairsPerPage;
    std::vector<FreeMapPair> previous = CopyPage(page);
    pairs_[i] = {size, position};
    return WritePage(page, previous) ? 1 : -1;
  }
  // Every pair is in use: a new page is appended (over a partial last page, if any).
  int page = static_cast<int>(pairs_.size()) / kFreeMapPairsPerPage;
  // No whole page stood here before, so the image to put back after a failure is zeros.
  std::vector<FreeMapPair> previous(kFreeMapPairsPerPage, FreeMapPair{0, 0});
  pairs_.resize(pairs_.size() + kFreeMapPairsPerPage, FreeMapPair{0, 0});
  pairs_[static_cast<std::size_t>(page) * kFreeMapPairsPerPage] = {size, position};
  return WritePage(page, previous) ? 1 : -1;
}

HeapFreeMap& TheHeapFreeMap() {
  return g_heapFreeMap;
}

std::int32_t GetEmptyPos(std::int32_t size) {
  return g_heapFreeMap.GetEmptyPos(size);
}

std::int32_t GetNextEmptyPos(std::int32_t size) {
  return g_heapFreeMap.GetNextEmptyPos(size);
}

int SetEmptyPos(std::int32_t position, std::int32_t size) {
  return g_heapFreeMap.SetEmptyPos(position, size);
}
