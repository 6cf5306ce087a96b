/*
 * Gives access by record number to a file of fixed-size device records and replaces that file as a
 * whole after a run. Open sets the record size and count from which the other methods work out
 * their offsets, so it has to succeed first. Lookups by id scan from the start and read only the
 * heads. Rebuild and Compact both go through Replace, which streams the surviving records into a
 * new file, closes the mirror so that the file can take its name, and opens it again.
 */
#include "sync/mirror_file.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "store/engine/open_or_create.h"
#include "store/engine/replace_file.h"
#include "sync/handheld_files.h"

namespace {

// Copies the head out instead of casting, because the buffer is plain bytes with no promised
// alignment. The buffer must hold at least a whole head.
DeviceRecordHead HeadOf(const void* record) {
  DeviceRecordHead head;
  std::memcpy(&head, record, sizeof head);
  return head;
}

}  // namespace

MirrorFile::~MirrorFile() {
  Close();
}

int MirrorFile::Open(int kind, int section, const std::string& path) {
  if (file_ != kNoFile || DeviceRecordSize(section) == 0) return 0;
  OpenOrCreateResult opened = OpenOrCreateFile(path, &file_);
  if (opened != OpenOrCreateResult::kOpened && opened != OpenOrCreateResult::kCreated) {
    file_ = kNoFile;
    return 0;
  }
  if (opened == OpenOrCreateResult::kCreated) created_ = 1;
  kind_ = kind;
  section_ = section;
  recordSize_ = DeviceRecordSize(section);
  path_ = path;
  std::int32_t length = GetFileLength(file_);
  // The division drops an incomplete record at the end: a file of two and a half records counts as
  // 2, and the next Add writes at index 2, over the fragment.
  recordCount_ = length > 0 ? length / recordSize_ : 0;
  return 1;
}

void MirrorFile::Close() {
  if (file_ != kNoFile) CloseFile(file_);
  file_ = kNoFile;
}

bool MirrorFile::Seek(int i) {
  if (file_ == kNoFile || i < 0) return false;
  long long offset = static_cast<long long>(i) * recordSize_;
  // File positions are 32-bit signed, so a record starting beyond 0x7FFFFFFF is refused before the
  // cast could wrap the offset.
  if (offset > 0x7FFFFFFF) return false;
  return SeekFile(file_, static_cast<std::int32_t>(offset), kSeekStart) ==
         static_cast<std::int32_t>(offset);
}

int MirrorFile::ReadAt(int i, void* record) {
  if (i >= recordCount_ || !Seek(i) || ReadFileBytes(file_, record, recordSize_) != recordSize_)
    return 0;
  TerminateDeviceTexts(section_, record);
  return 1;
}

int MirrorFile::ReadHeadAt(int i, DeviceRecordHead* head) {
  constexpr auto kHeadSize = static_cast<std::int32_t>(sizeof(DeviceRecordHead));
  return i < recordCount_ && Seek(i) && ReadFileBytes(file_, head, kHeadSize) == kHeadSize ? 1 : 0;
}

int MirrorFile::WriteAt(int i, const void* record) {
  if (!Seek(i) || WriteFileBytes(file_, record, recordSize_) != recordSize_) return 0;
  // A write at index recordCount_ is how Add appends; the count grows only after the whole record
  // went out.
  if (i >= recordCount_) recordCount_ = i + 1;
  return 1;
}

int MirrorFile::IndexOfId(std::int32_t id) {
  DeviceRecordHead head;
  for (int i = 0; i < recordCount_; ++i)
    if (ReadHeadAt(i, &head) && head.deviceId == id) return i;
  return -1;
}

int MirrorFile::Update(const void* record) {
  int i = IndexOfId(HeadOf(record).deviceId);
  return i >= 0 ? WriteAt(i, record) : 0;
}

int MirrorFile::Add(const void* record) {
  if (file_ == kNoFile || IndexOfId(HeadOf(record).deviceId) >= 0) return 0;
  return WriteAt(recordCount_, record);
}

int MirrorFile::Replace(FileHandle source, int count, const std::vector<NewIdEntry>* newIds) {
  std::unordered_map<std::uint64_t, std::uint32_t> fresh;
  // Walking backwards while overwriting lets the first entry of a key win: with ids 7 and then 9
  // for one key, 9 is stored first and 7 replaces it.
  if (newIds)
    for (auto it = newIds->rbegin(); it != newIds->rend(); ++it)
      fresh[DesktopKeyOf(it->desktopKeyLow, it->desktopKeyHigh)] = it->newDeviceId;
  std::vector<char> record(static_cast<std::size_t>(recordSize_));
  bool written = ReplaceFileByWriting(path_, [&](FileHandle out) {
    std::unordered_set<std::int32_t> ids;
    bool ok = true;
    for (int i = 0; ok && i < count; ++i) {
      long long offset = static_cast<long long>(i) * recordSize_;
      // A record that cannot be read fails the whole replacement: left out, it would come
      // back from the handheld as a new record.
      if (offset > 0x7FFFFFFF ||
          SeekFile(source, static_cast<std::int32_t>(offset), kSeekStart) != offset ||
          ReadFileBytes(source, record.data(), recordSize_) != recordSize_) {
        ok = false;
        break;
      }
      DeviceRecordHead head = HeadOf(record.data());
      if (HasAttribute(head.attributes, kAttrArchived) ||
          HasAttribute(head.attributes, kAttrDeleted))
        continue;
      if (newIds && head.deviceId == 0) {
        auto found = fresh.find(
            DesktopKeyOf(static_cast<std::uint32_t>(head.desktopKeyLow), head.desktopKeyHigh));
        if (found != fresh.end()) head.deviceId = static_cast<std::int32_t>(found->second);
      }
      // Checked after the new id is filled in, so that a record sent as new also counts as a
      // duplicate of one that already has that id.
      if (newIds && !ids.insert(std::int32_t{head.deviceId}).second) continue;
      head.attributes = 0;
      std::memcpy(record.data(), &head, sizeof head);
      TerminateDeviceTexts(section_, record.data());
      ok = WriteFileBytes(out, record.data(), recordSize_) == recordSize_;
    }
    // The open mirror must be closed before the new one can take its name.
    Close();
    return ok;
  });
  // Open refuses to work while a file is open, so the mirror is closed here too in case the writer
  // above did not run to its end.
  Close();
  // Reopening may set created_ again; the saved value keeps Created() telling about the caller's
  // own Open.
  int created = created_;
  int result = Open(kind_, section_, path_);
  created_ = created;
  // The mirror is open again even after a failed replacement, but the result is then still 0.
  return written ? result : 0;
}

int MirrorFile::Rebuild(const std::string& recordFile, const std::vector<NewIdEntry>& newIds) {
  if (file_ == kNoFile) return 0;
  FileHandle source = OpenExistingFile(recordFile, kAccessRead, kShareRead);
  int count = 0;
  if (source != kNoFile) {
    std::int32_t length = GetFileLength(source);
    count = length > 0 ? length / recordSize_ : 0;
  }
  // A missing record file stands for a handheld without records.
  int result = Replace(source, count, &newIds);
  if (source != kNoFile) CloseFile(source);
  return result;
}

int MirrorFile::Compact() {
  if (file_ == kNoFile) return 0;
  // Read through the mirror's own handle; the replacement closes it before taking the name.
  return Replace(file_, recordCount_, nullptr);
}
