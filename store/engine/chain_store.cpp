#include "store/engine/chain_store.h"

#include <algorithm>
#include <cstring>

#include "platform/file_changes.h"
#include "platform/file_read_at.h"
#include "store/engine/heap_free_map.h"
#include "store/engine/item_file_image.h"
#include "store/engine/positioned_io.h"

int CompareIdsHighestFirst(const void* storedKey, const void* otherKey) {
  std::int32_t stored, other;
  std::memcpy(&stored, storedKey, sizeof stored);
  std::memcpy(&other, otherKey, sizeof other);
  if (stored == other) return 0;
  return stored < other ? 1 : 2;
}

int CompareIdsLowestFirst(const void* storedKey, const void* otherKey) {
  std::int32_t stored, other;
  std::memcpy(&stored, storedKey, sizeof stored);
  std::memcpy(&other, otherKey, sizeof other);
  if (stored == other) return 0;
  return other < stored ? 1 : 2;
}

int ChainStore::Compare(const void*, const void*) {
  return -1;
}

int ChainStore::RecordSetInit(FileHandle itemFile, int keySize, int fixedSize) {
  if (keySize <= 0 || fixedSize < keySize) return -1;
  file_ = itemFile;
  keySize_ = keySize;
  fixedSize_ = fixedSize;
  current_ = kNoChain;
  next_ = kNoChain;
  work_.assign(static_cast<std::size_t>(fixedSize) + 18, 0);
  fileLength_ = 0;
  return 1;
}

void ChainStore::StartOperation() {
  damaged_ = false;
  steps_ = 0;
  DropBlock();
}

// The uses of the dropped block still tell the size of the next one.
void ChainStore::DropBlock() {
  block_.clear();
}

// Records of a chain mostly lie near one another, so a walk reads the file in blocks and takes
// the records out of them: a block that served more than one record makes the next one larger,
// one that served a single record (a scattered chain) the next one small again. A block holds
// only while no file of the process changed; every new operation starts without one.
bool ChainStore::Fetch(std::int32_t position, void* buffer, std::int32_t count) {
  if (count <= 0) return count == 0;
  if (int kept = ReadItemFileImage(file_, position, buffer, count); kept != 0) return kept == 1;
  std::int64_t end = std::int64_t{position} + count;
  if (!block_.empty() && blockChanges_ == FileChangeCount() && position >= blockStart_ &&
      end <= blockStart_ + static_cast<std::int64_t>(block_.size())) {
    std::memcpy(buffer, block_.data() + (position - blockStart_), static_cast<std::size_t>(count));
    ++blockUses_;
    return true;
  }
  // A record takes up to two fetches (its header and fixed part, its text).
  blockSize_ = blockUses_ > 2 ? std::min(blockSize_ * 2, kLargestBlock) : kSmallestBlock;
  blockUses_ = 0;
  // The block is aligned to its size, so that it also holds the records before the position:
  // a chain whose newest record goes first runs backwards through the file.
  std::int32_t start = position - position % blockSize_;
  std::int32_t size = static_cast<std::int32_t>(std::max<std::int64_t>(end - start, blockSize_));
  block_.resize(static_cast<std::size_t>(size));
  blockChanges_ = FileChangeCount();
  std::int32_t got = ReadFileBytesAt(file_, start, block_.data(), size);
  if (got < position - start + count) {
    block_.clear();
    return false;
  }
  block_.resize(static_cast<std::size_t>(got));
  blockStart_ = start;
  std::memcpy(buffer, block_.data() + (position - start), static_cast<std::size_t>(count));
  blockUses_ = 1;
  return true;
}

// The cached length can only be too small (the file never shrinks), so a record that seems
// to lie past the end is checked again against the file itself.
bool ChainStore::FitsInFile(std::int64_t end) {
  if (end <= fileLength_) return true;
  fileLength_ = std::max(fileLength_, ItemFileImageLength(file_));
  if (end <= fileLength_) return true;
  fileLength_ = GetFileLength(file_);
  return end <= fileLength_;
}

// A chain without a loop cannot hold more records than fit between the day index and the
// end of the file.
bool ChainStore::TakeStep() {
  ++steps_;
  auto fits = [&] { return steps_ <= (fileLength_ - kFirstChainPosition) / RecordSize(0) + 1; };
  if (fits()) return true;
  fileLength_ = std::max(fileLength_, ItemFileImageLength(file_));
  if (fits()) return true;
  fileLength_ = GetFileLength(file_);
  if (fits()) return true;
  damaged_ = true;
  return false;
}

