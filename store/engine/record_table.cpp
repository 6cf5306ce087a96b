#include "store/engine/record_table.h"

#include <algorithm>

#include "store/engine/index_warming.h"
#include "store/engine/table_file.h"

int ForceIndexRebuild = 0;

namespace {
constexpr std::int32_t kRebuildReadBytes = 1 << 20;
}

RecordTable::~RecordTable() {
  Close();
}

std::string RecordTable::MakeFreeStackName(const std::string& dataFileName) {
  std::size_t slash = dataFileName.find_last_of("/\\");
  std::size_t dot = dataFileName.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
    return dataFileName;  // no extension to replace
  }
  return dataFileName.substr(0, dot) + ".emp";
}

int RecordTable::Open(const std::string& dataFileName, int recordSize) {
  if (IsOpen() || recordSize < 1) return -1;
  // A data file without extension would share its one file with its stack.
  if (MakeFreeStackName(dataFileName) == dataFileName) return -1;
  if (OpenFreeStack(MakeFreeStackName(dataFileName)) != 0) return -1;
  data_ = OpenTableFile(dataFileName, "Error in creating a database. No.3",
                        "Error in creating a database. No.4");
  std::int32_t length = GetFileLength(data_);
  if (length < 0) {
    Close();
    return -1;
  }
  dataFileName_ = dataFileName;
  recordSize_ = recordSize;
  nextNewRecord_ = length / recordSize + 1;
  currentRecord_ = 1;
  stored_.assign(static_cast<std::size_t>(recordSize), 0);
  replacement_.assign(static_cast<std::size_t>(recordSize), 0);
  return 0;
}

bool RecordTable::Close() {
  if (!indexes_.empty()) closedIndexes_.clear();
  bool clean = true;
  for (ChainedIndex& chained : indexes_) {
    clean = chained.index->Close() && clean;
    closedIndexes_.emplace_back(chained.fileName, std::move(chained.index));
  }
  indexes_.clear();
  trustIndexFiles_ = false;
  beforeFirstWrite_ = nullptr;
  current_ = -1;
  view_.Release();
  if (data_ != kNoFile) CloseFile(data_);
  data_ = kNoFile;
  freeSlots_.Close();
  return clean;
}

bool RecordTable::BeforeWrite() {
  if (!beforeFirstWrite_) return true;
  if (!beforeFirstWrite_()) return false;
  beforeFirstWrite_ = nullptr;
  return true;
}

int RecordTable::OpenFreeStack(const std::string& freeStackFileName) {
  return freeSlots_.Open(freeStackFileName) ? 0 : -1;
}

int RecordTable::PushFreeSlot(std::int32_t number) {
  return BeforeWrite() && freeSlots_.Push(number) == 1 ? 0 : -1;
}

std::int32_t RecordTable::PopFreeSlot() {
  return BeforeWrite() ? freeSlots_.Pop() : -1;
}

int RecordTable::IsRecordInUse(std::int32_t number) const {
  return freeSlots_.IsRecordInUse(number);
}

std::int32_t RecordTable::PeekNextRecordNumber() {
  if (!FreeTopIsSound()) return -1;
  return freeSlots_.Count() > 0 ? freeSlots_.Top() : nextNewRecord_;
}

// A free slot is taken only when it is free: a stack out of step with the records (a crash
// between their writes, a damaged or copied file) may name a live record, which the next insert
// would overwrite. Checking the top alone costs one read and a search per index.
bool RecordTable::FreeTopIsSound() {
  if (freeSlots_.Count() == 0) return true;
  const std::int32_t top = freeSlots_.Top();
  if (top >= 1 && top < nextNewRecord_ && LoadAll() && !IsIndexed(top)) return true;
  return DropUnsoundFreeSlots() >= 0;
}

