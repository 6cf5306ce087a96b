/*
 * Keeps the entries of all contacts in one file, a fixed type table followed by records of equal
 * size, and a copy of one contact's entries in memory. Each operation on the file opens it, does
 * its work and closes it again. Deleting only clears a record's live mark; a later new entry takes
 * the slot over, or a compaction drops it. Adding, changing and deleting touch the file alone, so
 * the entries must be loaded again to show the change. InitHistory has to run before loading,
 * adding or updating.
 */
#include "address/contact_history.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "address/address_settings.h"
#include "platform/file_io.h"
#include "platform/memory_block.h"
#include "platform/profile.h"
#include "store/engine/database_paths.h"
#include "store/engine/fixed_text.h"
#include "store/engine/time_slots.h"
#include "store/engine/unique_ids.h"
#include "store/engine/user_settings_file.h"

namespace {

constexpr char kSortKey[] = "HistorySort";
constexpr int kSortByDate = 1;

// The room for one contact's entries: a zero-filled block whose pages the system fills as they
// are first touched, not all at once (room freed by an earlier open would be cleared in full).
// It is taken when a contact's entries are first loaded, not by the open: even its first page
// costs the start a fault of fresh memory, and many runs never show a history.
class HistoryRoom {
 public:
  // The entries may be loaded from now on.
  void Open() {
    reset();
    open_ = true;
  }
  bool IsOpen() const { return open_; }
  // The room, taken on the first call after Open; null while closed.
  HistoryRecord* get() {
    if (open_ && !records_) {
      block_.Allocate(sizeof(HistoryRecord) * kHistoryCapacity);
      records_ = static_cast<HistoryRecord*>(block_.Lock());
    }
    return records_;
  }
  void reset() {
    if (records_) block_.Unlock();
    records_ = nullptr;
    open_ = false;
    block_.Free();
  }

 private:
  MemoryBlock block_;
  HistoryRecord* records_ = nullptr;
  bool open_ = false;
};
HistoryRoom g_records;
// Entries from this index on are unused or left from a contact loaded before.
int g_loadedCount = 0;
// AddHistoryRecord files new entries under this id. Loading does not set it, so the caller has to
// keep the two in step.
std::int32_t g_shownAddress = kNoAddressShownYet;
int g_sortOrder = kSortByDate;
void (*g_compactProgress)(int done, int total) = nullptr;

constexpr int kSortByType = 2;
constexpr std::int32_t kRecordSize = sizeof(HistoryRecord);

// The types of a new file, in slot order.
const char* const kDefaultTypes[kHistoryDefaultTypeCount] = {"Check on prices",
                                                             "Cold call",
                                                             "Confirm appointment",
                                                             "Confirm shipment",
                                                             "Discuss legal points",
                                                             "Follow up",
                                                             "Get the order",
                                                             "Give quote",
                                                             "Request updated catalog",
                                                             "Request updated prices",
                                                             "Returning call",
                                                             "Schedule a meeting",
                                                             "Thank you",
                                                             "Ask for the order",
                                                             "Breakfast meeting",
                                                             "Fax an order",
                                                             "Contract negotiations",
                                                             "Demonstration",
                                                             "Dinner meeting",
                                                             "First meeting",
                                                             "Follow up on delivery",
                                                             "Follow up presentation",
                                                             "Lunch meeting",
                                                             "Presentation",
                                                             "Sales call",
                                                             "Show new products",
                                                             "Trade show",
                                                             "Vacation",
                                                             "Assemble catalogs",
                                                             "Make travel arrangements",
                                                             "Send a letter",
                                                             "Send contract",
                                                             "Send FAX",
                                                             "Send follow up letter",
                                                             "Send literature",
                                                             "Send proposal",
                                                             "Send quote",
                                                             "E-mail sent",
                                                             "Attachment",
                                                             "Note",
                                                             "To-do done",
                                                             "Call completed",
                                                             "Letter sent",
                                                             "To-do not done",
                                                             "Call received",
                                                             "Meeting held",
                                                             "Call attempted",
                                                             "Page visited",
                                                             "Sales completed"};

std::string HistoryPath() {
  return MakeDatabasePath(kHistoryFileName);
}

// Records are numbered from 0, without gaps, right behind the type table. The number is a place in
// the file, not an id, and may change when the file is compacted.
std::int32_t RecordOffset(std::int32_t n) {
  return kHistoryTypeTableSize + n * kRecordSize;
}

// Record n, or false at the end of the records (a partial record counts as none).
bool ReadRecord(FileHandle file, std::int32_t n, HistoryRecord* record) {
  return SeekFile(file, RecordOffset(n), kSeekStart) >= 0 &&
         ReadFileBytes(file, record, kRecordSize) == kRecordSize;
}

bool WriteRecord(FileHandle file, std::int32_t n, const HistoryRecord& record) {
  return SeekFile(file, RecordOffset(n), kSeekStart) >= 0 &&
         WriteFileBytes(file, &record, kRecordSize) == kRecordSize;
}

void CloseHistoryFile(FileHandle file) {
  FlushIfSafe(file, 0);
  CloseFile(file);
}

// An open history file, closed (and flushed) when it goes.
class HistoryFile {
 public:
  // Opened without sharing, so one object must be gone before another is made: code that holds one
  // must not call a function that opens the file.
  HistoryFile() : file_(static_cast<FileHandle>(OpenOrCreateHistoryFile())) {}
  ~HistoryFile() {
    if (file_ != kNoFile) CloseHistoryFile(file_);
  }
  HistoryFile(const HistoryFile&) = delete;
  HistoryFile& operator=(const HistoryFile&) = delete;
  bool open() const { return file_ != kNoFile; }
  FileHandle get() const { return file_; }