// Reads the header and the first bytes after it (the key or the fixed part) into the work
// record and checks that the whole record lies in the chain area and does not point into
// itself.
bool ChainStore::CheckedHeader(std::int32_t position, std::int32_t bytes,
                               ChainRecordHeader* header) {
  if (position < kFirstChainPosition || !FitsInFile(std::int64_t{position} + 8 + fixedSize_)) {
    damaged_ = true;
    return false;
  }
  if (!Fetch(position, work_.data(), 8 + bytes)) return false;
  std::memcpy(header, work_.data(), sizeof *header);
  std::int64_t end = std::int64_t{position} + 8 + fixedSize_ + header->textLength;
  bool intoItself = header->next >= position && header->next < end;
  if (header->textLength < 0 || !FitsInFile(end) || intoItself ||
      (header->next != kNoChain && header->next < kFirstChainPosition)) {
    damaged_ = true;
    return false;
  }
  return true;
}

bool ChainStore::ReadText(std::int32_t position, const ChainRecordHeader& header, void* text,
                          std::int32_t textCount) {
  if (textCount == kReadNoText || textCount == 0) return true;
  if (textCount < kReadWholeText || !text) return false;
  std::int32_t count =
      textCount == kReadWholeText ? header.textLength : std::min(textCount, header.textLength);
  std::int32_t at = position + 8 + fixedSize_;
  if (count > 0 && !Fetch(at, text, count)) return false;
  if (textCount > count) std::memset(static_cast<char*>(text) + count, 0, textCount - count);
  return true;
}

int ChainStore::ReadRecord(std::int32_t position, ChainRecordHeader* header, void* fixed,
                           void* text, std::int32_t textCount) {
  DropBlock();
  return ReadRecordAt(position, header, fixed, text, textCount);
}

int ChainStore::ReadKey(std::int32_t position, ChainRecordHeader* header, void* key) {
  DropBlock();
  return ReadKeyAt(position, header, key);
}

int ChainStore::ReadRecordAt(std::int32_t position, ChainRecordHeader* header, void* fixed,
                             void* text, std::int32_t textCount) {
  if (!Ready() || !CheckedHeader(position, fixedSize_, header)) return -1;
  if (fixed) std::memcpy(fixed, work_.data() + 8, static_cast<std::size_t>(fixedSize_));
  return ReadText(position, *header, text, textCount) ? 1 : -1;
}

int ChainStore::ReadKeyAt(std::int32_t position, ChainRecordHeader* header, void* key) {
  if (!Ready() || !CheckedHeader(position, keySize_, header)) return -1;
  if (key) std::memcpy(key, work_.data() + 8, static_cast<std::size_t>(keySize_));
  return 1;
}

int ChainStore::ReadInto(std::int32_t position, void* fixed, void* text, std::int32_t textCount) {
  ChainRecordHeader header;
  if (ReadRecordAt(position, &header, fixed, text, textCount) != 1) return -1;
  current_ = position;
  next_ = header.next;
  currentTextLength_ = header.textLength;
  return 1;
}

int ChainStore::ReadFirst(std::int32_t position, void* fixed, void* text, std::int32_t textCount) {
  StartOperation();
  reachedEnd_ = position == kNoChain;
  if (reachedEnd_) return -1;
  return ReadInto(position, fixed, text, textCount);
}

int ChainStore::ReadNext(void* fixed, void* text, std::int32_t textCount) {
  damaged_ = false;
  reachedEnd_ = next_ == kNoChain;
  if (reachedEnd_ || !Ready() || !TakeStep()) return -1;
  return ReadInto(next_, fixed, text, textCount);
}

int ChainStore::ReadCurrentFixed(void* fixed) {
  damaged_ = false;
  ChainRecordHeader header;
  if (current_ == kNoChain) return -1;
  return ReadRecord(current_, &header, fixed, nullptr, kReadNoText);
}

int ChainStore::Find(std::int32_t position, void* keyBuffer, void* text, std::int32_t textCount) {
  StartOperation();
  ChainLink link;
  if (!Ready() || Walk(position, keyBuffer, WalkGoal::EqualKey, &link) != 1) return -1;
  return ReadInto(link.record, keyBuffer, text, textCount);
}

