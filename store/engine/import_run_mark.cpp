/*
 * Keeps a small file on disk for as long as an import runs, so that one left behind shows a run
 * that never ended. Begin creates it and holds it open, Stored overwrites the count at its front,
 * and End closes and deletes it; TakeImportRunMark reads and deletes one that was left over.
 */
#include "store/engine/import_run_mark.h"

#include <cstddef>
#include <cstring>

#include "platform/file_write_at.h"

bool ImportRunMark::Begin(const std::string& folder, const std::string& importPath) {
  End();
  if (folder.empty()) return false;
  path_ = JoinPath(folder, kImportRunMarkName);
  ImportRunRecord record{};
  // The record starts zeroed and one byte is held back, so a path over 259 bytes is cut but still
  // ends in NUL.
  std::strncpy(record.path, importPath.c_str(), sizeof record.path - 1);
  file_ = CreateNewFile(path_);
  if (file_ == kNoFile) return false;
  if (WriteFileBytes(file_, &record, sizeof record) != sizeof record) {
    End();
    return false;
  }
  return true;
}

void ImportRunMark::Stored(std::int32_t count) {
  if (file_ != kNoFile) WriteFileBytesAt(file_, 0, &count, sizeof count);
}

void ImportRunMark::End() {
  if (file_ == kNoFile) return;
  CloseFile(file_);
  file_ = kNoFile;
  DeleteFileByName(path_);
}

bool TakeImportRunMark(const std::string& folder, std::string* importPath, std::int32_t* stored) {
  const std::string path = JoinPath(folder, kImportRunMarkName);
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareNone);
  if (file == kNoFile) return false;
  ImportRunRecord record{};
  bool whole = ReadFileBytes(file, &record, sizeof record) == sizeof record;
  CloseFile(file);
  // Told once: a mark that cannot be removed is not told at every start.
  if (!DeleteFileByName(path) || !whole) return false;
  record.path[sizeof record.path - 1] = '\0';
  importPath->assign(record.path);
  *stored = record.stored;
  return true;
}
