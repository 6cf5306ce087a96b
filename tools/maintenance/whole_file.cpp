/*
 * Moves whole files through the platform's file calls, turning a failure at any step into -1.
 */
#include "tools/maintenance/whole_file.h"

#include "platform/file_io.h"

int ReadWholeFileBytes(const std::string& path, std::vector<char>* bytes) {
  FileHandle file = OpenExistingFile(path, kAccessReadWrite, kShareNone);
  if (file == kNoFile) return -1;
  std::int32_t length = GetFileLength(file);
  bool read = length >= 0;
  if (read) {
    bytes->resize(static_cast<std::size_t>(length));
    // An empty file succeeds without a read. After a failed read the vector is already resized, so
    // its content means nothing.
    read = length == 0 || ReadFileBytes(file, bytes->data(), length) == length;
  }
  CloseFile(file);
  return read ? 1 : -1;
}

int WriteNewFile(const std::string& path, const void* bytes, std::int32_t count) {
  FileHandle file = CreateNewFile(path);
  if (file == kNoFile) return -1;
  bool written = count == 0 || WriteFileBytes(file, bytes, count) == count;
  // CloseFile stands first so that it runs even after a failed write.
  written = CloseFile(file) != 0 && written;
  return written ? 1 : -1;
}
