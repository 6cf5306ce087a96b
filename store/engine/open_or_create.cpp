#include "store/engine/open_or_create.h"

namespace {

// True when the file can be seen at all, even if another holder keeps it from us.
bool FileIsPresent(const std::string& path) {
  FileHandle probe = OpenExistingFile(path, kAccessRead, kShareReadWrite);
  if (probe == kNoFile) return false;
  CloseFile(probe);
  return true;
}

}  // namespace

OpenOrCreateResult OpenOrCreateFile(const std::string& path, FileHandle* handle) {
  *handle = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  if (*handle != kNoFile) return OpenOrCreateResult::kOpened;
  if (FileIsPresent(path)) return OpenOrCreateResult::kCannotOpen;

  FileHandle created = CreateNewFile(path);
  if (created == kNoFile) return OpenOrCreateResult::kCannotOpen;
  CloseFile(created);
  *handle = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  if (*handle == kNoFile) return OpenOrCreateResult::kCannotReopen;
  return OpenOrCreateResult::kCreated;
}
