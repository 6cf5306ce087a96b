// An index over one exchange file of a section's records: the device's records (".rec", a
// device set) or the desktop's records in device form ("_temp_*.sync", the desktop set). The
// records stay in the file, read and written at their position; the index keeps for each its
// device id, attributes, stamp and a status that filtering and merging set. The filter says which
// entries the find and walk operations see.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/engine/sync_stamp.h"
#include "store/records/handheld_records.h"

constexpr int kRecordSetCapacity = 50000;
constexpr int kDesktopSet = 3;  // the kind of the desktop set; device sets have the device kind

// Statuses of an index entry (the merge's results use 3..12).
constexpr std::uint8_t kEntryDropped = 0;
constexpr std::uint8_t kEntrySelected = 1;
constexpr std::uint8_t kEntryExcluded = 2;
// Filters besides a single status: every entry, every entry whose status is not 0.
constexpr std::uint8_t kFilterEvery = 14;
constexpr std::uint8_t kFilterLoaded = 13;

#pragma pack(push, 1)
struct HandheldIndexEntry {
  std::uint8_t status;
  std::int32_t deviceId;
  std::int32_t attributes;
  SyncStamp stamp;
};
#pragma pack(pop)
static_assert(sizeof(HandheldIndexEntry) == 52);

class HandheldRecordSet {
 public:
  // kind: the device kind for a device set, kDesktopSet for the desktop set; the record size is
  // the section's device or exchange record size.
  HandheldRecordSet(int kind, int section, int recordSize, const SyncInfoRecord& info);
  ~HandheldRecordSet();
  HandheldRecordSet(const HandheldRecordSet&) = delete;
  HandheldRecordSet& operator=(const HandheldRecordSet&) = delete;

  // Opens the set's file (creating it empty when missing) and indexes its first 50000 records;
  // 0, or -1 when the file can be neither opened nor created.
  int Load();

  // The first entry the filter sees with that device id (FindAnyById: any entry; the filter
  // stays); -1 when none.
  int FindById(std::int32_t id) const;
  int FindAnyById(std::int32_t id) const;
  // Drops the first entry the filter sees with that id; 0, or -1 when none.
  int ClearById(std::int32_t id);

  // Walk of the entries the filter sees, in index order; the index, or -1 at the end.
  int First(HandheldIndexEntry* entry);
  int Next(HandheldIndexEntry* entry);

  // 1, or 0 for an index outside the loaded entries.
  int GetEntry(int i, HandheldIndexEntry* entry) const;
  int SetEntry(int i, const HandheldIndexEntry& entry);

  // Record i of the file, its texts NUL-terminated, and its entry when asked; 0 or -1.
  int ReadRecord(int i, void* buffer, HandheldIndexEntry* entry = nullptr);
  // Writes record i; a device set's entry takes the record's device id and attributes. 0 or -1.
  int WriteRecord(int i, const void* record);
  // Adds the record and its entry at the end; -1 without a loaded file or at the capacity.
  int Append(const void* record, const HandheldIndexEntry& entry);

  // Pocket PC: the section's return file with the records of status 3, 4 and 5 in index order.
  // 0, or -1 (the section has none, or it cannot be written whole).
  int WriteReturnFile();
  // Replaces the set's file by its records whose status is not 0 (records past the loaded ones
  // stay as they are) and closes it. The old file stays whole when that fails. 0 or -1.
  int Rewrite();
  // Reads "new_id.id" into NewIds(); the number of entries.
  int LoadNewIds();

  int RecordCount() const { return recordCount_; }
  // Entries of the index: the records loaded, and those appended since.
  int LoadedCount() const { return static_cast<int>(index_.size()); }
  int RecordSize() const { return recordSize_; }
  int Kind() const { return kind_; }
  int PeerKind() const { return peerKind_; }
  void SetPeerKind(int kind) { peerKind_ = kind; }
  int Section() const { return section_; }
  const SyncInfoRecord& Info() const { return info_; }
  std::uint8_t Filter() const { return filter_; }
  void SetFilter(std::uint8_t filter) { filter_ = filter; }
  const std::vector<NewIdEntry>& NewIds() const { return newIds_; }
  // The file of the set.
  std::string Path() const;

  // The section's filter of the sync settings over the desktop set (sync_filters.cpp): 1, or 0
  // when nothing could be selected.
  int ApplyFilter();

 private:
  bool Sees(const HandheldIndexEntry& entry) const;
  bool IsDesktop() const { return kind_ == kDesktopSet; }
  bool SeekRecord(int i);
  void CloseSetFile();

  int recordCount_ = 0;
  int recordSize_;
  int kind_;
  int peerKind_ = -1;
  int section_;
  std::vector<NewIdEntry> newIds_;
  std::vector<HandheldIndexEntry> index_;
  int cursor_ = 0;
  FileHandle file_ = kNoFile;
  SyncInfoRecord info_;
  std::uint8_t filter_ = kFilterEvery;
};

// The attributes that a desktop stamp stands for: changed (state 1), deleted (state 3),
// archived.
std::int32_t StampAttributes(const SyncStamp& stamp);
constexpr std::uint8_t kSyncDeletedHere = 3;  // stamp state in the desktop set only
