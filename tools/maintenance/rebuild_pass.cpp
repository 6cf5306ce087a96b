#include "tools/maintenance/rebuild_pass.h"

#include <string>
#include <vector>

#include "address/address_base.h"
#include "links/link_table.h"
#include "links/recycle_bin.h"
#include "platform/file_io.h"
#include "shell/frame/repair_losses.h"
#include "store/engine/database_paths.h"
#include "store/engine/item_file.h"
#include "store/engine/unique_ids.h"
#include "store/sections/expense_store.h"
#include "tools/maintenance/address_mapping.h"
#include "tools/maintenance/address_rebuild.h"
#include "tools/maintenance/bin_carry.h"
#include "tools/maintenance/compact_expenses.h"
#include "tools/maintenance/dump_reader.h"
#include "tools/maintenance/history_remap.h"
#include "tools/maintenance/item_restore.h"
#include "tools/maintenance/link_ends.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/pass_state.h"

namespace {

// The files made anew, in the order they are deleted. The bin comes back from its copy.
constexpr const char* kRebuiltFiles[] = {
    "organiz.fl", "organiz.emp", "unique.fl", "link.fl",   "link.i1",    "link.i2",    "link.i3",
    "link.emp",   "adress.fl",   "adress.i1", "adress.i2", "adress.i3",  "adress.i4",  "adress.i5",
    "adress.i6",  "adress.i7",   "adress.i8", "adress.i9", "adress.i10", "adress.i11", "adress.emp",
    "adress.op",  "notes.tem",   "undo.fl",   "undo2.fl",
};
// Files the rebuild rewrites in place besides them.
constexpr const char* kRewrittenFiles[] = {"expenses.fl", "adrhistory.ah", "bck.fl"};

// The length of a file, or -1 when it cannot be opened.
std::int32_t FileLength(const std::string& path) {
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareReadWrite);
  if (file == kNoFile) return -1;
  std::int32_t length = GetFileLength(file);
  CloseFile(file);
  return length;
}

// Safe flush off for a scope, also when a fatal error leaves it.
struct SafeFlushOff {
  int previous = SetSafeFlush(0);
  SafeFlushOff() = default;
  SafeFlushOff(const SafeFlushOff&) = delete;
  SafeFlushOff& operator=(const SafeFlushOff&) = delete;
  ~SafeFlushOff() { SetSafeFlush(previous); }
};

// Forces every file of the folder to the disk. 1, or -1 when one could not be opened or flushed.
int FlushFolderFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (!ListFolderFiles(folder, &names)) return -1;
  int result = 1;
  for (const std::string& name : names) {
    FileHandle file = OpenExistingFile(JoinPath(folder, name), kAccessReadWrite, kShareReadWrite);
    if (file == kNoFile || FlushIfSafe(file, 1) != 1) result = -1;
    if (file != kNoFile) CloseFile(file);
  }
  return result;
}

std::string AddressIndexName(int index) {
  return "adress.i" + std::to_string(index);
}

// The rebuilt database's open files, closed however the pass ends.
class OpenDatabase {
 public:
  explicit OpenDatabase(const std::string& folder) : folder_(folder) {}
  ~OpenDatabase() {
    if (links_) CloseLinkTable();
    if (addresses_) CloseAddressBase();
    if (items_) CloseItemFile();
  }

  // Each part counts as open before it is opened, so that a fatal error half-way (which
  // throws in tests) still closes what was opened.
  bool Create() {
    items_ = true;
    OpenItemFile(folder_);  // the day index with the data version stamp, and its free-space map
    OpenUniqueIds(Path("unique.fl"));
    std::string indexes[kAddressIndexCount];
    for (int i = 0; i < kAddressIndexCount; ++i) indexes[i] = Path(AddressIndexName(i + 1));
    addresses_ = true;
    if (OpenAddressBase(Path("adress.fl"), indexes) != 1) return false;
    links_ = true;
    return OpenLinkTable(Path("link.fl"), Path("link.i1"), Path("link.i2"), Path("link.i3")) == 1;
  }

