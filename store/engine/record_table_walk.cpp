// The walk along the selected index: finding a record by its key, the first and last, the next
// and previous, and the current one's record and key. An index found unsound on the way is
// mended and the walk resumed where it stood.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "store/engine/record_table.h"

int RecordTable::Find(void* record, int mode) {
  ChainedIndex* current = CurrentIndex();
  if (current == nullptr || nextNewRecord_ == 1) return -1;
  auto* bytes = static_cast<std::uint8_t*>(record);
  std::int32_t number = -1;
  for (int attempt = 0; attempt < 2; ++attempt) {
    BTreeIndex& index = *current->index;
    if (index.IsEmpty()) return -1;
    number = index.Search(bytes + current->keyOffset);
    if (number == -1) {
      // The cursor stands on the next greater key, or nowhere when there is none (from where
      // Previous goes to the last key).
      number = mode == kFindNextGreater ? index.Current() : index.Previous();
    }
    if (!index.Unsound()) break;
    if (!Mend(*current) || attempt == 1) return -1;  // asked again of the index built anew
  }
  return ReadAsCurrent(record, number);
}

std::int32_t RecordTable::Answer(ChainedIndex& chained, std::int32_t (BTreeIndex::*move)()) {
  std::int32_t number = ((*chained.index).*move)();
  if (!chained.index->Unsound()) return number;
  if (!Mend(chained)) return -1;
  number = ((*chained.index).*move)();
  return chained.index->Unsound() ? -1 : number;
}

int RecordTable::ReadAsCurrent(void* record, std::int32_t number) {
  if (number < 1 || ReadRecordAt(record, number) != 0) return -1;
  currentRecord_ = number;
  return 0;
}

int RecordTable::ReadCurrent(void* record) {
  ChainedIndex* current = CurrentIndex();
  return current == nullptr ? -1 : ReadAsCurrent(record, current->index->Current());
}

int RecordTable::First(void* record) {
  ChainedIndex* current = CurrentIndex();
  return current == nullptr ? -1 : ReadAsCurrent(record, Answer(*current, &BTreeIndex::First));
}

int RecordTable::Last(void* record) {
  ChainedIndex* current = CurrentIndex();
  return current == nullptr ? -1 : ReadAsCurrent(record, Answer(*current, &BTreeIndex::Last));
}

int RecordTable::Next() {
  ChainedIndex* current = CurrentIndex();
  if (current == nullptr || currentRecord_ == current->lastRecord) return -1;
  std::int32_t number = current->index->Next();
  if (current->index->Unsound()) {
    if (!Mend(*current) || !Resume(*current)) return -1;
    number = current->index->Next();
  }
  if (number < 1) return -1;
  currentRecord_ = number;
  return number == current->lastRecord ? kReachedLast : 0;
}

int RecordTable::ReadCurrentKey(void* key) {
  ChainedIndex* current = CurrentIndex();
  const std::uint8_t* stored = current == nullptr ? nullptr : current->index->CurrentKey();
  if (current != nullptr && current->index->Unsound()) {
    Mend(*current);
    return -1;
  }
  if (stored == nullptr) return -1;
  std::memcpy(key, stored, static_cast<std::size_t>(current->keyLength));
  return 0;
}

int RecordTable::Previous() {
  ChainedIndex* current = CurrentIndex();
  if (current == nullptr || currentRecord_ == current->firstRecord) return -1;
  std::int32_t number = current->index->Previous();
  if (current->index->Unsound()) {
    if (!Mend(*current) || !Resume(*current)) return -1;
    number = current->index->Previous();
  }
  if (number < 1) return -1;
  currentRecord_ = number;
  return number == current->firstRecord ? kReachedFirst : 0;
}
