// The record table's changes: a record inserted, deleted or updated with its keys in every
// index, and the write of its bytes that each of them makes.
#include <cstdint>
#include <cstring>

#include "platform/file_io.h"
#include "platform/file_write_at.h"
#include "store/engine/record_table.h"

// Writes and flushes one record; reachedFile tells whether all its bytes were written.
bool RecordTable::WriteData(std::int32_t number, const void* record, bool* reachedFile) {
  *reachedFile = false;
  if (!BeforeWrite()) return false;
  ++changes_;
  std::int64_t offset = static_cast<std::int64_t>(number - 1) * recordSize_;
  if (offset < 0 || offset + recordSize_ > INT32_MAX) return false;
  if (WriteFileBytesAt(data_, static_cast<std::int32_t>(offset), record, recordSize_) !=
      recordSize_) {
    return false;
  }
  *reachedFile = true;
  return FlushIfSafe(data_, 0) >= 0;
}

int RecordTable::Insert(const void* record, int refuseDuplicates) {
  ChainedIndex* current = CurrentIndex();
  if (current == nullptr) return -1;
  const auto* bytes = static_cast<const std::uint8_t*>(record);
  WarmIndexesFor(record);
  if (!LoadAll() || !IndexesMarkedOpen()) return -1;
  if (!FreeTopIsSound()) return -1;
  const bool reuse = freeSlots_.Count() > 0;
  const std::int32_t number = reuse ? freeSlots_.Top() : nextNewRecord_;
  if (number < 1 || number > nextNewRecord_) return -1;
  if (refuseDuplicates) {
    bool taken = current->index->Contains(bytes + current->keyOffset);
    if (current->index->Unsound()) {
      if (!Mend(*current)) return -1;
      taken = current->index->Contains(bytes + current->keyOffset);
    }
    if (taken) return kDuplicateKey;
  }
  bool reachedFile = false;
  if (!WriteData(number, record, &reachedFile)) {
    // A new record that reached the file but maybe not the disk goes on the free stack, so
    // that it never counts as stored.
    if (!reuse && reachedFile && freeSlots_.Push(number) == 1) ++nextNewRecord_;
    return -1;
  }
  if (reuse) {
    if (freeSlots_.Pop() != number) return -1;
  } else {
    ++nextNewRecord_;
  }
  for (ChainedIndex& chained : indexes_) {
    chained.index->Insert(bytes + chained.keyOffset, number, 0);
    RefreshEnds(chained);
  }
  MendAll();  // an index built anew holds the new record's key from the record
  currentRecord_ = number;
  FlushIndexes();
  return 0;
}

int RecordTable::Delete(void* record) {
  ChainedIndex* current = CurrentIndex();
  if (current == nullptr || !LoadAll() || !IndexesMarkedOpen()) return -1;
  auto* bytes = static_cast<std::uint8_t*>(record);
  std::int32_t number = current->index->Search(bytes + current->keyOffset);
  if (current->index->Unsound()) {
    if (!Mend(*current)) return -1;
    number = current->index->Search(bytes + current->keyOffset);
  }
  // A key naming a free record means the index disagrees with the records.
  if (!HoldsRecord(number) || ReadRecordAt(stored_.data(), number) != 0) return -1;
  if (!BeforeWrite() || freeSlots_.Push(number) != 1) return -1;
  ++changes_;
  for (ChainedIndex& chained : indexes_) {
    const std::uint8_t* key = (&chained == current ? bytes : stored_.data()) + chained.keyOffset;
    chained.index->Remove(key, number);
    RefreshEnds(chained);
  }
  MendAll();  // an index built anew leaves the freed record out
  std::memcpy(record, stored_.data(), stored_.size());
  currentRecord_ = number;
  FlushIndexes();
  return 0;
}

int RecordTable::Update(void* oldRecord, const void* newRecord, int refuseDuplicates) {
  ChainedIndex* current = CurrentIndex();
  if (current == nullptr || !LoadAll() || !IndexesMarkedOpen()) return -1;
  auto* old = static_cast<std::uint8_t*>(oldRecord);
  std::memcpy(replacement_.data(), newRecord, replacement_.size());
  const std::uint8_t* fresh = replacement_.data();
  std::int32_t number = current->index->Search(old + current->keyOffset);
  if (current->index->Unsound()) {
    if (!Mend(*current)) return -1;
    number = current->index->Search(old + current->keyOffset);
  }
  if (!HoldsRecord(number) || ReadRecordAt(stored_.data(), number) != 0) return -1;
  // The new key is refused when a record other than this one holds it.
  bool taken =
      refuseDuplicates && current->index->ContainsKeyBesides(fresh + current->keyOffset, number);
  if (current->index->Unsound()) {
    if (!Mend(*current)) return -1;
    taken =
        refuseDuplicates && current->index->ContainsKeyBesides(fresh + current->keyOffset, number);
  }
  if (taken) {
    std::memcpy(old, stored_.data(), stored_.size());
    return kDuplicateKey;
  }
  bool reachedFile = false;
  if (!WriteData(number, fresh, &reachedFile)) {
    WriteData(number, stored_.data(), &reachedFile);  // a part may have been written
    return -1;
  }
  for (ChainedIndex& chained : indexes_) {
    const std::uint8_t* oldKey = (&chained == current ? old : stored_.data()) + chained.keyOffset;
    chained.index->Remove(oldKey, number);
    chained.index->Insert(fresh + chained.keyOffset, number, 0);
    RefreshEnds(chained);
  }
  MendAll();
  std::memcpy(old, stored_.data(), stored_.size());
  currentRecord_ = number;
  FlushIndexes();
  return 0;
}
