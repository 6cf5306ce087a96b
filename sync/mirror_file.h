// The mirror of a section: the device's records as they stood after the last successful
// synchronisation ("pda_address.mirror" and its siblings in the database folder), the layout of
// the ".rec" files. The next run compares the device's records with it to tell what the
// handheld changed. One object per open mirror, alive for one analysis or mirror write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/records/handheld_records.h"

class MirrorFile {
 public:
  MirrorFile() = default;
  ~MirrorFile();
  MirrorFile(const MirrorFile&) = delete;
  MirrorFile& operator=(const MirrorFile&) = delete;

  // Opens the file (creating it when missing: Created() is then 1); 1, or 0 when already open,
  // for a section outside 0..3 or when the file can be neither opened nor created.
  int Open(int kind, int section, const std::string& path);
  void Close();

  // Record i, texts NUL-terminated; 1, or 0.
  int ReadAt(int i, void* record);
  // The head of record i alone; 1, or 0.
  int ReadHeadAt(int i, DeviceRecordHead* head);
  int WriteAt(int i, const void* record);
  // The first record with that device id; -1 when none.
  int IndexOfId(std::int32_t id);
  // Overwrites the first record with the record's device id; 1, or 0 when there is none.
  int Update(const void* record);
  // Appends the record unless one with its device id is there; 1 appended, 0 not.
  int Add(const void* record);

  // After a run merged against the mirror: the mirror becomes the records of the record file
  // that are neither archived nor deleted, with their attributes cleared, a record sent as new
  // taking its new device id from the entries, the first of two with one id only. The old mirror
  // stays whole when that fails (also when a record cannot be read). 1, or 0.
  int Rebuild(const std::string& recordFile, const std::vector<NewIdEntry>& newIds);
  // After a run without merge: drops archived and deleted records and clears the attributes of
  // the others; the mirror stays as it was when that fails (also when a record cannot be read).
  // The result of opening it again (1), or 0.
  int Compact();

  int RecordCount() const { return recordCount_; }
  int RecordSize() const { return recordSize_; }
  int Created() const { return created_; }
  int Kind() const { return kind_; }
  int Section() const { return section_; }
  const std::string& Path() const { return path_; }

 private:
  bool Seek(int i);
  // Writes the mirror anew from the first count records of source that are neither archived
  // nor deleted (with new ids and one record per id when newIds is given), then opens it again.
  int Replace(FileHandle source, int count, const std::vector<NewIdEntry>* newIds);

  FileHandle file_ = kNoFile;
  int recordCount_ = 0;
  int recordSize_ = 0;
  int created_ = 0;
  int kind_ = 0;
  int section_ = -1;
  std::string path_;
};