int RecordTable::AddIndex(int keyNumber, const std::string& indexFileName, int keyOffset,
                          int keyLength, KeyCompare compare, int refuseDuplicates) {
  if (!IsOpen() || compare == nullptr) return -1;
  if (keyOffset < 0 || keyLength < 1 || keyOffset + keyLength > recordSize_) return -1;
  for (const ChainedIndex& chained : indexes_) {
    if (chained.keyNumber == keyNumber) return -1;
  }
  ChainedIndex added{keyNumber, keyOffset, keyLength, indexFileName, -1, -1};
  for (auto closed = closedIndexes_.begin(); closed != closedIndexes_.end(); ++closed) {
    if (closed->first == indexFileName) {
      added.index = std::move(closed->second);
      closedIndexes_.erase(closed);
      break;
    }
  }
  if (!added.index) added.index = std::make_unique<BTreeIndex>();
  added.compare = compare;
  added.refuseDuplicates = refuseDuplicates;
  added.loaded = false;
  const bool clean = trustIndexFiles_ ? NameExists(indexFileName)
                                      : BTreeIndex::IsCleanFile(indexFileName, keyLength);
  added.onDemand = trustIndexFiles_ && clean;
  if (ForceIndexRebuild == 1 || !clean) {
    if (!Rebuild(added)) return -1;
    RefreshEnds(added);
    added.loaded = true;
  }
  indexes_.push_back(std::move(added));
  return 0;
}

bool RecordTable::Load(ChainedIndex& chained) {
  if (chained.loaded) return true;
  if (!chained.onDemand && !BeforeWrite()) return false;  // that open marks the file open
  BTreeIndex& index = *chained.index;
  bool sound = (chained.onDemand ? index.OpenOnDemand(chained.fileName, chained.compare)
                                 : index.Open(chained.fileName, chained.compare)) == 0;
  if (sound && index.KeyLength() != chained.keyLength) {
    index.Close();
    sound = false;
  }
  if (!sound && !Rebuild(chained)) return false;
  RefreshEnds(chained);
  chained.loaded = true;
  return Mend(chained);
}

bool RecordTable::Mend(ChainedIndex& chained) {
  if (!chained.loaded || !chained.index->Unsound()) return true;
  // The records hold every change made so far: each is written before its keys.
  chained.index->Close();  // leaves the file marked open
  chained.onDemand = false;
  if (!Rebuild(chained)) {
    chained.loaded = false;
    return false;
  }
  RefreshEnds(chained);
  return true;
}

bool RecordTable::Resume(ChainedIndex& chained) {
  if (ReadRecordAt(stored_.data(), currentRecord_) != 0) return false;
  BTreeIndex& index = *chained.index;
  const std::uint8_t* key = stored_.data() + chained.keyOffset;
  for (std::int32_t at = index.Search(key); at != -1; at = index.Next()) {
    const std::uint8_t* found = index.CurrentKey();
    if (found == nullptr || chained.compare(found, key, chained.keyLength) != 0) return false;
    if (at == currentRecord_) return true;
  }
  return false;
}

// Every index file is marked open, and the flags reach the disk, before the change they cover:
// a crash after the change never leaves an index file that calls itself closed cleanly without
// it. Those read on demand are marked here, by the first change of the open.
bool RecordTable::IndexesMarkedOpen() {
  if (!BeforeWrite()) return false;
  for (ChainedIndex& chained : indexes_) {
    if (chained.loaded && !chained.index->MarkOpen()) return false;
  }
  return FlushIndexes() == 0;
}

bool RecordTable::MendAll() {
  bool sound = true;
  for (ChainedIndex& chained : indexes_) sound = Mend(chained) && sound;
  return sound;
}

void RecordTable::WarmIndexesFor(const void* record) {
  const auto* bytes = static_cast<const std::uint8_t*>(record);
  std::vector<IndexToWarm> cold;
  for (ChainedIndex& chained : indexes_) {
    if (chained.loaded || !chained.onDemand || chained.warmed) continue;
    cold.push_back({chained.fileName, bytes + chained.keyOffset, chained.compare});
    chained.warmed = true;
  }
  if (cold.size() > 1) WarmIndexes(cold);  // one alone is read in turn all the same
}

int RecordTable::ReadIndexesAhead() {
  for (ChainedIndex& chained : indexes_) {
    if (chained.onDemand && !Load(chained)) return -1;
  }
  return 0;
}

bool RecordTable::LoadAll() {
  for (ChainedIndex& chained : indexes_) {
    if (!Load(chained)) return false;
  }
  return true;
}