 private:
  std::string Path(const char* name) const { return JoinPath(folder_, name); }
  std::string Path(const std::string& name) const { return JoinPath(folder_, name); }
  std::string folder_;
  bool items_ = false, addresses_ = false, links_ = false;
};

std::int32_t g_linksLeftOut = 0;
std::string g_refusedFile;

class Rebuild {
 public:
  Rebuild(const std::string& folder, const DumpVariant& variant)
      : folder_(folder),
        variant_(variant),
        items_(folder, &links_),
        groups_(folder),
        history_(folder) {}

  // kRestored, kLeftOut or kStoreFailed.
  int Store(ParsedRecord* parsed) {
    switch (parsed->kind) {
      case kDumpAppointment:
        return items_.RestoreAppointment(parsed);
      case kDumpTodo:
        return items_.RestoreTodo(parsed);
      case kDumpPlannerProject:
        return items_.RestorePlannerProject(parsed);
      case kDumpAnniversary:
        return items_.RestoreAnniversary(parsed);
      case kDumpNoteFolders:
        for (const NoteFolderEntry& entry : parsed->folders)
          if (!entry.name.empty()) items_.Notes().WriteGroup(entry.name, entry.colour);
        return kRestored;
      case kDumpNote:
        return items_.RestoreNote(parsed);
      case kDumpAddressGroup: {
        int restored = groups_.Restore(&parsed->group);
        if (restored == kRestored) mapping_.Collect(parsed->group);
        return restored;
      }
      case kDumpAddress:
        return StoreAddress(parsed);
      case kDumpLinkProject:
        return items_.RestoreLinkProject(parsed);
      case kDumpAttachedNote:
        return items_.RestoreAttachedNote(parsed);
      case kDumpLinkItem:
        return items_.RestoreLinkItem(parsed);
      default:
        return kLeftOut;
    }
  }

  int Run(PassProgress* progress, const DumpSummary& summary) {
    links_.Load(folder_);
    if (RemapsHistory() && !history_.KeepOriginal()) return kRebuildFailed;
    for (const char* name : kRebuiltFiles) DeleteFileByName(JoinPath(folder_, name));
    // A file that is still there would be opened and added to: the database would hold every
    // record twice. The rebuild starts only from empty files.
    for (const char* name : kRebuiltFiles) {
      if (NameExists(JoinPath(folder_, name))) {
        g_refusedFile = name;
        return kRebuildFileRefused;
      }
    }
    OpenDatabase database(folder_);
    if (!database.Create()) return kRebuildFailed;
    if (RestoreReservedDaySlots(summary, &TheDayIndexTable()) != 1) return kRebuildFailed;
    mapping_.Reset(variant_.converted && variant_.version != 50, folder_);

    DumpReader reader;
    if (reader.Open(JoinPath(folder_, kDumpFileName)) != 1) return kRebuildFailed;
    std::string record;
    int corrected = 0;
    KindCounts kept, notStored;  // by the records' kind letters
    while (reader.Next(&record) >= 0) {
      progress->StepProgress();
      // The folders and groups are told by the records filed in them.
      const char letter = record.size() > 1 ? record[1] : '?';
      const bool counted = letter != 'n' && letter != 'a';
      ParsedRecord parsed;
      int stored = ParseDumpRecord(&record, variant_, &parsed) == 1 ? Store(&parsed) : kLeftOut;
      if (stored == kStoreFailed) return kRebuildFailed;
      if (stored == kRestored && parsed.corrected) ++corrected;
      if (counted) ++(stored == kRestored ? kept : notStored)[letter];
    }
    reader.Close();
    if (RelinkItems(links_, &g_linksLeftOut) != kRestored) return kRebuildFailed;
    NoteRebuildCounts(folder_, kept, notStored, corrected, g_linksLeftOut);
    return kRebuildDone;
  }

