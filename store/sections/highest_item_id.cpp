/*
 * Finds the highest id in an item file by following the record chains that start in its day index.
 * One IdWalk carries the running maximum through all the chains, and each kind of record tells it
 * where its ids lie. A damaged chain is abandoned at the point of damage and the walk goes on with
 * the next, so the result covers what could be reached.
 */
#include "store/sections/highest_item_id.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "store/engine/chain_store.h"
#include "store/engine/dates.h"
#include "store/engine/item_file.h"
#include "store/engine/positioned_io.h"
#include "store/records/note_folder.h"
#include "store/sections/appointment_record.h"

namespace {

// Where a kind's ids lie in its fixed part: the appointments hold their own and their series'.
struct IdFields {
  // Offsets count from the end of the 8-byte chain header, not from the start of the record.
  std::int32_t first;
  std::int32_t second;  // -1 when the kind has one id
};
constexpr IdFields kAppointmentIds{offsetof(AppointmentRecord, uniqueId),
                                   offsetof(AppointmentRecord, seriesId)};
// To-do items, planner projects, notes and link items hold their id first.
constexpr IdFields kLeadingId{0, -1};
constexpr std::int32_t kIdSize = 4;

class IdWalk {
 public:
  IdWalk(FileHandle file, std::int32_t size) : file_(file), size_(size) {}

  void Chain(std::int32_t head, const IdFields& fields) {
    visited_.clear();
    // Only the bytes up to the last id are read: 8 + 0 + 4 = 12 for a leading id.
    const std::int32_t needed = 8 + std::max(fields.first, fields.second) + kIdSize;
    for (std::int32_t position = head; position != kNoChain;) {
      // The sum is taken in 64 bits so that a wild position cannot overflow. A position met twice
      // means the chain loops, and without this test the walk would not end.
      if (position < kFirstChainPosition || std::int64_t{position} + needed > size_ ||
          !visited_.insert(position).second)
        return;
      char bytes[8 + offsetof(AppointmentRecord, seriesId) + kIdSize];
      if (positioned_io::ReadAt(file_, position, bytes, needed) != 1) return;
      ChainRecordHeader header;
      std::memcpy(&header, bytes, sizeof header);
      Take(bytes + 8 + fields.first);
      if (fields.second >= 0) Take(bytes + 8 + fields.second);
      position = header.next;
    }
  }

  std::int32_t highest() const { return highest_; }

 private:
  void Take(const char* at) {
    std::int32_t id = 0;
    // memcpy because the id may lie at an unaligned address.
    std::memcpy(&id, at, sizeof id);
    highest_ = std::max(highest_, id);
  }

  FileHandle file_;
  std::int32_t size_;
  // Stays -1 when no id is found; negative ids do not change it.
  std::int32_t highest_ = -1;
  std::unordered_set<std::int32_t> visited_;
};

}  // namespace

std::int32_t FindHighestItemId(FileHandle itemFile) {
  const std::int32_t size = GetFileLength(itemFile);
  if (size < kDayIndexBytes) return -1;
  std::vector<DayIndexEntry> entries(kDayIndexEntryCount);
  if (positioned_io::ReadAt(itemFile, 0, entries.data(), kDayIndexBytes) != 1) return -1;
  IdWalk walk(itemFile, size);
  for (const DayIndexEntry& entry : entries) {
    walk.Chain(entry.calendarHead, kAppointmentIds);
    walk.Chain(entry.todoHead, kLeadingId);
    walk.Chain(entry.plannerHead, kLeadingId);
  }
  // Each folder's chain hangs on a fixed day's entry: folder 0 on 1 January 1997, folder 1 on the
  // 2nd, and so on.
  for (int folder = 0; folder < kNoteFolderCount; ++folder)
    walk.Chain(entries[GetDayIndex(1997, 1, 1 + folder)].specialHead, kLeadingId);
  walk.Chain(entries[GetDayIndex(2005, 1, 1)].specialHead, kLeadingId);
  return walk.highest();
}