// Creates the index file anew and inserts the key of every record in use. When the records
// cannot all be read the half-built file is removed, so that it is not taken for sound.
bool RecordTable::Rebuild(ChainedIndex& chained) {
  BTreeIndex& index = *chained.index;
  if (!BeforeWrite()) return false;
  if (index.CreateOpen(chained.fileName, chained.keyLength, chained.compare) != 0) {
    DeleteFileByName(chained.fileName);
    return false;
  }
  const std::int32_t stored = nextNewRecord_ - 1;
  std::vector<bool> free = freeSlots_.FreeNumbers(stored);
  const std::int32_t perRead = std::max<std::int32_t>(1, kRebuildReadBytes / recordSize_);
  std::vector<std::uint8_t> block(static_cast<std::size_t>(perRead) * recordSize_);
  for (std::int32_t first = 1; first <= stored; first += perRead) {
    std::int32_t count = std::min(perRead, stored - first + 1);
    std::int32_t bytes = count * recordSize_;
    if (SeekFile(data_, (first - 1) * recordSize_, kSeekStart) < 0 ||
        ReadFileBytes(data_, block.data(), bytes) != bytes) {
      index.Close();
      DeleteFileByName(chained.fileName);
      return false;
    }
    for (std::int32_t i = 0; i < count; ++i) {
      if (free[first + i]) continue;
      index.Insert(block.data() + i * recordSize_ + chained.keyOffset, first + i,
                   chained.refuseDuplicates);
    }
  }
  return true;
}

void RecordTable::RefreshEnds(ChainedIndex& chained) {
  chained.firstRecord = chained.index->First();
  chained.lastRecord = chained.index->Last();
}

bool RecordTable::IsIndexed(std::int32_t number) {
  if (ReadRecordAt(stored_.data(), number) != 0) return false;
  for (ChainedIndex& chained : indexes_) {
    const std::uint8_t* key = stored_.data() + chained.keyOffset;
    // A search that met a damaged page asks again of the index built anew; one that cannot be
    // had counts the record as indexed, so that its number is never handed out.
    for (int attempt = 0; attempt < 2; ++attempt) {
      BTreeIndex& index = *chained.index;
      for (std::int32_t at = index.Search(key); at != -1; at = index.Next()) {
        const std::uint8_t* found = index.CurrentKey();
        if (found == nullptr || chained.compare(found, key, chained.keyLength) != 0) break;
        if (at == number) return true;
      }
      if (!index.Unsound()) break;
      if (!Mend(chained) || attempt == 1) return true;
    }
  }
  return false;
}

int RecordTable::DropUnsoundFreeSlots() {
  if (!IsOpen()) return -1;
  if (freeSlots_.Count() == 0) return 0;
  if (!LoadAll() || !BeforeWrite()) return -1;
  int dropped = freeSlots_.DropUnsound([this](std::int32_t number) {
    return number >= 1 && number < nextNewRecord_ && !IsIndexed(number);
  });
  for (ChainedIndex& chained : indexes_) RefreshEnds(chained);
  return dropped;
}

bool RecordTable::FilesAgree(const std::string& dataFileName, int recordSize,
                             const std::vector<std::string>& indexFileNames,
                             const std::function<bool(std::int32_t records)>& closedWith) {
  FileHandle data = OpenExistingFile(dataFileName, kAccessRead, kShareReadWrite);
  if (data == kNoFile) return true;
  std::int32_t length = GetFileLength(data);
  CloseFile(data);
  if (recordSize < 1 || length < 0 || length % recordSize != 0) return false;
  if (closedWith && closedWith(length / recordSize)) return true;
  for (const std::string& name : indexFileNames)
    if (BTreeIndex::HighestRecordOfFile(name) > length / recordSize) return false;
  return true;
}

int RecordTable::SelectIndex(int keyNumber) {
  current_ = -1;
  for (std::size_t i = 0; i < indexes_.size(); ++i) {
    if (indexes_[i].keyNumber == keyNumber) {
      if (!Load(indexes_[i])) return -1;
      current_ = static_cast<int>(i);
      return 0;
    }
  }
  return -1;
}

bool RecordTable::IndexIsLoaded(int keyNumber) const {
  for (const ChainedIndex& chained : indexes_)
    if (chained.keyNumber == keyNumber) return chained.loaded;
  return false;
}

void RecordTable::DeselectIndex() {
  current_ = -1;
}

