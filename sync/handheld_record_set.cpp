/*
 * Keeps the records of one section in a file and a small index entry for each in memory. Load
 * opens the file and builds the index from the record heads; whole records are read and written by
 * number on demand. Entry i of the index always describes record i of the file, and the methods
 * rely on that. Dropping a record only marks its entry, and Rewrite later leaves the marked ones
 * out of the file. After Rewrite the file is closed, so Load must run before the set is used
 * again.
 */
#include "sync/handheld_record_set.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "store/engine/open_or_create.h"
#include "store/engine/replace_file.h"
#include "sync/handheld_files.h"

// Changed and deleted exclude each other, as both come from the one state field; archived may be
// added to either.
std::int32_t StampAttributes(const SyncStamp& stamp) {
  std::int32_t attributes = 0;
  if (stamp.state == kSyncChanged) attributes |= kAttrChanged;
  if (stamp.state == kSyncDeletedHere) attributes |= kAttrDeleted;
  if (stamp.archived != 0) attributes |= kAttrArchived;
  return attributes;
}

HandheldRecordSet::HandheldRecordSet(int kind, int section, int recordSize,
                                     const SyncInfoRecord& info)
    : recordSize_(recordSize), kind_(kind), section_(section), info_(info) {}

HandheldRecordSet::~HandheldRecordSet() {
  CloseSetFile();
}

void HandheldRecordSet::CloseSetFile() {
  if (file_ != kNoFile) CloseFile(file_);
  file_ = kNoFile;
}

std::string HandheldRecordSet::Path() const {
  return HandheldFilePath(IsDesktop() ? HandheldFile::kExchange : HandheldFile::kRecords, section_);
}

int HandheldRecordSet::Load() {
  index_.clear();
  try {
    // Reserving the full capacity up front reports a lack of memory here as -1, and later appends
    // need no reallocation in the middle of a run.
    index_.reserve(kRecordSetCapacity);
  } catch (const std::bad_alloc&) {
    return -1;
  }
  recordCount_ = 0;
  cursor_ = 0;
  CloseSetFile();
  if (recordSize_ <= 0) return -1;
  // A missing file is created, so a first run loads as an empty set and not as a failure.
  OpenOrCreateResult opened = OpenOrCreateFile(Path(), &file_);
  if (opened != OpenOrCreateResult::kOpened && opened != OpenOrCreateResult::kCreated) {
    file_ = kNoFile;
    return -1;
  }
  std::int32_t length = GetFileLength(file_);
  recordCount_ = length > 0 ? length / recordSize_ : 0;
  // Records past the capacity stay in the file and in recordCount_ but get no index entry. This is
  // why the loaded count and the record count can differ.
  int loaded = std::min(recordCount_, kRecordSetCapacity);
  // Only the head of each record is read: the stamp of an exchange record, the device head of
  // a device record.
  int headSize = IsDesktop() ? static_cast<int>(sizeof(SyncStamp))
                             : static_cast<int>(sizeof(DeviceRecordHead));
  std::vector<char> head(static_cast<std::size_t>(headSize));
  for (int i = 0; i < loaded; ++i) {
    // A record whose head cannot be read still gets a zeroed entry; skipping it would shift all
    // later entries away from their record numbers.
    HandheldIndexEntry entry{};
    if (SeekRecord(i) && ReadFileBytes(file_, head.data(), headSize) == headSize) {
      entry.status = kEntrySelected;
      if (IsDesktop()) {
        std::memcpy(&entry.stamp, head.data(), sizeof entry.stamp);
        entry.deviceId = entry.stamp.handheldId;
        entry.attributes = StampAttributes(entry.stamp);
      } else {
        DeviceRecordHead device;
        std::memcpy(&device, head.data(), sizeof device);
        entry.deviceId = device.deviceId;
        entry.attributes = device.attributes;
      }
    }
    index_.push_back(entry);
  }
  return 0;
}

