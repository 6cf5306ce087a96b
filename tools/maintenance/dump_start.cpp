#include "tools/maintenance/dump_start.h"

#include "store/engine/positioned_io.h"
#include "tools/maintenance/maintenance_files.h"
#include "tools/maintenance/maintenance_storage.h"

DumpStart::~DumpStart() {
  if (items != kNoFile) CloseFile(items);
  CloseDumpFile();
}

int StartDump(const std::string& folder, std::int32_t dayTableBytes, DumpStart* start) {
  start->items = OpenExistingFile(JoinPath(folder, "organiz.fl"), kAccessReadWrite, kShareNone);
  if (start->items == kNoFile) return -1;
  start->itemSize = GetFileLength(start->items);
  if (start->itemSize < dayTableBytes) return -1;
  FileHandle addresses = OpenExistingFile(JoinPath(folder, "adress.fl"), kAccessRead, kShareNone);
  if (addresses == kNoFile) return -1;
  start->addressSize = GetFileLength(addresses);
  CloseFile(addresses);

  std::string dumpPath = JoinPath(folder, kDumpFileName);
  if (CreateDumpFile(dumpPath) != 1 || OpenDumpFile(dumpPath) != 1) return -1;
  start->dayTable.resize(static_cast<std::size_t>(dayTableBytes));
  if (positioned_io::ReadAt(start->items, 0, start->dayTable.data(), dayTableBytes) != 1) return -1;
  std::string history = JoinPath(folder, "adrhistory.ah");
  std::string copy = JoinPath(folder, kHistoryCopyName);
  DeleteFileByName(copy);
  return FileExists(history) != 1 || CopyFileByName(history, copy) ? 1 : -1;
}
