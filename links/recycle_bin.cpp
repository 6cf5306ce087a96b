#include "links/recycle_bin.h"

#include <algorithm>
#include <climits>

#include "links/bin_format.h"
#include "links/record_kind.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "store/engine/database_paths.h"
#include "store/engine/item_access.h"
#include "store/engine/replace_file.h"
#include "store/engine/sync_stamp.h"
#include "store/engine/user_settings_file.h"
#include "store/sections/attached_note_store.h"

namespace {

constexpr char kSettingsSection[] = "Undo";
constexpr char kCapacityKey[] = "nm";
constexpr int kMissing = INT_MIN;
constexpr int kNoCount = -1;

int g_capacity = kDefaultBinCapacity;
int g_count = kNoCount;
// The file as it was before the last MoveToRecycleBin, while that put can still be taken back:
// its bytes, or for a put added at the end, its length then.
bool g_canTakeBack = false;
std::string g_beforeLastPut;
std::int32_t g_lengthBeforeLastPut = -1;
int g_growth = 0;  // RecycleBinGrowth scopes alive

// The whole file; false when it exists and cannot be read.
bool ReadBinFile(std::string* bytes) {
  bytes->clear();
  const std::string path = GetBinFilePath();
  if (!NameExists(path)) return true;
  FileHandle file = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return false;
  std::int32_t length = GetFileLength(file);
  bool ok = length >= 0;
  if (ok && length > 0) {
    bytes->resize(static_cast<std::size_t>(length));
    ok = ReadFileBytes(file, bytes->data(), length) == length;
  }
  CloseFile(file);
  return ok;
}

// The readable records of the bytes, from an offset on.
std::vector<BinRecord> SplitBinRecords(const std::string& bytes, std::int32_t from = 0) {
  std::vector<BinRecord> records;
  std::int32_t start = from;
  for (;;) {
    std::int32_t end = FindBinRecordEnd(bytes, start);
    if (end < 0) break;
    if (end - start <= kLongestBinRecord) {
      records.push_back({start, bytes.substr(start, end - start)});
    }
    start = end;
  }
  return records;
}

// Replaces the file by the bytes (the file goes when there are none).
bool WriteBinBytes(const std::string& bytes) {
  g_canTakeBack = false;
  const std::string path = GetBinFilePath();
  return bytes.empty()
             ? (!NameExists(path) || DeleteFileByName(path))
             : ReplaceFileContents(path, bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

// Replaces the file by the records and counts them anew.
bool WriteBinFile(const std::vector<BinRecord>& records) {
  std::string bytes;
  for (const BinRecord& record : records) bytes += record.bytes;
  bool ok = WriteBinBytes(bytes);
  g_count = ok ? static_cast<int>(records.size()) : kNoCount;
  return ok;
}

// Adds the record at the end of the file (made when missing) when the file ends where its
// last record ends. False when it cannot: the caller then writes the file anew, which leaves
// out a tail that a put cut short left. *length: the file's length before.
bool AppendBinRecord(const std::string& record, std::int32_t* length) {
  const std::string path = GetBinFilePath();
  const bool exists = NameExists(path);
  FileHandle file =
      exists ? OpenExistingFile(path, kAccessReadWrite, kShareNone) : CreateNewFile(path);
  if (file == kNoFile) return false;
  *length = exists ? GetFileLength(file) : 0;
  bool ok = *length >= 0;
  if (ok && *length > 0) {
    char tail[2] = {};
    ok = *length >= 2 && SeekFile(file, *length - 2, kSeekStart) == *length - 2 &&
         ReadFileBytes(file, tail, 2) == 2 && tail[0] == '"' && tail[1] == '\r';
  }
  const auto size = static_cast<std::int32_t>(record.size());
  ok = ok && SeekFile(file, 0, kSeekEnd) == *length &&
       WriteFileBytes(file, record.data(), size) == size && FlushIfSafe(file, 0) >= 0;
  ok = CloseFile(file) != 0 && ok;
  return ok;
}

}  // namespace

RecycleBinGrowth::RecycleBinGrowth() {
  ++g_growth;
}

RecycleBinGrowth::~RecycleBinGrowth() {
  --g_growth;
}

int LoadBinCapacity() {
  g_count = kNoCount;
  g_canTakeBack = false;
  const std::string& settings = GetUserSettingsFile();
  int stored = settings.empty()
                   ? kMissing
                   : ReadProfileInt(settings, kSettingsSection, kCapacityKey, kMissing);
  if (stored == kMissing) {
    g_capacity = kDefaultBinCapacity;
    if (!settings.empty()) WriteProfileInt(settings, kSettingsSection, kCapacityKey, g_capacity);
  } else {
    g_capacity = stored >= 1 && stored <= kLargestBinCapacity ? stored : kDefaultBinCapacity;
  }
  return g_capacity;
}

int GetBinCapacity() {
  return g_capacity;
}

int SetBinCapacity(int capacity) {
  g_capacity = std::clamp(capacity, 1, kLargestBinCapacity);
  const std::string& settings = GetUserSettingsFile();
  if (!settings.empty()) WriteProfileInt(settings, kSettingsSection, kCapacityKey, g_capacity);
  int count = GetBinItemCount();
  if (count <= g_capacity) return 0;
  TrimRecycleBin(count - g_capacity);
  g_count = CountBinRecords();
  return 1;
}

std::string GetBinFilePath() {
  return MakeDatabasePath(kBinFileName);
}

bool ReadBinRecords(std::vector<BinRecord>* records) {
  std::string bytes;
  if (!ReadBinFile(&bytes)) return false;
  *records = SplitBinRecords(bytes);
  return true;
}

bool ReadBinRecordAt(std::int32_t offset, BinRecord* record) {
  std::string bytes;
  if (offset < 0 || !ReadBinFile(&bytes) || offset >= static_cast<std::int32_t>(bytes.size())) {
    return false;
  }
  std::int32_t end = FindBinRecordEnd(bytes, offset);
  if (end < 0 || end - offset > kLongestBinRecord) return false;
  *record = {offset, bytes.substr(offset, end - offset)};
  return true;
}

int CountBinRecords() {
  std::vector<BinRecord> records;
  return ReadBinRecords(&records) ? static_cast<int>(records.size()) : 0;
}

int GetBinItemCount() {
  if (g_count == kNoCount) g_count = CountBinRecords();
  return g_count;
}

int TrimRecycleBin(int n) {
  if (GetBinItemCount() < g_capacity) return 1;
  std::vector<BinRecord> records;
  if (!ReadBinRecords(&records)) return -1;
  std::size_t drop = n < 0 ? 1 : static_cast<std::size_t>(n);
  if (n < 0 && records.empty()) return -1;
  records.erase(records.begin(), records.begin() + std::min(drop, records.size()));
  return WriteBinFile(records) ? 1 : -1;
}

int RewriteRecycleBin(const std::vector<std::int32_t>& removedOffsets) {
  std::vector<BinRecord> records;
  if (!ReadBinRecords(&records)) return -1;
  std::erase_if(records, [&](const BinRecord& record) {
    return std::find(removedOffsets.begin(), removedOffsets.end(), record.offset) !=
           removedOffsets.end();
  });
  return WriteBinFile(records) ? 1 : -1;
}

bool BuildBinRecord(std::int32_t position, int section, std::string* out) {
  const RecordKind* kind = FindRecordKind(section);
  return kind && kind->binRecord && kind->binRecord(position, out);
}

int MoveToRecycleBin(std::int32_t position, int section) {
  BinRecord fresh;
  if (!BuildBinRecord(position, section, &fresh.bytes)) return -1;
  std::int32_t length = -1;
  if (g_growth > 0 && AppendBinRecord(fresh.bytes, &length)) {
    if (g_count != kNoCount) ++g_count;
    g_beforeLastPut.clear();
    g_lengthBeforeLastPut = length;
    g_canTakeBack = true;
    return 1;
  }
  std::string before;
  if (!ReadBinFile(&before)) return -1;
  std::vector<BinRecord> records = SplitBinRecords(before);
  // A full bin drops its oldest record first (one, also when it holds more than its capacity:
  // what a grown bin holds beyond it goes as the user deletes, one at a time).
  if (g_growth == 0 && !records.empty() && static_cast<int>(records.size()) >= g_capacity)
    records.erase(records.begin());
  records.push_back(std::move(fresh));
  if (!WriteBinFile(records)) return -1;
  g_beforeLastPut = std::move(before);
  g_lengthBeforeLastPut = -1;
  g_canTakeBack = true;
  return 1;
}

int TakeBackFromRecycleBin() {
  if (!g_canTakeBack) return -1;
  std::string before = std::move(g_beforeLastPut);
  g_beforeLastPut.clear();
  if (g_lengthBeforeLastPut >= 0) {
    // A put added at the end: the file up to where it began.
    if (!ReadBinFile(&before)) return -1;
    before.resize(std::min(before.size(), static_cast<std::size_t>(g_lengthBeforeLastPut)));
    g_lengthBeforeLastPut = -1;
  }
  bool ok = WriteBinBytes(before);
  g_count = kNoCount;
  return ok ? 1 : -1;
}

bool ReadBinItem(std::int32_t position, void* record, std::int32_t fixedSize, std::string* text) {
  if (ReadItemRecord(record, position, fixedSize) != fixedSize) return false;
  std::int32_t length = ReadItemTextLength(position);
  if (length < 1 || length > kLongestBinText) return false;
  text->assign(static_cast<std::size_t>(length), '\0');
  if (ReadItemText(position, fixedSize, text->data(), length) < 0 || (*text)[length - 1] != '\0')
    return false;
  text->resize(static_cast<std::size_t>(length - 1));
  return true;
}

std::string BinAttachedNote(const SyncStamp& stamp) {
  std::string note;
  if (!GetAttachedNote(static_cast<std::uint32_t>(stamp.recordIdLow), stamp.recordIdHigh, &note)) {
    return {};
  }
  return note;
}