  // After the rebuilt files are closed.
  int Finish() {
    mapping_.WriteAddressGroups();
    // A partial expense record (a write cut short) is left out by the compaction.
    std::int32_t expenses = FileLength(JoinPath(folder_, "expenses.fl"));
    if (expenses > 0 && expenses % static_cast<std::int32_t>(sizeof(ExpenseRecord)) != 0)
      NoteLostFile(folder_, "expenses.fl");
    if (CompactExpenses(folder_) != 1 && FileExists(JoinPath(folder_, "expenses.fl")) == 1)
      return kRebuildFailed;
    if (RemapsHistory() && history_.FinishHistoryRemap() != 1) return kRebuildFailed;
    if (PutBackKeptBin(folder_) != 1) {
      g_refusedFile = kBinFileName;
      return kRebuildFileRefused;
    }
    return kRebuildDone;
  }

 private:
  bool RemapsHistory() const { return !variant_.converted || variant_.version == 50; }

  int StoreAddress(ParsedRecord* parsed) {
    mapping_.RunDialogsOnce(InstalledHooks<AddressMappingHooks>().showMapping);
    if (!mapping_.MapAddressRecord(&parsed->address, parsed->groupName)) return kLeftOut;
    std::int32_t newId = -1;
    int result = RestoreAddress(&groups_, &parsed->address, parsed->groupName, parsed->oldKey,
                                &links_, &newId);
    if (result == kRestored && RemapsHistory() && parsed->oldUniqueId != -1)
      history_.RemapHistoryEntries(parsed->oldUniqueId, newId);
    return result;
  }

  std::string folder_;
  DumpVariant variant_;
  LinkEnds links_;
  ItemRestore items_;
  RestoredGroups groups_;
  HistoryRemap history_;
  AddressMapping mapping_;
};

}  // namespace

bool CheckDumpFile(const std::string& folder, const DumpSummary& summary) {
  DumpReader reader;
  if (reader.Open(JoinPath(folder, kDumpFileName)) != 1) return false;
  std::string record;
  std::int32_t records = 0;
  while (reader.Next(&record) >= 0) ++records;
  return reader.SkippedRecords() == 0 && records == summary.recordCount;
}

DumpVariant CurrentDumpVariant(const std::string& folder) {
  const ConversionMarker& marker = ReadConversionMarker(folder);
  DumpVariant variant;
  variant.converted = marker.present;
  variant.version = marker.version;
  return variant;
}

std::int32_t LinksLeftOutByRebuild() {
  return g_linksLeftOut;
}

const std::string& FileRefusedByRebuild() {
  return g_refusedFile;
}

std::string FindFileRebuildCannotReplace(const std::string& folder) {
  auto refuses = [&](const char* name) {
    FileAccessCheck access = CheckFileAccess(JoinPath(folder, name));
    return access != FileAccessCheck::kOpenable && access != FileAccessCheck::kMissing;
  };
  for (const char* name : kRebuiltFiles)
    if (refuses(name)) return name;
  for (const char* name : kRewrittenFiles)
    if (refuses(name)) return name;
  return std::string();
}

int RebuildDatabase(const std::string& folder, PassProgress* progress, const DumpSummary&) {
  g_linksLeftOut = 0;
  g_refusedFile.clear();
  DumpSummary noted{};  // what the dump noted beside it, also when it was made in an earlier run
  if (ReadDumpSummary(folder, &noted) != 1 || !CheckDumpFile(folder, noted))
    return kRebuildDumpDamaged;
  progress->ShowPassTitle(noted.recordCount, PassTitle::kRebuild);
  SetDatabaseFolder(folder);
  // The rebuilt files reach the disk together at the pass's end, not record by record: a run cut
  // short before the rebuild's mark is written rebuilds again from the dump, which stays till then.
  int result = kRebuildFailed;
  {
    SafeFlushOff unflushed;
    // Every restored item takes an id: the ids are handed out in memory and written once, before
    // the files are flushed.
    UniqueIdsHeldOpen heldIds;
    Rebuild rebuild(folder, CurrentDumpVariant(folder));
    result = rebuild.Run(progress, noted);
    if (result == kRebuildDone) result = rebuild.Finish();
    if (heldIds.Release() != 1 && result == kRebuildDone) result = kRebuildFailed;
  }
  if (result == kRebuildDone && FlushFolderFiles(folder) != 1) return kRebuildFailed;
  return result;
}
