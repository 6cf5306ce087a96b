/*
 * Keeps freed record numbers in a file and in a vector that mirrors its whole entries, so lookups
 * need no reading. Open loads the vector and finds the top; Push, Pop and DropUnsound change
 * entries through WriteEntry, which writes and flushes the file before it touches the vector. top_
 * never exceeds the vector's size and moves only after the writes have succeeded.
 */
#include "store/engine/free_slot_stack.h"

#include <cstring>
#include <set>

#include "store/engine/table_file.h"

namespace {
constexpr std::int32_t kEntrySize = sizeof(FreeSlotEntry);
}

bool FreeSlotStack::Open(const std::string& name) {
  if (IsOpen()) return false;
  file_ = OpenTableFile(name, "Error in creating a database. No.5",
                        "Error in creating a database. No.6");
  std::int32_t length = GetFileLength(file_);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length < 0 ? 0 : length));
  if (length < 0 || SeekFile(file_, 0, kSeekStart) != 0 ||
      ReadFileBytes(file_, bytes.data(), length) != length) {
    Close();
    return false;
  }
  // A trailing partial entry (a write cut short) is not an entry.
  entries_.resize(static_cast<std::size_t>(length / kEntrySize));
  // Of 13 bytes two entries are copied; the three left over are overwritten by the next entry
  // added at the end.
  if (!entries_.empty()) std::memcpy(entries_.data(), bytes.data(), entries_.size() * kEntrySize);
  // Flags 1, 1, 0 give a top of 2. The walk stops at the last flag 1, so an entry with flag 0
  // below it stays under the top.
  top_ = static_cast<int>(entries_.size());
  while (top_ > 0 && entries_[top_ - 1].flag != 1) --top_;
  return true;
}

void FreeSlotStack::Close() {
  if (!IsOpen()) return;
  CloseFile(file_);
  file_ = kNoFile;
  entries_.clear();
  top_ = 0;
}

std::int32_t FreeSlotStack::Top() const {
  return top_ > 0 ? entries_[top_ - 1].recordNumber : -1;
}

bool FreeSlotStack::WriteEntry(int index, FreeSlotEntry entry) {
  if (SeekFile(file_, index * kEntrySize, kSeekStart) < 0) return false;
  if (WriteFileBytes(file_, &entry, kEntrySize) != kEntrySize) return false;
  if (FlushIfSafe(file_, 0) < 0) return false;
  if (static_cast<std::size_t>(index) < entries_.size()) {
    entries_[index] = entry;
  } else {
    entries_.push_back(entry);
  }
  return true;
}

int FreeSlotStack::Push(std::int32_t number) {
  if (!IsOpen()) return -1;
  // A failed write may leave the entry half written: put back what was there, or a leftover
  // entry (flag 0) where the file used to end, so that no half-written number counts as free.
  FreeSlotEntry before =
      static_cast<std::size_t>(top_) < entries_.size() ? entries_[top_] : FreeSlotEntry{0, number};
  if (!WriteEntry(top_, FreeSlotEntry{1, number})) {
    WriteEntry(top_, before);
    return -1;
  }
  ++top_;
  return 1;
}

std::int32_t FreeSlotStack::Pop() {
  if (!IsOpen() || top_ == 0) return -1;
  FreeSlotEntry entry = entries_[top_ - 1];
  if (!WriteEntry(top_ - 1, FreeSlotEntry{0, entry.recordNumber})) {
    WriteEntry(top_ - 1, entry);
    return -1;
  }
  --top_;
  return entry.recordNumber;
}

int FreeSlotStack::DropUnsound(const std::function<bool(std::int32_t)>& sound) {
  if (!IsOpen()) return -1;
  std::vector<FreeSlotEntry> kept;
  std::set<std::int32_t> seen;
  for (int i = 0; i < top_; ++i) {
    const FreeSlotEntry& entry = entries_[i];
    // Unary plus makes a copy, since a reference should not be bound to the unaligned packed
    // field. A number enters seen before sound is asked, so sound gets each number at most once.
    if (entry.flag == 1 && seen.insert(+entry.recordNumber).second && sound(entry.recordNumber))
      kept.push_back(entry);
  }
  const int oldTop = top_;
  const int dropped = oldTop - static_cast<int>(kept.size());
  if (dropped == 0) return 0;
  std::vector<FreeSlotEntry> before(entries_.begin(), entries_.begin() + oldTop);
  // With 5, 7, 5, 9 and 7 refused, the entries become 5 and 9 with flag 1, then 5 and 9 with flag
  // 0; the top and the result are both 2.
  for (int i = 0; i < oldTop; ++i) {
    FreeSlotEntry entry =
        i < static_cast<int>(kept.size()) ? kept[i] : FreeSlotEntry{0, before[i].recordNumber};
    if (!WriteEntry(i, entry)) return -1;
  }
  top_ = static_cast<int>(kept.size());
  return dropped;
}

int FreeSlotStack::IsRecordInUse(std::int32_t number) const {
  for (const FreeSlotEntry& entry : entries_) {
    // Leftovers from the top upwards come after the free numbers, so a free entry is met before
    // such a leftover of the same number. A number with no entry is in use.
    if (entry.recordNumber == number) return entry.flag == 1 ? 0 : 1;
  }
  return 1;
}

std::vector<bool> FreeSlotStack::FreeNumbers(std::int32_t last) const {
  std::vector<bool> free(static_cast<std::size_t>(last < 0 ? 1 : last + 1), false);
  std::vector<bool> seen(free.size(), false);
  for (const FreeSlotEntry& entry : entries_) {
    std::int32_t number = entry.recordNumber;
    // Only the first entry of a number counts, as in IsRecordInUse; place 0 stays false.
    if (number < 1 || number > last || seen[number]) continue;
    seen[number] = true;
    free[number] = entry.flag == 1;
  }
  return free;
}
