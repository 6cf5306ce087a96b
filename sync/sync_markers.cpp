/*
 * Creates, tests and deletes the small marker files of a synchronisation run, and loads a
 * section's deleted-id log as an array of 32-bit ids.
 */
#include "sync/sync_markers.h"

#include "platform/file_io.h"
#include "store/engine/database_paths.h"
#include "store/engine/sync_stamp.h"
#include "sync/handheld_files.h"

int IsSyncStartPending() {
  return FileExists(SyncStartMarkerPath()) == 1 ? 1 : 0;
}

int RemoveSyncStartMarker() {
  return DeleteFileByName(SyncStartMarkerPath()) ? 1 : 0;
}

int WriteSyncReadyMarker() {
  FileHandle file = CreateNewFile(SyncReadyMarkerPath());
  if (file == kNoFile) return 0;
  bool written = WriteFileBytes(file, "1", 1) == 1;
  // The close stands first in the condition so that the file is closed even after a failed write;
  // both must succeed for a 1.
  return CloseFile(file) != 0 && written ? 1 : 0;
}

int WriteSyncStartMarker(const std::string& database) {
  // The name comes from the users file or the handheld side: it names a folder of the program
  // folder and nothing else.
  if (database.empty() || database == "." || database == ".." ||
      database.find_first_of("\\/:") != std::string::npos)
    return 0;
  const std::string path = JoinPath(JoinPath(GetProgramFolderPath(), database), "start_sync.palm");
  FileHandle file = CreateNewFile(path);
  if (file == kNoFile) return 0;
  bool written = WriteFileBytes(file, "1", 1) == 1;
  return CloseFile(file) != 0 && written ? 1 : 0;
}

std::vector<std::int32_t> ReadDeletedIds(int sectionCode) {
  std::vector<std::int32_t> ids;
  const char* name = DeletedIdLogName(sectionCode);
  if (!name) return ids;
  FileHandle file = OpenExistingFile(MakeDatabasePath(name), kAccessRead, kShareRead);
  if (file == kNoFile) return ids;
  std::int32_t length = GetFileLength(file);
  if (length >= 4) {
    // Bytes after the last full id are ignored: a log of 10 bytes gives two ids, and 8 bytes are
    // read.
    ids.resize(static_cast<std::size_t>(length / 4));
    auto bytes = static_cast<std::int32_t>(ids.size() * 4);
    // A short read discards everything, so the caller never works with a partly filled list.
    if (ReadFileBytes(file, ids.data(), bytes) != bytes) ids.clear();
  }
  CloseFile(file);
  return ids;
}

// A section code without a log name gives 0 and nothing is deleted.
int RemoveDeletedIdLog(int sectionCode) {
  const char* name = DeletedIdLogName(sectionCode);
  return name && DeleteFileByName(MakeDatabasePath(name)) ? 1 : 0;
}
