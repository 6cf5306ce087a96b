/*
 * Both openers share one routine that tries the existing file first and creates one only when the
 * name is absent; they differ in the name the new file is made under. A file made aside ends with
 * FinishCreation, which also uses up its handle.
 */
#include "store/engine/open_or_create.h"

namespace {

OpenOrCreateResult OpenOrMake(const std::string& path, const std::string& madeAs,
                              FileHandle* handle) {
  *handle = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  if (*handle != kNoFile) return OpenOrCreateResult::kOpened;
  // There but refused (held by another opener): creating it would empty it.
  if (NameExists(path)) return OpenOrCreateResult::kCannotOpen;

  FileHandle created = CreateNewFile(madeAs);
  if (created == kNoFile) return OpenOrCreateResult::kCannotOpen;
  // Opening it again gives a new file the same access and lack of sharing as an existing one.
  CloseFile(created);
  *handle = OpenExistingFile(madeAs, kAccessReadWrite, kShareNone);
  if (*handle == kNoFile) return OpenOrCreateResult::kCannotReopen;
  return OpenOrCreateResult::kCreated;
}

}  // namespace

OpenOrCreateResult OpenOrCreateFile(const std::string& path, FileHandle* handle) {
  return OpenOrMake(path, path, handle);
}

OpenOrCreateResult OpenOrCreateAside(const std::string& path, FileHandle* handle) {
  return OpenOrMake(path, path + ".new", handle);
}

bool FinishCreation(const std::string& path, FileHandle handle) {
  // The flush comes before the rename, so that the final name is given to finished contents. A
  // failed flush still closes the handle but leaves the name untaken.
  bool flushed = FlushIfSafe(handle, 1) == 1;
  bool closed = CloseFile(handle) != 0;
  return flushed && closed && RenameFileByName(path + ".new", path);
}