// Walks from head comparing keys. InsertPoint stops at the first record that is equal to
// the key or orders after it (record -1: the end); EqualKey at the first equal record (0
// when there is none). -1 on damage or a failed read.
int ChainStore::Walk(std::int32_t head, const void* key, WalkGoal goal, ChainLink* link) {
  link->previous = kNoChain;
  for (std::int32_t position = head; position != kNoChain;) {
    if (!TakeStep() || ReadKeyAt(position, &link->header, nullptr) != 1) return -1;
    int order = Compare(work_.data() + 8, key);
    link->record = position;
    link->equal = order == 0;
    if (order == 0 || (order == 1 && goal == WalkGoal::InsertPoint)) return 1;
    link->previous = position;
    position = link->header.next;
  }
  link->record = kNoChain;
  link->equal = false;
  return goal == WalkGoal::InsertPoint ? 1 : 0;
}

int ChainStore::WriteRecord(std::int32_t position, std::int32_t next, const void* fixed,
                            const void* text, std::int32_t textLength) {
  if (!Ready() || !fixed || textLength < 0 || (textLength > 0 && !text)) return -1;
  std::vector<std::uint8_t> record(static_cast<std::size_t>(RecordSize(textLength)));
  ChainRecordHeader header{next, textLength};
  std::memcpy(record.data(), &header, sizeof header);
  std::memcpy(record.data() + 8, fixed, static_cast<std::size_t>(fixedSize_));
  if (textLength > 0) std::memcpy(record.data() + 8 + fixedSize_, text, textLength);
  int result = positioned_io::WriteAt(file_, position, record.data(), RecordSize(textLength));
  if (result == 1) fileLength_ = std::max<std::int64_t>(fileLength_, position + record.size());
  return result;
}

int ChainStore::SetNext(std::int32_t position, std::int32_t next) {
  if (!Ready()) return -1;
  return positioned_io::WriteAt(file_, position, &next, sizeof next);
}

int ChainStore::Flush() {
  return FlushIfSafe(file_, 0);
}

// Makes the link after previous (the head when previous is -1) point at `to` instead of
// `from`. A head that the caller keeps is changed by the caller.
bool ChainStore::Link(std::int32_t previous, std::int32_t to, std::int32_t from,
                      const DaySlot* slot) {
  if (previous != kNoChain)
    return positioned_io::WriteAt(file_, previous, &to, sizeof to, &from) == 1;
  if (!slot) return true;
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, slot->dayIndex) != 1) return false;
  SetDayField(&entry, slot->field, to);
  return TheDayIndexTable().PutEntry(entry, slot->dayIndex) == 1;
}

// Space of a record that was never linked goes back to the map, unless a write at the end of
// the file never got that far.
void ChainStore::GiveBack(std::int32_t position, std::int32_t size) {
  if (GetFileLength(file_) >= std::int64_t{position} + size) SetEmptyPos(position, size);
}

// The record is written before anything points at it, and linked last; a failure on the way
// undoes the steps taken.
int ChainStore::InsertRecord(std::int32_t* head, const void* fixed, const void* text,
                             std::int32_t textLength, int mode, const DaySlot* slot) {
  StartOperation();
  if (!Ready() || !fixed || textLength < 0 || (textLength > 0 && !text) ||
      textLength > INT32_MAX - 8 - fixedSize_)
    return -1;
  ChainLink link;
  if (Walk(*head, fixed, WalkGoal::InsertPoint, &link) != 1) return -1;
  if (link.equal && mode == kChainRefuseEqual) {
    current_ = link.record;
    next_ = link.header.next;
    return kChainEqualKeyRefused;
  }
  return InsertAt(head, link, fixed, text, textLength, slot);
}

int ChainStore::InsertAt(std::int32_t* head, const ChainLink& link, const void* fixed,
                         const void* text, std::int32_t textLength, const DaySlot* slot) {
  std::int32_t size = RecordSize(textLength);
  std::int32_t position = GetEmptyPos(size);
  if (position < kFirstChainPosition) return -1;
  if (WriteRecord(position, link.record, fixed, text, textLength) != 1) {
    GiveBack(position, size);
    return -1;
  }
  if (!Link(link.previous, position, link.record, slot)) {
    GiveBack(position, size);
    return -1;
  }
  if (Flush() < 0) {
    Link(link.previous, link.record, position, slot);
    GiveBack(position, size);
    return -1;
  }
  if (link.previous == kNoChain) *head = position;
  current_ = position;
  next_ = link.record;
  return 1;
}