// Two filter values are special, for every entry and for every entry not dropped; any other value
// must equal the status exactly. FindById, First and Next see entries through this test.
bool HandheldRecordSet::Sees(const HandheldIndexEntry& entry) const {
  if (filter_ == kFilterEvery) return true;
  if (filter_ == kFilterLoaded) return entry.status != kEntryDropped;
  return entry.status == filter_;
}

int HandheldRecordSet::FindById(std::int32_t id) const {
  for (int i = 0; i < LoadedCount(); ++i)
    if (Sees(index_[i]) && index_[i].deviceId == id) return i;
  return -1;
}

// Ignores the filter, so it also finds dropped entries.
int HandheldRecordSet::FindAnyById(std::int32_t id) const {
  for (int i = 0; i < LoadedCount(); ++i)
    if (index_[i].deviceId == id) return i;
  return -1;
}

// Marks the entry only. It searches through the filter, so an entry the current filter hides is
// not found and the result is -1.
int HandheldRecordSet::ClearById(std::int32_t id) {
  int i = FindById(id);
  if (i < 0) return -1;
  index_[i].status = kEntryDropped;
  return 0;
}

int HandheldRecordSet::First(HandheldIndexEntry* entry) {
  cursor_ = 0;
  return Next(entry);
}

int HandheldRecordSet::Next(HandheldIndexEntry* entry) {
  while (cursor_ < LoadedCount()) {
    // The cursor moves past the entry before it is tested, so the next call goes on after it
    // whether or not it was returned.
    int i = cursor_++;
    if (Sees(index_[i])) {
      *entry = index_[i];
      return i;
    }
  }
  return -1;
}

int HandheldRecordSet::GetEntry(int i, HandheldIndexEntry* entry) const {
  if (i < 0 || i >= LoadedCount()) return 0;
  *entry = index_[i];
  return 1;
}

int HandheldRecordSet::SetEntry(int i, const HandheldIndexEntry& entry) {
  if (i < 0 || i >= LoadedCount()) return 0;
  index_[i] = entry;
  return 1;
}

bool HandheldRecordSet::SeekRecord(int i) {
  if (file_ == kNoFile || i < 0) return false;
  // Computed in 64 bits because the file position is a signed 32-bit value: record 200,000 of
  // 12,000 bytes would lie at 2,400,000,000, above 2,147,483,647, and is refused instead of
  // wrapping.
  long long offset = static_cast<long long>(i) * recordSize_;
  if (offset > 0x7FFFFFFF) return false;
  return SeekFile(file_, static_cast<std::int32_t>(offset), kSeekStart) ==
         static_cast<std::int32_t>(offset);
}

int HandheldRecordSet::ReadRecord(int i, void* buffer, HandheldIndexEntry* entry) {
  if (i >= recordCount_ || !SeekRecord(i) ||
      ReadFileBytes(file_, buffer, recordSize_) != recordSize_)
    return -1;
  // In an exchange record the device part begins after the stamp, and the text fields are laid out
  // from there.
  char* device = static_cast<char*>(buffer) + (IsDesktop() ? sizeof(SyncStamp) : 0);
  TerminateDeviceTexts(section_, device);
  if (entry) GetEntry(i, entry);
  return 0;
}

int HandheldRecordSet::WriteRecord(int i, const void* record) {
  if (!SeekRecord(i) || WriteFileBytes(file_, record, recordSize_) != recordSize_) return -1;
  // Writing past the last record raises the count but adds no index entry; Append is the way to
  // add a record together with its entry.
  if (i >= recordCount_) recordCount_ = i + 1;
  // A device record carries its id and attributes in its head, so the index follows the bytes just
  // written. For an exchange record the entry is left as it is, and SetEntry changes it.
  if (!IsDesktop() && i < LoadedCount()) {
    DeviceRecordHead head;
    std::memcpy(&head, record, sizeof head);
    index_[i].deviceId = head.deviceId;
    index_[i].attributes = head.attributes;
  }
  return 0;
}