 private:
  FileHandle file_;
};

int CompareNoCase(const char* a, const char* b, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    const int x = std::tolower(static_cast<unsigned char>(a[i]));
    const int y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
    // Both texts end here; a text that fills its width has no zero and is ended by the loop's
    // limit.
    if (x == 0) return 0;
  }
  return 0;
}

// Minutes from midnight: noon (stored as hour 12 with PM) at noon, midnight (hour 0 or 12 with
// AM) at 0.
int MinuteOfDay(const HistoryRecord& r) {
  // 12:30 PM gives (0 + 12) * 60 + 30 = 750, 12:30 AM gives 30, and 1:05 PM gives 785.
  return ((r.hour % 12) + (r.halfOfDay == kPm ? 12 : 0)) * 60 + r.minute;
}

bool EarlierByDate(const HistoryRecord& a, const HistoryRecord& b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  if (a.day != b.day) return a.day < b.day;
  return MinuteOfDay(a) < MinuteOfDay(b);
}

// Stores a new record at the first deleted slot, else at the end (over a partial record).
int StoreNewRecord(HistoryRecord* record, std::int32_t addressId) {
  HistoryFile file;
  if (!file.open()) return 0;
  HistoryRecord stored;
  // The loop leaves n at the slot to write: with live, deleted, live it stops at 1; with no
  // deleted slot it stops one past the last whole record.
  std::int32_t n = 0;
  while (ReadRecord(file.get(), n, &stored) && stored.live != 0) ++n;
  // The id is taken only once the file is open, and given back below when the write fails. The
  // caller's record then still carries it, along with live 1.
  const std::int32_t id = AllocateUniqueId();
  if (id == kNoUniqueId) return 0;
  record->live = 1;
  record->uniqueId = id;
  record->addressId = addressId;
  if (WriteRecord(file.get(), n, *record)) return 1;
  ReleaseUniqueId(id);
  return 0;
}

// Marks live records deleted: the first with the unique id (byAddress false) or every one of
// the address. The number marked.
int MarkDeleted(std::int32_t id, bool byAddress) {
  HistoryFile file;
  if (!file.open()) return 0;
  HistoryRecord record;
  int marked = 0;
  for (std::int32_t n = 0; ReadRecord(file.get(), n, &record); ++n) {
    if (record.live != 1 || (byAddress ? record.addressId : record.uniqueId) != id) continue;
    record.live = 0;
    if (WriteRecord(file.get(), n, record)) ++marked;
    if (!byAddress) break;
  }
  return marked;
}

}  // namespace

int InitHistory() {
  g_loadedCount = 0;
  g_shownAddress = kNoAddressShownYet;
  const std::string& settings = GetUserSettingsFile();
  g_sortOrder = settings.empty()
                    ? kSortByDate
                    : ReadProfileInt(settings, kAddressSettingsSection, kSortKey, kSortByDate);
  g_records.Open();
  return 1;
}

int CloseHistory() {
  g_records.reset();
  g_loadedCount = 0;
  // The order lives in memory until here; a change made by SetHistorySortOrder is not kept if
  // CloseHistory does not run.
  const std::string& settings = GetUserSettingsFile();
  if (!settings.empty()) WriteProfileInt(settings, kAddressSettingsSection, kSortKey, g_sortOrder);
  return 1;
}

// Before the first load the count is 0; after CloseHistory the result is null and the count 0. The
// pointer holds until CloseHistory or the next InitHistory, which both free the room.
HistoryRecord* GetLoadedHistory(int* count) {
  *count = g_records.IsOpen() ? g_loadedCount : 0;
  return g_records.get();
}