// The record is unlinked and the unlink flushed before its space goes back to the map, so
// that no chain in the file reaches space that a later insert may reuse.
int ChainStore::RemoveRecord(std::int32_t* head, const void* key, const DaySlot* slot) {
  StartOperation();
  ChainLink link;
  if (!Ready() || !key || *head == kNoChain) return -1;
  if (Walk(*head, key, WalkGoal::EqualKey, &link) != 1) return -1;
  return RemoveAt(head, link, slot);
}

int ChainStore::RemoveAt(std::int32_t* head, const ChainLink& link, const DaySlot* slot) {
  std::int32_t record = link.record;
  std::int32_t next = link.header.next;
  if (!Link(link.previous, next, record, slot)) return -1;
  if (Flush() < 0 || SetEmptyPos(record, RecordSize(link.header.textLength)) != 1) {
    Link(link.previous, record, next, slot);
    return -1;
  }
  if (link.previous == kNoChain) *head = next;
  current_ = link.previous;
  next_ = next;
  lastRemoved_ = record;
  return 1;
}

int ChainStore::Insert(std::int32_t* head, const void* fixed, const void* text,
                       std::int32_t textLength, int mode) {
  return InsertRecord(head, fixed, text, textLength, mode, nullptr);
}

int ChainStore::Remove(std::int32_t* head, const void* key) {
  return RemoveRecord(head, key, nullptr);
}

int ChainStore::InsertIntoDaySlot(int dayIndex, DayField field, const void* fixed, const void* text,
                                  std::int32_t textLength, int mode) {
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, dayIndex) != 1) return -1;
  std::int32_t head = GetDayField(entry, field);
  DaySlot slot{dayIndex, field};
  return InsertRecord(&head, fixed, text, textLength, mode, &slot);
}

int ChainStore::RemoveFromDaySlot(int dayIndex, DayField field, const void* key) {
  DayIndexEntry entry;
  if (TheDayIndexTable().GetEntry(&entry, dayIndex) != 1) return -1;
  std::int32_t head = GetDayField(entry, field);
  DaySlot slot{dayIndex, field};
  return RemoveRecord(&head, key, &slot);
}

// The link from previous (the head when -1) must still lead to `to`: a place that a caller's
// index remembers is checked against the file before anything is written there. 1 it does,
// kChainPlaceMoved it does not, -1 the record cannot be read (or is damaged).
int ChainStore::CheckLink(std::int32_t head, std::int32_t previous, std::int32_t to) {
  if (previous == kNoChain) return head == to ? 1 : kChainPlaceMoved;
  ChainRecordHeader header;
  if (ReadKeyAt(previous, &header, nullptr) != 1) return -1;
  return header.next == to ? 1 : kChainPlaceMoved;
}

int ChainStore::InsertIntoDaySlotBetween(int dayIndex, DayField field, std::int32_t previous,
                                         std::int32_t next, const void* fixed, const void* text,
                                         std::int32_t textLength) {
  StartOperation();
  DayIndexEntry entry;
  if (!Ready() || !fixed || textLength < 0 || (textLength > 0 && !text) ||
      textLength > INT32_MAX - 8 - fixedSize_ || TheDayIndexTable().GetEntry(&entry, dayIndex) != 1)
    return -1;
  std::int32_t head = GetDayField(entry, field);
  if (int holds = CheckLink(head, previous, next); holds != 1) return holds;
  ChainLink link;
  link.previous = previous;
  link.record = next;
  DaySlot slot{dayIndex, field};
  return InsertAt(&head, link, fixed, text, textLength, &slot);
}

int ChainStore::RemoveFromDaySlotAt(int dayIndex, DayField field, std::int32_t previous,
                                    std::int32_t record, const void* key) {
  StartOperation();
  DayIndexEntry entry;
  if (!Ready() || !key || record == kNoChain || TheDayIndexTable().GetEntry(&entry, dayIndex) != 1)
    return -1;
  std::int32_t head = GetDayField(entry, field);
  ChainLink link;
  if (int holds = CheckLink(head, previous, record); holds != 1) return holds;
  if (ReadKeyAt(record, &link.header, nullptr) != 1) return -1;
  if (Compare(work_.data() + 8, key) != 0) return kChainPlaceMoved;
  link.previous = previous;
  link.record = record;
  link.equal = true;
  DaySlot slot{dayIndex, field};
  return RemoveAt(&head, link, &slot);
}