RecordTable::ChainedIndex* RecordTable::CurrentIndex() {
  return IsOpen() && current_ >= 0 ? &indexes_[current_] : nullptr;
}

bool RecordTable::HoldsRecord(std::int32_t number) const {
  return number >= 1 && number < nextNewRecord_ && freeSlots_.IsRecordInUse(number) == 1;
}

int RecordTable::ReadRecordAt(void* record, std::int32_t number) {
  if (!IsOpen()) return -1;
  if (number == -1) number = currentRecord_;
  if (number < 1 || number >= nextNewRecord_) return -1;
  return ReadAtOffset(record, (number - 1) * recordSize_);
}

int RecordTable::WriteRecordAt(const void* record, std::int32_t number) {
  if (!IsOpen()) return -1;
  if (number == -1) number = currentRecord_;
  if (number < 1 || number >= nextNewRecord_) return -1;
  bool reachedFile = false;
  return WriteData(number, record, &reachedFile) ? 0 : -1;
}

// The data file is read at the position of each read (through its view where it covers the
// bytes); its file position is not relied on.
std::int32_t RecordTable::ReadData(std::int32_t position, void* bytes, std::int32_t count) {
  return view_.ReadAt(data_, (nextNewRecord_ - 1) * recordSize_, position, bytes, count);
}

int RecordTable::ReadAtOffset(void* record, std::int32_t offset) {
  if (!IsOpen() || offset < 0) return -1;
  return ReadData(offset, record, recordSize_) == recordSize_ ? 0 : -1;
}

int RecordTable::ReadRecordPart(std::int32_t number, int offset, void* bytes, int length) {
  if (!IsOpen() || number < 1 || number >= nextNewRecord_ || offset < 0 || length < 0 ||
      offset + length > recordSize_) {
    return -1;
  }
  std::int32_t position = (number - 1) * recordSize_ + offset;
  return ReadData(position, bytes, length) == length ? 0 : -1;
}

void RecordTable::PrefetchRecordPart(std::int32_t number, int offset, int length) {
  if (!IsOpen() || number < 1 || number >= nextNewRecord_ || offset < 0 || length < 0 ||
      offset + length > recordSize_) {
    return;
  }
  view_.Prefetch(data_, (nextNewRecord_ - 1) * recordSize_, (number - 1) * recordSize_ + offset,
                 length);
}

int RecordTable::ReadRecordRun(std::int32_t first, int count, void* records) {
  if (!IsOpen() || first < 1 || count < 0) return -1;
  const std::int32_t available = std::max<std::int32_t>(nextNewRecord_ - first, 0);
  count = std::min<std::int32_t>(count, available);
  if (count == 0) return 0;
  const std::int32_t bytes = count * recordSize_;
  return ReadData((first - 1) * recordSize_, records, bytes) == bytes ? count : -1;
}

std::int32_t RecordTable::TellData() {
  return IsOpen() ? TellFile(data_) : -1;
}

int RecordTable::SeekData(std::int32_t position) {
  return IsOpen() && SeekFile(data_, position, kSeekStart) >= 0 ? 1 : -1;
}

std::int32_t RecordTable::TellIndex() {
  ChainedIndex* current = CurrentIndex();
  return current == nullptr ? -1 : current->index->Tell();
}

int RecordTable::SeekIndex(std::int32_t position) {
  ChainedIndex* current = CurrentIndex();
  return current == nullptr ? -1 : current->index->Seek(position);
}

int RecordTable::Flush() {
  return IsOpen() && FlushIfSafe(data_, 0) >= 0 ? 0 : -1;
}

// The indexes' files wait for the disk together: the first change after an open marks every
// index file open, and that costs about one flush instead of one a file.
int RecordTable::FlushIndexes() {
  std::vector<FileHandle> written;
  for (ChainedIndex& chained : indexes_) {
    if (!chained.loaded) continue;
    FileHandle file = chained.index->Unflushed();
    if (file != kNoFile) written.push_back(file);
  }
  if (written.empty()) return 0;
  const int result = FlushFilesTogether(written, 0);
  if (result == 1) {
    for (ChainedIndex& chained : indexes_)
      if (chained.loaded) chained.index->Flushed();
  }
  return result < 0 ? -1 : 0;
}