int GetHistorySortOrder() {
  return g_sortOrder;
}

void SetHistorySortOrder(int order) {
  g_sortOrder = order;
}

std::int32_t GetShownHistoryAddress() {
  return g_shownAddress;
}

void SetShownHistoryAddress(std::int32_t addressId) {
  g_shownAddress = addressId;
}

// The caller owns the handle and closes it. When no file can be opened, one is built from the
// default types; its handle is closed for the rename, so the file is opened anew at the end.
std::intptr_t OpenOrCreateHistoryFile() {
  const std::string path = HistoryPath();
  FileHandle file = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  if (file != kNoFile) return file;
  // Made beside it and put in place whole, so that a process cut short while writing the type
  // table never leaves a file without one.
  const std::string newPath = path + ".new";
  file = CreateNewFile(newPath);
  if (file == kNoFile) return kNoFile;
  HistoryTypeSlot table[kHistoryTypeCount] = {};
  for (int i = 0; i < kHistoryDefaultTypeCount; ++i) {
    table[i].inUse = 1;
    CopyFixedText(table[i].name, kDefaultTypes[i]);
  }
  bool written = WriteFileBytes(file, table, kHistoryTypeTableSize) == kHistoryTypeTableSize;
  // The call stands before && so that the flush and the close below run even after a failed write.
  written = FlushIfSafe(file, 0) >= 0 && written;
  written = CloseFile(file) != 0 && written;
  if (!written || !RenameFileByName(newPath, path)) {
    DeleteFileByName(newPath);
    return kNoFile;
  }
  return OpenExistingFile(path, kAccessReadWrite, kShareNone);
}

void LoadAddressHistory(std::int32_t addressId) {
  if (!g_records.get()) return;
  int deleted = 0;
  {
    HistoryFile file;
    if (!file.open()) return;
    // Reset only once the file is open: if that fails, the entries loaded before and their count
    // stay.
    g_loadedCount = 0;
    HistoryRecord record;
    // A full room ends the walk, so later entries of the contact stay out and deleted records
    // behind that point are not counted.
    for (std::int32_t n = 0; g_loadedCount < kHistoryCapacity && ReadRecord(file.get(), n, &record);
         ++n) {
      if (record.live == 0) {
        ++deleted;
      } else if (record.addressId == addressId) {
        g_records.get()[g_loadedCount++] = record;
      }
    }
  }
  // Runs after the block above has closed the file, because compaction opens it itself. The loaded
  // entries are copies and are not affected.
  if (deleted > kHistoryCompactAfter) CompactHistoryFile();
}

// Orders the records in place, earliest or alphabetically first at the front. An order other than
// 1 or 2 sorts by details. Equal entries may come out in any sequence, because std::sort does not
// keep theirs.
void SortHistoryRecords(int order, HistoryRecord* records, int count) {
  if (!records || count < 2) return;
  auto less = [order](const HistoryRecord& a, const HistoryRecord& b) {
    if (order == kSortByDate) return EarlierByDate(a, b);
    if (order == kSortByType) return CompareNoCase(a.type, b.type, sizeof a.type) < 0;
    return CompareNoCase(a.details, b.details, sizeof a.details) < 0;
  };
  std::sort(records, records + count, less);
}

int AddHistoryRecord(HistoryRecord* record) {
  // A full room refuses another entry. Adding does not raise the loaded count; the next load
  // brings it up to date.
  if (!g_records.IsOpen() || g_shownAddress < 0 || g_loadedCount >= kHistoryCapacity) return 0;
  return StoreNewRecord(record, g_shownAddress);
}

int InsertHistoryRecord(HistoryRecord* record, std::int32_t addressId) {
  return StoreNewRecord(record, addressId);
}

int UpdateHistoryRecord(const HistoryRecord& record) {
  if (!g_records.IsOpen()) return 0;
  HistoryFile file;
  if (!file.open()) return 0;
  HistoryRecord stored;
  for (std::int32_t n = 0; ReadRecord(file.get(), n, &stored); ++n) {
    if (stored.live != 1 || stored.uniqueId != record.uniqueId) continue;
    // The whole record is replaced, including the address id, so the caller passes a complete
    // entry; a different address id moves it to that contact.
    HistoryRecord changed = record;
    changed.live = 1;
    changed.uniqueId = stored.uniqueId;
    return WriteRecord(file.get(), n, changed) ? 1 : 0;
  }
  return 0;
}

// Leaves the slot for the next new entry and starts no compaction; LoadAddressHistory does that
// when enough have gathered.
int DeleteHistoryRecord(std::int32_t uniqueId) {
  return MarkDeleted(uniqueId, false) > 0 ? 1 : 0;
}

