/*
 * Opens what the dump needs and creates the dump file. With an empty day entry given, StartDump
 * salvages: it notes a damaged input and carries on with empty data, where it would otherwise
 * return -1. DumpStart keeps the item file open for the walks and closes it, along with the dump
 * file, when it goes out of scope.
 */
#include "tools/maintenance/dump_start.h"

#include <cstring>

#include "shell/frame/repair_losses.h"
#include "store/engine/positioned_io.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/maintenance_storage.h"

DumpStart::~DumpStart() {
  if (items != kNoFile) CloseFile(items);
  CloseDumpFile();
}

int StartDump(const std::string& folder, std::int32_t dayTableBytes, DumpStart* start,
              const void* emptyDayEntry, std::int32_t entrySize) {
  const bool salvage = emptyDayEntry != nullptr && entrySize > 0;
  start->items = OpenExistingFile(JoinPath(folder, "organiz.fl"), kAccessReadWrite, kShareNone);
  start->itemSize = start->items == kNoFile ? -1 : GetFileLength(start->items);
  start->dayTable.resize(static_cast<std::size_t>(dayTableBytes));
  // A file that did not open has size -1 and fails here before a read is tried.
  bool itemsRead =
      start->itemSize >= dayTableBytes &&
      positioned_io::ReadAt(start->items, 0, start->dayTable.data(), dayTableBytes) == 1;
  if (!itemsRead) {
    if (!salvage) return -1;
    NoteLostFile(folder, "organiz.fl");
    NoteDayIndexLost(folder);
    for (std::int32_t at = 0; at + entrySize <= dayTableBytes; at += entrySize)
      std::memcpy(start->dayTable.data() + at, emptyDayEntry, static_cast<std::size_t>(entrySize));
    if (start->itemSize < 0) start->itemSize = 0;
  }
  FileHandle addresses = OpenExistingFile(JoinPath(folder, "adress.fl"), kAccessRead, kShareNone);
  if (addresses == kNoFile) {
    if (!salvage) return -1;
    // Noted only if the file exists; a missing address file just counts as size 0.
    if (NameExists(JoinPath(folder, "adress.fl"))) NoteLostFile(folder, "adress.fl");
    start->addressSize = 0;
  } else {
    start->addressSize = GetFileLength(addresses);
    CloseFile(addresses);
  }

  std::string dumpPath = JoinPath(folder, kDumpFileName);
  if (CreateDumpFile(dumpPath) != 1 || OpenDumpFile(dumpPath) != 1) return -1;
  std::string history = JoinPath(folder, "adrhistory.ah");
  std::string copy = JoinPath(folder, kHistoryCopyName);
  // Removed first, so that a copy from an earlier run does not remain when there is no history
  // now.
  DeleteFileByName(copy);
  if (FileExists(history) != 1 || CopyFileByName(history, copy)) return 1;
  if (!salvage) return -1;
  NoteLostFile(folder, "adrhistory.ah");
  return 1;
}
