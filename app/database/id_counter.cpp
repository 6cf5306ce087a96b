/*
 * Opens the id counter and, when its file is too short to hold one, first looks through the stored
 * records for a start above the ids in use. OpenIdCounter asks FindHighestIdInUse, which takes the
 * highest id of the item file and then reads three files of fixed-size records block by block. The
 * item file has to be open by then, because the search goes through its handle. Whether a new
 * start was worked out stays in one flag until it is asked for or the next open clears it.
 */
#include "app/database/id_counter.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "address/address_record.h"
#include "address/contact_history.h"
#include "platform/file_io.h"
#include "store/engine/item_file.h"
#include "store/engine/positioned_io.h"
#include "store/engine/unique_ids.h"
#include "store/sections/expense_store.h"
#include "store/sections/highest_item_id.h"

namespace {

constexpr std::int32_t kCounterSize = 4;
constexpr std::int32_t kRecordsPerRead = 256;

bool g_rebuilt = false;

// Where the id lies in the records of a file of fixed-size records.
struct RecordIds {
  std::int32_t firstRecord;  // the bytes before the first record
  std::int32_t recordSize;
  std::int32_t idOffset;
};

// The highest id of the file's records (free ones too: a higher counter costs nothing), or -1.
std::int32_t HighestIdInFile(const std::string& path, const RecordIds& layout) {
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareReadWrite);
  if (file == kNoFile) return -1;
  const std::int32_t length = GetFileLength(file);
  std::int32_t highest = -1;
  std::vector<char> block(static_cast<std::size_t>(layout.recordSize) * kRecordsPerRead);
  // A record cut short at the end is left out: with records of 100 bytes and a length of 250, two
  // are read and at = 200 ends the loop, since 300 is past the end.
  for (std::int32_t at = layout.firstRecord; length > 0 && at + layout.recordSize <= length;) {
    const std::int32_t count = std::min(kRecordsPerRead, (length - at) / layout.recordSize);
    if (positioned_io::ReadAt(file, at, block.data(), count * layout.recordSize) != 1) break;
    for (std::int32_t i = 0; i < count; ++i) {
      std::int32_t id = 0;
      // Copied out byte by byte because the id need not be aligned within the block.
      std::memcpy(&id, block.data() + i * layout.recordSize + layout.idOffset, sizeof id);
      highest = std::max(highest, id);
    }
    at += count * layout.recordSize;
  }
  CloseFile(file);
  return highest;
}

}  // namespace

std::int32_t FindHighestIdInUse(const DataFilePaths& paths) {
  std::int32_t highest = FindHighestItemId(ItemFileHandle());
  highest = std::max(
      highest, HighestIdInFile(paths.addressTable,
                               {0, sizeof(AddressRecord), offsetof(AddressRecord, uniqueId)}));
  highest = std::max(
      highest, HighestIdInFile(paths.addressHistory, {kHistoryTypeTableSize, sizeof(HistoryRecord),
                                                      offsetof(HistoryRecord, uniqueId)}));
  highest = std::max(highest, HighestIdInFile(paths.expenses, {0, sizeof(ExpenseRecord),
                                                               offsetof(ExpenseRecord, id)}));
  return highest;
}

int OpenIdCounter(const DataFilePaths& paths) {
  g_rebuilt = false;
  std::int32_t firstId = 0;
  if (GetFileLengthByName(paths.uniqueIds) < kCounterSize) {
    const std::int32_t highest = FindHighestIdInUse(paths);
    // -1 means that no id was found, and above the largest value highest + 1 would overflow; in
    // both cases the counter starts at 0 and the flag stays clear.
    if (highest >= 0 && highest < std::numeric_limits<std::int32_t>::max()) {
      firstId = highest + 1;
      g_rebuilt = true;
    }
  }
  return OpenUniqueIds(paths.uniqueIds, firstId);
}

bool TakeIdCounterRebuilt() {
  const bool rebuilt = g_rebuilt;
  g_rebuilt = false;
  return rebuilt;
}