int DeleteAddressHistory(std::int32_t addressId) {
  if (!g_records.IsOpen()) return 0;
  const int marked = MarkDeleted(addressId, true);
  // Only the records marked by this call count; older deleted ones are left to the next load.
  // MarkDeleted has closed the file by now, as compaction needs.
  if (marked > kHistoryCompactAfter) CompactHistoryFile();
  return marked;
}

void SetHistoryCompactProgress(void (*progress)(int done, int total)) {
  g_compactProgress = progress;
}

// Copies the type table and the live records, in their order, to a new file that then replaces the
// old one. Of 10 records with 4 deleted it reports progress from 0 to 10 of 10 and returns 6. A
// result of 0 means a failure or no live records.
int CompactHistoryFile() {
  const std::string path = HistoryPath();
  const std::string copyPath = path + ".new";
  int copied = 0;
  bool complete = false;
  {
    HistoryFile file;
    if (!file.open()) return 0;
    FileHandle copy = CreateNewFile(copyPath);
    if (copy == kNoFile) return 0;
    std::vector<char> table(kHistoryTypeTableSize);
    complete =
        SeekFile(file.get(), 0, kSeekStart) == 0 &&
        ReadFileBytes(file.get(), table.data(), kHistoryTypeTableSize) == kHistoryTypeTableSize &&
        WriteFileBytes(copy, table.data(), kHistoryTypeTableSize) == kHistoryTypeTableSize;
    // The progress's whole: never zero or below, even for a file of one record or none.
    const std::int32_t length = GetFileLength(file.get());
    const int total = std::max<std::int32_t>((length - kHistoryTypeTableSize) / kRecordSize, 1);
    const bool shown = complete && g_compactProgress;
    if (shown) g_compactProgress(0, total);
    HistoryRecord record;
    for (std::int32_t n = 0; complete && ReadRecord(file.get(), n, &record); ++n) {
      if (record.live != 0) {
        complete = WriteFileBytes(copy, &record, kRecordSize) == kRecordSize;
        ++copied;
      }
      if (g_compactProgress) g_compactProgress(n + 1, total);
    }
    // Sent even when the copy broke off, so whatever the first progress call began gets its end.
    if (shown) g_compactProgress(kHistoryCompactEnded, total);
    // The copy must be flushed and closed before it is renamed or deleted, also after a failure.
    complete = FlushIfSafe(copy, 1) == 1 && complete;
    complete = CloseFile(copy) != 0 && complete;
  }
  // The history file is closed: the complete copy takes its place in one step.
  if (!complete || !RenameFileByName(copyPath, path)) {
    // The history file was only read, so its records stay as they were.
    DeleteFileByName(copyPath);
    return 0;
  }
  return copied;
}

// The caller gives room for kHistoryTypeCount slots. Used slots are packed to the front: with
// slots 0 and 2 in use they land at 0 and 1, so an index here is not the slot in the file.
int ReadHistoryTypes(HistoryTypeSlot* types) {
  HistoryFile file;
  if (!file.open()) return 0;
  HistoryTypeSlot table[kHistoryTypeCount];
  if (SeekFile(file.get(), 0, kSeekStart) != 0 ||
      ReadFileBytes(file.get(), table, kHistoryTypeTableSize) != kHistoryTypeTableSize)
    return 0;
  int count = 0;
  for (const HistoryTypeSlot& slot : table) {
    if (slot.inUse == 1) types[count++] = slot;
  }
  return count;
}

void MakeHistoryTypeTable(const std::vector<std::string>& names, HistoryTypeSlot* table) {
  // Marks the slots that get no name as unused; names beyond kHistoryTypeCount are dropped.
  std::memset(table, 0, kHistoryTypeTableSize);
  const std::size_t count = std::min<std::size_t>(names.size(), kHistoryTypeCount);
  for (std::size_t i = 0; i < count; ++i) {
    table[i].inUse = 1;
    CopyFixedText(table[i].name, names[i].c_str());
  }
}

// Overwrites the whole table in place, so the argument must hold kHistoryTypeCount slots. The size
// is fixed, so the records behind it keep their offsets, and entries keep their type because they
// store it as text.
int WriteHistoryTypes(const HistoryTypeSlot* table) {
  HistoryFile file;
  if (!file.open()) return 0;
  return SeekFile(file.get(), 0, kSeekStart) == 0 &&
                 WriteFileBytes(file.get(), table, kHistoryTypeTableSize) == kHistoryTypeTableSize
             ? 1
             : 0;
}
