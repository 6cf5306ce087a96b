/*
 * Both functions write a temporary file, flush and close it, and rename it onto the path only when
 * every step succeeded; otherwise they delete it.
 */
#include "store/engine/replace_file.h"

#include "platform/file_io.h"

bool ReplaceFileContents(const std::string& path, const void* bytes, std::int32_t count) {
  std::string fresh = path + ".new";
  FileHandle file = CreateNewFile(fresh);
  if (file == kNoFile) return false;
  bool written =
      (count == 0 || WriteFileBytes(file, bytes, count) == count) && FlushIfSafe(file, 1) == 1;
  // CloseFile comes first in the condition so that the handle is closed after a failed write too,
  // before the rename or delete.
  written = CloseFile(file) != 0 && written;
  if (written && RenameFileByName(fresh, path)) return true;
  DeleteFileByName(fresh);
  return false;
}

bool ReplaceFileByWriting(const std::string& path, const std::function<bool(FileHandle)>& write) {
  std::string fresh = path + ".new";
  FileHandle file = CreateNewFile(fresh);
  if (file == kNoFile) return false;
  bool written = write(file) && FlushIfSafe(file, 1) == 1;
  written = CloseFile(file) != 0 && written;
  if (written && RenameFileByName(fresh, path)) return true;
  DeleteFileByName(fresh);
  return false;
}