int HandheldRecordSet::Append(const void* record, const HandheldIndexEntry& entry) {
  // The set stays below the capacity, so the last append that succeeds leaves one record fewer
  // than kRecordSetCapacity. CheckDeviceRecordFile accepts the same largest count.
  if (file_ == kNoFile || recordCount_ + 1 >= kRecordSetCapacity) return -1;
  // With records that have no entry, the new entry would land at a lower number than its record,
  // so the append is refused.
  if (LoadedCount() != recordCount_) return -1;
  if (!SeekRecord(recordCount_) || WriteFileBytes(file_, record, recordSize_) != recordSize_)
    return -1;
  // The index grows only after the whole record is written. A failed write leaves the count
  // unchanged, and the next append starts at the same offset.
  index_.push_back(entry);
  ++recordCount_;
  return 0;
}

int HandheldRecordSet::WriteReturnFile() {
  std::string path = HandheldFilePath(HandheldFile::kReturn, section_);
  if (path.empty() || file_ == kNoFile) return -1;
  // Read by the handheld's side right after this run's data-ready step and removed at its end;
  // a run that fails to write it never gets that far, so the file is written without the wait
  // of a forced flush.
  FileHandle out = CreateNewFile(path);
  if (out == kNoFile) return -1;
  std::vector<char> record(static_cast<std::size_t>(recordSize_));
  bool written = true;
  for (int i = 0; written && i < LoadedCount(); ++i) {
    std::uint8_t status = index_[i].status;
    // Only entries with status 3, 4 or 5 go into the return file, in record order.
    if (status < 3 || status > 5) continue;
    written = ReadRecord(i, record.data()) == 0 &&
              WriteFileBytes(out, record.data(), recordSize_) == recordSize_;
  }
  // The close stands first so that it runs even after a failed write, and its own failure counts
  // as one too. An incomplete file is then deleted.
  written = CloseFile(out) != 0 && written;
  if (!written) DeleteFileByName(path);
  return written ? 0 : -1;
}

int HandheldRecordSet::Rewrite() {
  if (file_ == kNoFile) return -1;
  // With nothing dropped the file already is what the copy would make (the merge writes in
  // place and appends): a large unchanged run would copy it for nothing.
  if (std::none_of(index_.begin(), index_.end(),
                   [](const HandheldIndexEntry& entry) { return entry.status == kEntryDropped; })) {
    // The file is closed here as well, so callers find the set in the same state whether or not a
    // copy was made.
    CloseSetFile();
    return 0;
  }
  std::vector<char> record(static_cast<std::size_t>(recordSize_));
  bool written = ReplaceFileByWriting(Path(), [&](FileHandle out) {
    bool ok = true;
    for (int i = 0; ok && i < recordCount_; ++i) {
      // Records without an index entry are copied too. Later records move up: dropping record 1 of
      // 0 to 3 turns records 2 and 3 into 1 and 2, while the index keeps the old numbers.
      if (i < LoadedCount() && index_[i].status == kEntryDropped) continue;
      // Read raw: the copy keeps the record's bytes as they are.
      ok = SeekRecord(i) && ReadFileBytes(file_, record.data(), recordSize_) == recordSize_ &&
           WriteFileBytes(out, record.data(), recordSize_) == recordSize_;
    }
    // The set's file must be closed before the new one can take its name.
    CloseSetFile();
    return ok;
  });
  // Covers the case that the writer above never ran; closing twice does no harm, as the handle is
  // cleared the first time.
  CloseSetFile();
  return written ? 0 : -1;
}

// Replaces the earlier list. A return of 0 can mean a missing, empty or unreadable file.
int HandheldRecordSet::LoadNewIds() {
  newIds_ = LoadNewIdEntries();
  return static_cast<int>(newIds_.size());
}
